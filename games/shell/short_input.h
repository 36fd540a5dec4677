// A few characters read at a fixed screen position, optionally echoed as stars: passwords and the
// names of new files.
#pragma once
#include <cstdint>

namespace shell {

// Reads at most maxLen characters at screen (x, y) (0-based) into buffer, which holds maxLen + 1
// bytes: the field blanked in attr, typed characters echoed ('*' with maskFlag 1), Backspace takes
// the last back, cursor and function keys change nothing; Enter, Esc (what was typed stays) or the
// last character end it. 1 when at least one character was taken, else 0; endKey, when given,
// receives the key that ended it (Enter, Esc, or 0 when the field filled).
int16_t InputAtXY(int16_t x, int16_t y, int16_t maxLen, char* buffer, uint8_t attr, int16_t maskFlag,
                  int16_t* endKey = nullptr);

}  // namespace shell
