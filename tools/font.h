// Cyrillic font loader: the program's glyph tables, their load into the character generator,
// the 8x8 graphics character table, and the save and restore of the adapter's own glyphs.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace tools {

// One byte per glyph row, bit 7 the leftmost pixel; glyph c starts at c x rows.
// The first 128 glyph slots of the 14- and 16-row tables are the save buffers of the
// adapter's glyphs 128 to 255.
extern std::array<uint8_t, 256 * 8> FontTable8x8;
extern std::array<uint8_t, 256 * 14> FontTable8x14;
extern std::array<uint8_t, 256 * 16> FontTable8x16;

// Characters FontLoadText loads in the games' form: first character and count.
extern uint16_t fontLoadFirst;
extern uint16_t fontLoadCount;

// UpperHalf loads the upper 128 glyphs and puts the saved adapter glyphs back; WholeTables
// loads whole tables and puts the ROM fonts back.
enum class FontVariant : uint8_t { UpperHalf, WholeTables };

// Start-up: text mode, keep the 1Fh pointer (and in the WholeTables variant the ROM font pointers),
// save the adapter's glyphs (UpperHalf, not on the alternate display), load the program's glyphs.
void FontInit(FontVariant variant = FontVariant::UpperHalf);
void FontLoadCyrillic();
// Points vector 1Fh at glyph 128 of FontTable8x8.
void FontInstallGraphics();
void FontRestore();

void FontSetTextMode();
void FontSelectBlock(uint8_t block);
// INT 10h AX=1130h: the font pointer for `which` into *out; returns the current glyph height.
uint16_t FontGetInfo(uint8_t which, const uint8_t** out);
uint8_t FontHasEgaVga();
void FontSetGraphicsTable(const uint8_t* table);
// Loads into the character generator from the general table, or from the 16-row table when the
// text font has 16 rows. UpperHalf: the load range, bytes per glyph = the current height (8 on the
// alternate display). WholeTables variant: all 256 glyphs, activated.
void FontLoadText(std::span<const uint8_t> general, std::span<const uint8_t> rows16);
// Copies the adapter's glyphs 128 to 255 from plane 2 into the save buffer of FontTable8x14
// (rows flag 0) or FontTable8x16 (1).
void FontSaveAdapter(uint8_t rowsFlag);

}  // namespace tools
