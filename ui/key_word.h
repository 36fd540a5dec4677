// BIOS key words (scan code high, character low) as the programs read them.
#pragma once
#include <cstdint>

namespace ui {

// The key reader's code of a key word: the character, or 128 plus the scan code of an extended key.
constexpr int16_t KeyCodeOf(uint16_t word) {
    const int ascii = word & 0xFF;
    if (ascii != 0) return static_cast<int16_t>(ascii);
    return static_cast<int16_t>((128 | (word >> 8)) & 0xFF);
}

// The console's code of a key word, as two console reads give it: the character, or the scan code
// of an extended key.
constexpr int ConsoleCodeOf(uint16_t word) {
    const int ascii = word & 0xFF;
    return ascii != 0 ? ascii : word >> 8;
}

// Scan codes of the arrow keys (ConsoleCodeOf of an arrow).
constexpr int SCAN_UP = 0x48, SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D, SCAN_DOWN = 0x50;
constexpr int SCAN_ESC = 0x01;

// Takes every waiting key out of the BIOS buffer.
void KeyBufferFlush();
// Waits for the next key word; with fresh, the keys already waiting are dropped first.
uint16_t KeyWordRead(bool fresh = false);

}  // namespace ui
