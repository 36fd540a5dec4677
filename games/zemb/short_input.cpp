#include "cursor.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "screen.h"
#include "screens.h"

namespace zemb {
namespace {

int16_t keptColumn = 1, keptRow = 1;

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

}  // namespace

int16_t InputAtXY(int16_t x, int16_t y, int16_t maxLen, char* buffer, uint8_t attr, int16_t maskFlag,
                  int16_t* endKey) {
    for (int i = 0; i < maxLen; ++i) ui::ScrPutChar(static_cast<int16_t>(x + i), y, ' ', attr);
    pc::gotoxy(x + 1, y + 1);
    int n = 0;
    if (endKey != nullptr) *endKey = 0;
    while (n < maxLen) {
        const int key = ui::GetKey();
        if (Ignored(key)) continue;
        if (key == ui::KEY_ENTER || key == ui::KEY_ESC) {
            if (endKey != nullptr) *endKey = static_cast<int16_t>(key);
            break;
        }
        if (key == ui::KEY_BACKSPACE) {
            if (n > 0) --n;
            pc::gotoxy(x + n + 1, y + 1);
            ui::ScrPutChar(static_cast<int16_t>(x + n), y, ' ', attr);
            continue;
        }
        buffer[n] = static_cast<char>(key);
        ui::ScrPutChar(static_cast<int16_t>(x + n), y, maskFlag == 1 ? '*' : static_cast<uint8_t>(key), attr);
        ++n;
        pc::gotoxy(x + n + 1, y + 1);
    }
    buffer[n] = '\0';
    return n > 0 ? 1 : 0;
}

void CursorPosKeep(int16_t flag) {
    if (flag == 0) {
        keptColumn = static_cast<int16_t>(pc::wherex());
        keptRow = static_cast<int16_t>(pc::wherey());
    } else {
        pc::gotoxy(keptColumn, keptRow);
    }
}

}  // namespace zemb
