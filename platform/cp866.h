// Code page 866 <-> UTF-8 at the boundary with the host.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

char32_t Cp866ToUnicode(uint8_t ch);
// 0 when the character has no code in code page 866.
uint8_t UnicodeToCp866(char32_t cp, uint8_t fallback = '?');
std::string Cp866ToUtf8(std::string_view text);
std::string Utf8ToCp866(std::string_view text);

}  // namespace pc
