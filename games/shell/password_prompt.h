// The password question on the way back into a construction mode: the entry masked, compared with
// the password the program was started with.
#pragma once
#include <cstdint>

namespace shell {

struct PasswordPrompt {
    int16_t window = 3;
    const char* topic = nullptr;  // nullptr: the help topic is not touched
    const char* prompt = nullptr;
    int16_t promptCol = 0, promptRow = 0;
    int16_t fieldX = 0, fieldY = 0;  // the entry, straight on the screen
    int16_t fieldLength = 15;
    uint8_t fieldAttr = 0x34;
    const char* wrongText = nullptr;  // shown in the window when the entry differs
    int16_t wrongCol = 0, wrongRow = 0;
    uint16_t wrongMs = 1000;
    bool cursorHiddenBeforeAnswer = false;  // else the cursor goes with the window
};

enum class PasswordCheck : uint8_t {
    Right,
    Wrong,      // its message was shown
    Cancelled,  // Esc: nothing compared
};

// The window with the prompt, the cursor shown for the entry, the answer. Whatever was typed is not
// kept.
PasswordCheck PasswordAsk(const PasswordPrompt& prompt, const char* password);

// Whether typed is password, in a time that does not depend on where they differ.
bool PasswordMatches(const char* typed, const char* password);

}  // namespace shell
