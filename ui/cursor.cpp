/*
 * Shapes, places and reads the BIOS text cursor; hiding and showing also record the state in
 * cursorVisible, which CursorSetSize alone leaves untouched.
 */
#include "cursor.h"

#include "globals.h"
#include "pc.h"

namespace ui {

void CursorSetSize(int16_t n) {
    if (n > 7) return;
    pc::BiosSetCursorShape(static_cast<uint16_t>(((7 - n) & 0xFF) << 8 | 7));
}

void CursorHide() {
    // Bit 5 of the start line turns the cursor off.
    pc::BiosSetCursorShape(0x2000);
    cursorVisible = 0;
}

void CursorShow() {
    CursorSetSize(1);
    cursorVisible = 1;
}

void CursorSetPos(int16_t column, int16_t row) {
    pc::BiosSetCursorPos(static_cast<uint8_t>(row), static_cast<uint8_t>(column));
}

void CursorGetPos(int16_t& column, int16_t& row) {
    uint8_t r = 0, c = 0;
    pc::BiosGetCursorPos(r, c);
    column = c;
    row = r;
}

}  // namespace ui
