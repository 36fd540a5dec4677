// Glyph tables generated in the build from the console fonts of a Debian package.
// 256 glyphs each, one byte per row, bit 7 the leftmost pixel; glyph c starts at c * height.
#pragma once
#include <cstdint>

namespace pc {

extern const uint8_t kGlyphs866x8[256 * 8];
extern const uint8_t kGlyphs866x14[256 * 14];
extern const uint8_t kGlyphs866x16[256 * 16];
extern const uint8_t kGlyphs437x8[256 * 8];
extern const uint8_t kGlyphs437x14[256 * 14];
extern const uint8_t kGlyphs437x16[256 * 16];

}  // namespace pc
