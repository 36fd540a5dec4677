/*
 * Reads a short line of text at a fixed screen place, writing to screen cells and not through a
 * window. The loop in InputAtXY takes one key at a time and sorts it: an ending key, Backspace, a
 * key to pass over, or a character to store and echo. The count of characters held is at once the
 * write index, the cursor's offset and the source of the result.
 */
#include "short_input.h"

#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "screen.h"

namespace shell {
namespace {

// Keys the input passes over without a change.
bool Ignored(int key) {
    switch (key) {
        case ui::KEY_F2:
        case ui::KEY_F4:
        case ui::KEY_F6:
        case ui::KEY_F9:
        case ui::KEY_HOME:
        case ui::KEY_UP:
        case ui::KEY_PGUP:
        case ui::KEY_LEFT:
        case ui::KEY_KEYPAD5:
        case ui::KEY_RIGHT:
        case ui::KEY_END:
        case ui::KEY_DOWN:
        case ui::KEY_PGDN:
        case ui::KEY_INS:
        case ui::KEY_DEL:
            return true;
        default:
            return false;
    }
}

// A character the field takes: a typed character, not a function or control key.
bool Storable(int key) {
    // The flag belongs to the key read last, so this has to be asked before another GetKey.
    if (ui::LastKeyExtended()) return false;
    return key >= ui::KEY_SPACE && key != 0x7F;
}

void PutCursor(int16_t x, int16_t y) {
    pc::gotoxy(x + 1, y + 1);
}

}  // namespace

int16_t InputAtXY(int16_t x, int16_t y, int16_t maxLen, char* buffer, uint8_t attr, int16_t maskFlag,
                  int16_t* endKey) {
    // A negative length acts as 0: no key is read, the buffer gets only its terminator and the
    // result is 0.
    if (maxLen < 0) maxLen = 0;
    for (int i = 0; i < maxLen; ++i) ui::ScrPutChar(static_cast<int16_t>(x + i), y, ' ', attr);
    PutCursor(x, y);
    int n = 0;
    if (endKey != nullptr) *endKey = 0;
    while (n < maxLen) {
        const int key = ui::GetKey();
        if (key == ui::KEY_ENTER || key == ui::KEY_ESC) {
            if (endKey != nullptr) *endKey = static_cast<int16_t>(key);
            break;
        }
        if (key == ui::KEY_BACKSPACE) {
            // With nothing typed, n stays 0 and the first cell is merely blanked again. The
            // character taken back remains in the buffer until a new one or the terminator
            // overwrites it.
            if (n > 0) --n;
            PutCursor(static_cast<int16_t>(x + n), y);
            ui::ScrPutChar(static_cast<int16_t>(x + n), y, ' ', attr);
            continue;
        }
        if (Ignored(key) || !Storable(key)) continue;
        buffer[n] = static_cast<char>(key);
        ui::ScrPutChar(static_cast<int16_t>(x + n), y, maskFlag == 1 ? '*' : static_cast<uint8_t>(key), attr);
        ++n;
        PutCursor(static_cast<int16_t>(x + n), y);
    }
    // n is at most maxLen, which is why the buffer needs one byte more. Text typed before Esc is
    // ended here too and also gives 1, so only endKey tells Esc from Enter.
    buffer[n] = '\0';
    return n > 0 ? 1 : 0;
}

}  // namespace shell
