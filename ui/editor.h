// Line editors inside an open window, from the window cursor. Every editor takes the size of the
// caller's buffer and never stores more than it holds (terminator included).
#pragma once
#include <cstddef>
#include <cstdint>

namespace ui {

struct KeySet;

// Results besides the keys handed back.
constexpr int16_t EDIT_ENTER_FIRST = 13;  // Enter before anything was typed
constexpr int16_t EDIT_TEXT_DONE = -1;    // Enter after typing (text fields)
constexpr int16_t EDIT_INTEGER = 0;
constexpr int16_t EDIT_REAL = 2;  // a point was typed (older form: the field filled up)
constexpr int16_t EDIT_LONE_ZERO = -3;

// Number field in the program's form. Digits form: at most maxDigits digits before the point, one
// after it, no point with integerOnly. Older form: maxDigits is the number of characters (digits and
// points) after which the entry ends by itself with 2; integerOnly is not used.
int16_t WinInputNumber(int16_t window, char* buffer, std::size_t bufferSize, int16_t maxDigits,
                       int16_t integerOnly = 0);
// The digits form with the caller's keys handed back in place of the settings' (every other key
// that is not a digit or a point is ignored).
int16_t WinInputNumberKeys(int16_t window, char* buffer, std::size_t bufferSize, int16_t maxDigits,
                           bool integerOnly, const KeySet& keys);
// The second number form (fixed digit count and key set of the settings).
int16_t WinInputNumberFixed(int16_t window, char* buffer, std::size_t bufferSize, int16_t integerOnly);
// Text field in the program's form.
int16_t WinInputText(int16_t window, char* buffer, std::size_t bufferSize);
// Text field of at most maxLen characters.
int16_t WinInputLimited(int16_t window, char* buffer, std::size_t bufferSize, int16_t maxLen);

}  // namespace ui
