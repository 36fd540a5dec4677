// Key codes of the key reader: the character code, or 128 plus the scan code of an extended key.
#pragma once
#include <cstdint>

namespace ui {

// Codes from here to KEY_SPACE are the characters themselves. A character of 128 or more can share
// its code with an extended key; LastKeyExtended tells them apart.
constexpr int16_t KEY_CTRL_Q = 17;
constexpr int16_t KEY_BACKSPACE = 8;
constexpr int16_t KEY_ENTER = 13;
constexpr int16_t KEY_ESC = 27;
constexpr int16_t KEY_SPACE = 32;
// From here on the codes are 128 plus the scan code: Up has scan code 0x48, or 72, which gives
// 200.
constexpr int16_t KEY_F1 = 187;
constexpr int16_t KEY_F2 = 188;
constexpr int16_t KEY_F3 = 189;
constexpr int16_t KEY_F4 = 190;
constexpr int16_t KEY_F5 = 191;
constexpr int16_t KEY_F6 = 192;
constexpr int16_t KEY_F7 = 193;
constexpr int16_t KEY_F8 = 194;
constexpr int16_t KEY_F9 = 195;
// Equal to the default keyCode of ExitHook, which is written there as a number; change both
// together.
constexpr int16_t KEY_F10 = 196;
constexpr int16_t KEY_HOME = 199;
constexpr int16_t KEY_UP = 200;
constexpr int16_t KEY_PGUP = 201;
constexpr int16_t KEY_LEFT = 203;
constexpr int16_t KEY_KEYPAD5 = 204;
constexpr int16_t KEY_RIGHT = 205;
constexpr int16_t KEY_END = 207;
constexpr int16_t KEY_DOWN = 208;
constexpr int16_t KEY_PGDN = 209;
constexpr int16_t KEY_INS = 210;
constexpr int16_t KEY_DEL = 211;
constexpr int16_t KEY_CTRL_F4 = 225;
constexpr int16_t KEY_ALT_F3 = 234;
constexpr int16_t KEY_ALT_F7 = 238;

}  // namespace ui
