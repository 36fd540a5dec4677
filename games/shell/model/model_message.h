// A message a model hands to the screens: shown in the game's message box for ms milliseconds,
// after a bell when bell is set. Texts are code page 866; line2 may be empty.
#pragma once

namespace shell {

struct ModelMessage {
    const char* line1;
    const char* line2;
    int ms;
    bool bell;
};

}  // namespace shell
