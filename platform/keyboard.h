// The keyboard: a queue of 16-bit BIOS key words (scan code high, ASCII low).
#pragma once
#include <cstdint>

namespace pc {

// BIOS key service: 0 waits and reads a key word, 1 peeks (0 when none), 2 shift flags.
int bioskey(int command);
int kbhit();
int getch();  // an extended key comes as 0, then its scan code
// INT 28h: the program has nothing to do until a key comes.
void DosIdle();

// Front ends and tests put key words into the queue; false when it is full.
bool KeyboardPush(uint16_t word);
bool KeyboardEmpty();
void KeyboardClear();

// Key words of the named keys (scan code << 8 | ASCII).
namespace keyword {
constexpr uint16_t F(int n) { return static_cast<uint16_t>((n <= 10 ? 0x3A + n : 0x85 + n - 11) << 8); }
constexpr uint16_t ShiftF(int n) { return static_cast<uint16_t>((0x53 + n) << 8); }
constexpr uint16_t CtrlF(int n) { return static_cast<uint16_t>((0x5D + n) << 8); }
constexpr uint16_t AltF(int n) { return static_cast<uint16_t>((0x67 + n) << 8); }
constexpr uint16_t ENTER = 0x1C0D, ESC = 0x011B, TAB = 0x0F09, BACKSPACE = 0x0E08, SPACE = 0x3920;
constexpr uint16_t UP = 0x4800, DOWN = 0x5000, LEFT = 0x4B00, RIGHT = 0x4D00;
constexpr uint16_t HOME = 0x4700, END = 0x4F00, PGUP = 0x4900, PGDN = 0x5100;
constexpr uint16_t INS = 0x5200, DEL = 0x5300, KEYPAD5 = 0x4C00;
constexpr uint16_t CTRL_Q = 0x1011, CTRL_Z = 0x2C1A;
}  // namespace keyword

// The key word for a code page 866 character typed on the keyboard (Latin on the US layout,
// Cyrillic on the Russian one); 0 for codes no key types.
uint16_t KeyWordForChar(uint8_t ch866);

}  // namespace pc
