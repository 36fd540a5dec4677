// The window's key events as BIOS key words. Plain integers here, so that callers need not include SDL.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace pc {

// The key word of a key press (SDL keycode, SDL scancode, SDL modifier state); 0 when the key brings no
// word of its own: printable keys come as text input, and a modifier alone types nothing.
uint16_t SdlKeyWord(int32_t keycode, int32_t scancode, uint16_t modifiers);

// The key words of a text input event (UTF-8): each character as its code page 866 key.
// Characters without a 866 code, and those that would read as control codes, are dropped.
std::vector<uint16_t> SdlTextKeyWords(std::string_view utf8);

}  // namespace pc
