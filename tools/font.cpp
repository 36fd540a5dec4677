/*
 * Loads glyphs into the adapter's character generator through the BIOS and later puts the former
 * ones back. FontInit must come first: it stores the variant, saves what FontRestore needs and
 * then calls FontLoadCyrillic. Both variants check for an EGA or VGA and end in LoadUserFont.
 * Whole tables go through LoadWholeFont, while the other variant uses FontLoadText, which takes
 * its characters from fontLoadFirst and fontLoadCount.
 */
#include "font.h"

#include <algorithm>
#include <cstddef>

#include "glyph_tables.h"
#include "pc.h"
#include "video.h"

namespace tools {

namespace {

// The tables must be writable copies, since FontSaveAdapter overwrites the first 128 glyphs of two
// of them.
template <std::size_t N>
std::array<uint8_t, N> CopyGlyphs(const uint8_t (&glyphs)[N]) {
    std::array<uint8_t, N> table{};
    std::copy(std::begin(glyphs), std::end(glyphs), table.begin());
    return table;
}

FontVariant variant = FontVariant::UpperHalf;
const uint8_t* savedGraphicsTable = nullptr;
// The adapter's ROM fonts, kept by the WholeTables variant.
const uint8_t* romFont8x8 = nullptr;
const uint8_t* romFont8x14 = nullptr;
const uint8_t* romFont8x16 = nullptr;

std::span<const uint8_t> RomFont(const uint8_t* font, int rows) {
    if (font == nullptr) return {};
    return {font, static_cast<std::size_t>(256 * rows)};
}

// Index and data ports of the sequencer and the graphics controller.
void SetSequencer(uint8_t index, uint8_t value) {
    pc::outportb(0x3C4, index);
    pc::outportb(0x3C5, value);
}

void SetGraphicsController(uint8_t index, uint8_t value) {
    pc::outportb(0x3CE, index);
    pc::outportb(0x3CF, value);
}

// Loads count glyphs of bytesPerGlyph rows from source into block 0 from character first;
// a source shorter than that loads nothing.
void LoadUserFont(std::span<const uint8_t> source, uint16_t count, uint16_t first, uint8_t bytesPerGlyph,
                  bool activate) {
    // For 256 glyphs of 16 rows the source must hold 4096 bytes, or the BIOS would read past its
    // end.
    if (bytesPerGlyph == 0 || static_cast<std::size_t>(count) * bytesPerGlyph > source.size()) return;
    pc::BiosLoadUserFont(source.data(), count, first, 0, bytesPerGlyph, activate);
}

// The WholeTables variant's load: all 256 glyphs of the table of the current height, activated.
// An 8-row font takes the 8-row table where one is given.
void LoadWholeFont(std::span<const uint8_t> rows8, std::span<const uint8_t> rows14,
                   std::span<const uint8_t> rows16) {
    if (FontHasEgaVga() == 0) return;
    const uint16_t height = FontGetInfo(0, nullptr);
    std::span<const uint8_t> source = rows14;
    if (height == 16) {
        source = rows16;
    } else if (height == 8 && !rows8.empty()) {
        source = rows8;
    }
    LoadUserFont(source, 256, 0, static_cast<uint8_t>(height), true);
    FontSelectBlock(0);
}

}  // namespace

std::array<uint8_t, 256 * 8> FontTable8x8 = CopyGlyphs(pc::kGlyphs866x8);
std::array<uint8_t, 256 * 14> FontTable8x14 = CopyGlyphs(pc::kGlyphs866x14);
std::array<uint8_t, 256 * 16> FontTable8x16 = CopyGlyphs(pc::kGlyphs866x16);

uint16_t fontLoadFirst = 0;
uint16_t fontLoadCount = 0;

void FontInit(FontVariant fontVariant) {
    variant = fontVariant;
    FontSetTextMode();
    // Kept before FontInstallGraphics can point vector 1Fh at the program's own table.
    FontGetInfo(0, &savedGraphicsTable);
    if (variant == FontVariant::WholeTables) {
        FontGetInfo(2, &romFont8x14);
        FontGetInfo(6, &romFont8x16);
        FontGetInfo(3, &romFont8x8);
    } else if (altDisplay == 0) {
        // The glyphs must be read while the adapter still has its own; after FontLoadCyrillic the
        // program's would be saved instead.
        FontSaveAdapter(0);
        FontSaveAdapter(1);
    }
    FontLoadCyrillic();
}

void FontLoadCyrillic() {
    if (variant == FontVariant::WholeTables) {
        LoadWholeFont(FontTable8x8, FontTable8x14, FontTable8x16);
    } else if (altDisplay == 1) {
        fontLoadFirst = 0;
        fontLoadCount = 256;
        FontLoadText(FontTable8x8, FontTable8x8);
    } else {
        fontLoadFirst = 128;
        fontLoadCount = 128;
        // Skips the lower half, so the first glyph passed is that of character 128, matching
        // fontLoadFirst.
        FontLoadText(std::span<const uint8_t>(FontTable8x14).subspan(128 * 14),
                     std::span<const uint8_t>(FontTable8x16).subspan(128 * 16));
    }
}

void FontInstallGraphics() {
    FontSetGraphicsTable(FontTable8x8.data() + 128 * 8);
}

void FontRestore() {
    FontSelectBlock(0);
    if (variant == FontVariant::WholeTables) {
        LoadWholeFont(RomFont(romFont8x8, 8), RomFont(romFont8x14, 14), RomFont(romFont8x16, 16));
    } else if (altDisplay == 0) {
        fontLoadFirst = 128;
        fontLoadCount = 128;
        // Passed from the start this time: the first 128 glyphs are the saved ones, and
        // fontLoadFirst puts them back at characters 128 to 255.
        FontLoadText(FontTable8x14, FontTable8x16);
    }
    if (savedGraphicsTable != nullptr) FontSetGraphicsTable(savedGraphicsTable);
}

void FontSetTextMode() {
    pc::BiosSetVideoMode(3);
}

void FontSelectBlock(uint8_t block) {
    pc::BiosSelectFontBlock(block & 3);
}

uint16_t FontGetInfo(uint8_t which, const uint8_t** out) {
    const uint8_t* pointer = nullptr;
    const uint16_t height = pc::BiosGetFontInfo(which, &pointer);
    if (out != nullptr) *out = pointer;
    return height & 0xFF;
}

uint8_t FontHasEgaVga() {
    // A BIOS that knows the call overwrites the value; if 5510h comes back unchanged there is no
    // EGA or VGA.
    return pc::BiosGetEgaInfo(0x5510) != 0x5510 ? 1 : 0;
}

void FontSetGraphicsTable(const uint8_t* table) {
    pc::SetGraphicsCharTable(table);
}

void FontLoadText(std::span<const uint8_t> general, std::span<const uint8_t> rows16) {
    if (variant == FontVariant::WholeTables) {
        LoadWholeFont({}, general, rows16);
        return;
    }
    if (FontHasEgaVga() == 0) return;
    const uint16_t height = FontGetInfo(0, nullptr);
    std::span<const uint8_t> source = height == 16 ? rows16 : general;
    uint8_t bytesPerGlyph = static_cast<uint8_t>(height);
    if (altDisplay == 1) {
        source = general;
        bytesPerGlyph = 8;
    }
    LoadUserFont(source, fontLoadCount, fontLoadFirst, bytesPerGlyph, false);
    FontSelectBlock(0);
}

void FontSaveAdapter(uint8_t rowsFlag) {
    const int rows = rowsFlag == 0 ? 14 : 16;
    uint8_t* buffer = rowsFlag == 0 ? FontTable8x14.data() : FontTable8x16.data();
    // Until the registers are put back, an interrupt handler writing to the text screen would miss
    // it.
    pc::disable();
    // Text mode hides plane 2, where the glyphs lie. These writes turn off odd/even addressing,
    // choose plane 2 for reading and open the window at A000h.
    SetSequencer(4, 0x07);
    SetGraphicsController(4, 0x02);
    SetGraphicsController(5, 0x00);
    SetGraphicsController(6, 0x04);
    for (int i = 0; i < 128; ++i) {
        for (int j = 0; j < rows; ++j) {
            // The generator gives each glyph 32 bytes whatever its rows. Row 5 of character 130 is
            // read at 130 * 32 + 5 = 4165 and, with 14 rows, stored at 2 * 14 + 5 = 33.
            buffer[i * rows + j] = pc::ReadVideoA000(static_cast<uint16_t>((128 + i) * 32 + j));
        }
    }
    // Back to colour text addressing: writes to planes 0 and 1, odd/even, window at B800h. Without
    // this, text output would not reach the screen.
    SetSequencer(2, 0x03);
    SetSequencer(4, 0x03);
    SetGraphicsController(4, 0x00);
    SetGraphicsController(5, 0x10);
    SetGraphicsController(6, 0x0E);
    pc::enable();
}

}  // namespace tools
