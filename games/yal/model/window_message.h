// A message the model hands to the screens: shown in a message window, then closed.
#pragma once

namespace yal {

// The text goes to column `column` of the window's row 0; AT_CURSOR: where the window cursor stands.
struct WindowMessage {
    const char* text;  // code page 866
    int column;
    int ms;  // how long it stays before the window closes
};
constexpr int AT_CURSOR = -1;

}  // namespace yal
