// Reading PC Screen Font files and their Unicode tables.
#include "psf_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using fontgen::PsfFont;

// Builds PSF1 and PSF2 fonts byte by byte in memory, passes them to PsfFontParse and checks the
// glyph bitmaps and the character lookup that result. PSF2 files come from one helper that writes
// header, glyphs and table in file order; the PSF1 file is put together inside its own test.
// Success is asserted before the font is looked at, because the lookups mean nothing on a font
// that was not filled in. Refused input must also leave an error text.
void AppendLe32(std::vector<uint8_t>& d, uint32_t v) {
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// PSF2, 2 glyphs of 8x2 (or `width` wide), Unicode table given as raw bytes.
std::vector<uint8_t> Psf2(const std::vector<uint8_t>& table, uint32_t width = 8, uint32_t flags = 1) {
    // Rows are padded to whole bytes: width 8 takes 1 byte, width 1000 takes 125.
    const uint32_t bytesPerRow = (width + 7) / 8;
    // Four magic bytes and seven 32-bit fields make 32 bytes, the header size declared below.
    std::vector<uint8_t> d = {0x72, 0xB5, 0x4A, 0x86};
    AppendLe32(d, 0);                // version
    AppendLe32(d, 32);               // header size
    AppendLe32(d, flags);            // has a Unicode table
    AppendLe32(d, 2);                // glyphs
    AppendLe32(d, bytesPerRow * 2);  // bytes per glyph
    AppendLe32(d, 2);                // height
    AppendLe32(d, width);
    // Bytes count up from 0x10 so that a wrong offset shows: at width 8, glyph 0 is 0x10, 0x11 and
    // glyph 1 is 0x12, 0x13.
    for (uint32_t i = 0; i < 2 * bytesPerRow * 2; ++i) d.push_back(static_cast<uint8_t>(0x10 + i));
    d.insert(d.end(), table.begin(), table.end());
    return d;
}

TEST(PsfFont, Psf2GlyphsAndUnicodeTable) {
    // Glyph 0: 'A' and U+0410 (Д0 90); glyph 1: U+2550 (E2 95 90), then a sequence A + U+0301 to ignore.
    const std::vector<uint8_t> table = {'A', 0xD0, 0x90, 0xFF, 0xE2, 0x95, 0x90, 0xFE, 'A', 0xCC, 0x81, 0xFF};
    // 0xFF ends a glyph's entry and 0xFE starts a sequence. The A inside glyph 1's sequence must
    // not take the letter away from glyph 0.
    PsfFont font;
    std::string error;
    ASSERT_TRUE(fontgen::PsfFontParse(Psf2(table), font, error)) << error;
    EXPECT_EQ(8, font.width);
    EXPECT_EQ(2, font.height);
    ASSERT_EQ(2u, font.glyphs.size());
    EXPECT_EQ((std::vector<uint8_t>{0x10, 0x11}), font.glyphs[0]);
    EXPECT_EQ((std::vector<uint8_t>{0x12, 0x13}), font.glyphs[1]);
    EXPECT_EQ(0, fontgen::PsfFontGlyphIndex(font, U'A'));
    EXPECT_EQ(0, fontgen::PsfFontGlyphIndex(font, U'\u0410'));
    EXPECT_EQ(1, fontgen::PsfFontGlyphIndex(font, U'\u2550'));
    EXPECT_EQ(-1, fontgen::PsfFontGlyphIndex(font, U'\u0301'));
}

TEST(PsfFont, Psf1GlyphsAndUnicodeTable) {
    // 256 glyphs of height 1 with a table: glyph 0 is U+263A, glyph 1 U+2551 then a sequence.
    std::vector<uint8_t> d = {0x36, 0x04, 0x02, 0x01};
    // Each one-row glyph holds its own index, so glyph 7 must read back as 0x07.
    for (int i = 0; i < 256; ++i) d.push_back(static_cast<uint8_t>(i));
    const std::vector<uint16_t> table = {0x263A, 0xFFFF, 0x2551, 0xFFFE, 0x0041, 0x0301, 0xFFFF};
    for (uint16_t v : table) {
        // PSF1 table values are 16-bit, low byte first.
        d.push_back(static_cast<uint8_t>(v));
        d.push_back(static_cast<uint8_t>(v >> 8));
    }
    // The table needs one terminator per glyph, so the other 254 glyphs get empty entries.
    for (int i = 2; i < 256; ++i) {
        d.push_back(0xFF);
        d.push_back(0xFF);
    }
    PsfFont font;
    std::string error;
    ASSERT_TRUE(fontgen::PsfFontParse(d, font, error)) << error;
    EXPECT_EQ(1, font.height);
    ASSERT_EQ(256u, font.glyphs.size());
    EXPECT_EQ(0x07, font.glyphs[7][0]);
    EXPECT_EQ(0, fontgen::PsfFontGlyphIndex(font, U'\u263A'));
    EXPECT_EQ(1, fontgen::PsfFontGlyphIndex(font, U'\u2551'));
    // The letter occurs just inside glyph 1's sequence here, so it has no glyph of its own.
    EXPECT_EQ(-1, fontgen::PsfFontGlyphIndex(font, U'A'));
}

TEST(PsfFont, MalformedFilesAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    std::vector<uint8_t> truncatedGlyphs = Psf2({'A', 0xFF, 'B', 0xFF});
    truncatedGlyphs.resize(36);
    // The absurd-width font has glyph data and a table that match its header, which leaves the
    // width as the reason to refuse it. In the UTF-8 case 0xE2 announces three bytes, but 0x28 is
    // not a continuation byte.
    const std::vector<Case> cases = {
        {"not a font", {'B', 'M', 0, 0, 0, 0}},
        {"PSF1 header only", {0x36, 0x04}},
        {"PSF1 glyphs cut short", {0x36, 0x04, 0x00, 0x10, 0x00}},
        {"PSF2 glyphs cut short", truncatedGlyphs},
        {"PSF2 table cut short", Psf2({'A', 0xFF})},
        {"PSF2 table with broken UTF-8", Psf2({0xE2, 0x28, 0xFF, 'B', 0xFF})},
        {"PSF2 absurd width", Psf2({'A', 0xFF, 'B', 0xFF}, 1000)},
    };
    for (const Case& c : cases) {
        PsfFont font;
        std::string error;
        EXPECT_FALSE(fontgen::PsfFontParse(c.data, font, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PsfFont, LoadReportsAMissingFile) {
    PsfFont font;
    std::string error;
    EXPECT_FALSE(fontgen::PsfFontLoad("/nonexistent/none.psf.gz", font, error));
    // The message has to name the path.
    EXPECT_NE(std::string::npos, error.find("/nonexistent/none.psf.gz"));
}

}  // namespace
