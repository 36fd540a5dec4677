// Text in the 8x8 font: sizes, direction, justification, glyph sources and clipping.
#include <array>
#include <cstdint>

#include "graphics_fixture.h"

namespace {

using gtest_graphics::CountColor;
using gtest_graphics::Picture;
using gtest_graphics::Rows;

// Glyphs 128 and 129 of a graphics character table: three corner pixels, and a top bar.
class GraphicsTextTest : public gtest_graphics::GraphicsTest {
protected:
    // The base set-up runs first, as the table and colour are settings made on the graphics it
    // prepares. Colour 14 appears as E in the pictures.
    void SetUp() override {
        GraphicsTest::SetUp();
        table_.fill(0);
        table_[0] = 0x80;
        table_[1] = 0x40;
        table_[7] = 0x01;
        table_[8] = 0xFF;
        pc::SetGraphicsCharTable(table_.data());
        pc::setcolor(14);
    }
    // Eight bytes per glyph, top row first, with bit 7 as the left pixel. Code c starts at (c -
    // 128) * 8, so glyph 129 begins at index 8.
    std::array<uint8_t, 128 * 8> table_{};
};

// Glyph 128 has three pixels, and each becomes 2 x 2, which makes 12. The byte 0x40 in row 1 means
// column 1, so it lands in columns 2 and 3 of rows 2 and 3.
TEST_F(GraphicsTextTest, SizeTwoDrawsEachGlyphPixelAsATwoByTwoBlock) {
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2);
    pc::outtextxy(10, 20, "\x80");
    Rows expected(16, std::string(16, '.'));
    expected[0] = expected[1] = "EE..............";
    expected[2] = expected[3] = "..EE............";
    expected[14] = expected[15] = "..............EE";
    EXPECT_EQ(Picture(10, 20, 25, 35), expected);
    EXPECT_EQ(CountColor(14), 12);
    EXPECT_EQ(pc::textwidth("\x80\x80"), 32);
    EXPECT_EQ(pc::textheight("\x80"), 16);
}

// A quarter turn to the left sends column c, row r of the first glyph to x = r, y = 15 - c within
// the 8 x 16 box. Its pixel (1, 1) goes to (1, 14) and (7, 7) goes to (7, 8). The count is 3 + 8 =
// 11.
TEST_F(GraphicsTextTest, VerticalTextTurnsLeftAndReadsUpwards) {
    pc::settextstyle(pc::DEFAULT_FONT, pc::VERT_DIR, 1);
    pc::outtextxy(100, 50, "\x80\x81");
    Rows expected(16, std::string(8, '.'));
    for (int i = 0; i < 8; ++i) expected[i] = "E.......";  // glyph 129's top bar, on the left, above
    expected[8] = ".......E";  // glyph 128, below: its top-left pixel at the bottom
    expected[14] = ".E......";
    expected[15] = "E.......";
    EXPECT_EQ(Picture(100, 50, 107, 65), expected);
    EXPECT_EQ(CountColor(14), 11);
}

TEST_F(GraphicsTextTest, JustificationPlacesTheTextBox) {
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2);
    pc::settextjustify(pc::CENTER_TEXT, pc::CENTER_TEXT);
    pc::outtextxy(100, 100, "\x80");  // 16 x 16 box from (92, 92)
    EXPECT_EQ(Picture(91, 91, 93, 93), (Rows{"...", ".EE", ".EE"}));
    pc::cleardevice();
    pc::settextjustify(pc::RIGHT_TEXT, pc::BOTTOM_TEXT);
    pc::outtextxy(100, 100, "\x80");  // the box ends at (100, 100)
    // The right and bottom edges are included: a 16-pixel box ending at 100 starts at 85, where
    // the glyph's top-left pixel is found.
    EXPECT_EQ(Picture(85, 85, 85, 85), (Rows{"E"}));
    EXPECT_EQ(Picture(99, 99, 101, 101), (Rows{"EE.", "EE.", "..."}));
    pc::settextjustify(3, 0);
    EXPECT_EQ(pc::graphresult(), pc::grError);
}

TEST_F(GraphicsTextTest, SizeZeroIsOneAndLargeSizesScale) {
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 0);
    EXPECT_EQ(pc::textheight("x"), 8);
    EXPECT_EQ(pc::textwidth("ab"), 16);
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 11);
    EXPECT_EQ(pc::textheight("x"), 88);
    pc::outtextxy(0, 0, "\x81");
    // The top bar of glyph 129 is 8 x 1 pixels, so at size 11 it covers 88 x 11.
    EXPECT_EQ(CountColor(14), 88 * 11);
}

// A code below 128 ignores the table set by the fixture, while \x81 uses it. The ROM glyph is read
// bit by bit, with 7 - x turning a column into its bit number.
TEST_F(GraphicsTextTest, LowerHalfComesFromTheRomFontUpperHalfFromTheVector) {
    pc::outtextxy(0, 0, "A\x81");
    const uint8_t* rom = pc::RomFont8x8() + 'A' * 8;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const unsigned expected = ((rom[y] >> (7 - x)) & 1) != 0 ? 14u : 0u;
            EXPECT_EQ(pc::getpixel(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(Picture(8, 0, 15, 1), (Rows{"EEEEEEEE", "........"}));

    pc::SetGraphicsCharTable(nullptr);  // no table: the ROM's own upper half
    pc::cleardevice();
    pc::outtextxy(0, 0, "\xDB");  // a full block in code page 437
    const uint8_t* block = pc::RomFont8x8() + 0xDB * 8;
    // The expected count is taken from the ROM bytes themselves, so the test does not depend on
    // how the font draws this glyph.
    int lit = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) lit += (block[y] >> (7 - x)) & 1;
    }
    EXPECT_EQ(CountColor(14), lit);
}

TEST_F(GraphicsTextTest, ClippingDropsCharactersThatDoNotFitWhole) {
    pc::setviewport(0, 0, 100, 100, 1);
    // Columns 96 to 100 of the second cell lie inside the viewport, yet none of them is drawn,
    // because its right edge, 103, is beyond 100.
    pc::outtextxy(88, 0, "\x81\x81");  // cells 88-95 and 96-103
    EXPECT_EQ(Picture(86, 0, 100, 0), (Rows{"..EEEEEEEE....."}));
    pc::setviewport(0, 0, 100, 100, 0);  // no clipping: the screen limits per pixel
    // The cell would cover 636 to 643. Four of its columns are on the screen and are drawn, so a
    // character is cut here rather than dropped.
    pc::outtextxy(636, 10, "\x81");
    pc::setviewport(0, 0, 639, 349, 1);
    EXPECT_EQ(Picture(635, 10, 639, 10), (Rows{".EEEE"}));
}

TEST_F(GraphicsTextTest, OuttextAdvancesThePositionOnlyForLeftJustifiedHorizontalText) {
    pc::moveto(10, 10);
    pc::outtext("ab");
    // Two characters of 8 pixels move x from 10 to 26. The centred and the vertical text below
    // leave it there, and vertical text does not move y either.
    EXPECT_EQ(pc::getx(), 26);
    pc::settextjustify(pc::CENTER_TEXT, pc::TOP_TEXT);
    pc::outtext("ab");
    EXPECT_EQ(pc::getx(), 26);
    pc::settextjustify(pc::LEFT_TEXT, pc::TOP_TEXT);
    pc::settextstyle(pc::DEFAULT_FONT, pc::VERT_DIR, 1);
    pc::outtext("ab");
    EXPECT_EQ(pc::getx(), 26);
    EXPECT_EQ(pc::gety(), 10);
}

}  // namespace
