// Code page 437 as the PC shows it: the graphic glyphs of codes 1..31 and 127 included.
#pragma once
#include <cstdint>

namespace fontgen {

char32_t Cp437ToUnicode(uint8_t ch);

}  // namespace fontgen
