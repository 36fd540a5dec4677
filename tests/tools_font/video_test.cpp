// Graphics text placement, cell writes and the advert box.
#include "video.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "font.h"
#include "glyph_tables.h"
#include "graphics.h"
#include "pc.h"
#include "scripted_frontend.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;
// Both colours are non-zero and differ, so a pixel wrongly cleared to 0 is told apart from the
// fill and makes Inked fail.
constexpr int BACKGROUND = 2;
constexpr int INK = 5;

// Gives each graphics test a page filled with BACKGROUND and known shapes for 'A', so a drawing
// call can be checked as the exact set of pixels it inked.
class GraphicsTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
        int driver = pc::VGA;
        int mode = pc::VGAHI;
        pc::initgraph(&driver, &mode, "");
        ASSERT_EQ(pc::graphresult(), pc::grOk);
        pc::setfillstyle(pc::SOLID_FILL, BACKGROUND);
        // The corners of bar are inclusive, so the maximum coordinates cover the whole page.
        pc::bar(0, 0, pc::getmaxx(), pc::getmaxy());
        pc::setcolor(INK);
        tools::altDisplay = 0;
        // Glyph 'A' gets a shape of our own in every table: bit 7 of row 0 and bit 0 of row 2,
        // plus bit 0 of the last row in the 14- and 16-row tables.
        SetGlyph(tools::FontTable8x8.data(), 8, {{0, 0x80}, {2, 0x01}});
        // Each table gets a different pattern, so the inked rows show which font was read: row 13
        // occurs only here, rows 3 and 15 only in the 16-row table.
        SetGlyph(tools::FontTable8x14.data(), 14, {{0, 0x80}, {13, 0x01}});
        SetGlyph(tools::FontTable8x16.data(), 16, {{0, 0x80}, {3, 0x01}, {15, 0x40}});
    }
    // The font tables and altDisplay are globals that outlive the fixture, so the changed 'A' has
    // to be overwritten from the 866 glyphs before other tests run.
    void TearDown() override {
        pc::GraphicsResetForTest();
        std::copy(std::begin(pc::kGlyphs866x8), std::end(pc::kGlyphs866x8), tools::FontTable8x8.begin());
        std::copy(std::begin(pc::kGlyphs866x14), std::end(pc::kGlyphs866x14), tools::FontTable8x14.begin());
        std::copy(std::begin(pc::kGlyphs866x16), std::end(pc::kGlyphs866x16), tools::FontTable8x16.begin());
        tools::altDisplay = 0;
    }

    // A glyph takes `rows` consecutive bytes from 'A' * rows; with 'A' = 65 and 8 rows that is
    // bytes 520 to 527. They are zeroed first, so rows not listed in rowBits are blank.
    static void SetGlyph(uint8_t* table, int rows, std::vector<std::pair<int, uint8_t>> rowBits) {
        std::fill(table + 'A' * rows, table + ('A' + 1) * rows, 0);
        for (auto [row, bits] : rowBits) table['A' * rows + row] = bits;
    }

    // Every pixel of the page in the ink colour; all others must still be the background.
    static Pixels Inked() {
        Pixels inked;
        const uint8_t* page = pc::GraphicsPage(0);
        const int width = pc::getmaxx() + 1;
        const int height = pc::getmaxy() + 1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The page holds one byte per pixel, row after row, so with a width of 640 pixel
                // (100, 50) is byte 50 * 640 + 100 = 32100.
                const uint8_t p = page[y * width + x];
                if (p == INK) {
                    inked.insert({x, y});
                } else {
                    // EXPECT is needed here because the fatal ASSERT macros only compile in
                    // functions returning void; the scan goes on after a mismatch.
                    EXPECT_EQ(p, BACKGROUND) << x << "," << y;
                }
            }
        }
        return inked;
    }
};

TEST_F(GraphicsTextTest, BitmapTextScaleOne) {
    tools::VideoDrawBitmapText(100, 50, "AA", 0, 1, 1);
    // Bit 7 in column 1 of the cell, bit 0 in column 8; the second cell 8 pixels on.
    EXPECT_EQ(Inked(), (Pixels{{101, 50}, {108, 52}, {109, 50}, {116, 52}}));
}

TEST_F(GraphicsTextTest, BitmapTextScaleTwo) {
    // The blank first column is scaled too: column 1 starts at 100 + 1 * 2 = 102, column 8 at 100
    // + 8 * 2 = 116, and the second cell lies 16 pixels on.
    tools::VideoDrawBitmapText(100, 50, "AA", 0, 2, 2);
    EXPECT_EQ(Inked(), (Pixels{{102, 50},
                               {103, 50},
                               {102, 51},
                               {103, 51},
                               {116, 54},
                               {117, 54},
                               {116, 55},
                               {117, 55},
                               {118, 50},
                               {119, 50},
                               {118, 51},
                               {119, 51},
                               {132, 54},
                               {133, 54},
                               {132, 55},
                               {133, 55}}));
}

TEST_F(GraphicsTextTest, BitmapTextUnequalScales) {
    // Width scale 3 puts column 8 at 10 + 8 * 3 = 34 to 36, while height scale 1 leaves row 2 at y
    // = 22; swapped scales would fail.
    tools::VideoDrawBitmapText(10, 20, "A", 0, 3, 1);
    EXPECT_EQ(Inked(), (Pixels{{13, 20}, {14, 20}, {15, 20}, {34, 22}, {35, 22}, {36, 22}}));
}

TEST_F(GraphicsTextTest, BitmapTextFontsUseTheirTables) {
    tools::VideoDrawBitmapText(0, 0, "A", 1, 1, 1);
    EXPECT_EQ(Inked(), (Pixels{{1, 0}, {8, 13}}));
    // Inked looks at the whole page, so the first glyph must be painted over before the second
    // font is drawn.
    pc::bar(0, 0, pc::getmaxx(), pc::getmaxy());
    tools::VideoDrawBitmapText(0, 0, "A", 2, 1, 1);
    EXPECT_EQ(Inked(), (Pixels{{1, 0}, {8, 3}, {2, 15}}));
}

TEST_F(GraphicsTextTest, DrawTextUses8x8Glyphs) {
    tools::VideoDrawText(200, 100, "A");
    EXPECT_EQ(Inked(), (Pixels{{201, 100}, {208, 102}}));
}

// On the alternate display every row of the 16-row glyph is drawn twice, from column 0.
TEST_F(GraphicsTextTest, DrawTextDoublesRowsOnAlternateDisplay) {
    // Glyph row r lands on y + 2r and the line below: row 3 on 106 and 107, row 15 on 130 and 131.
    // Bit 6 is at x + 1, as there is no blank column here.
    tools::altDisplay = 1;
    tools::VideoDrawText(200, 100, "AA");
    EXPECT_EQ(Inked(), (Pixels{{200, 100},
                               {200, 101},
                               {207, 106},
                               {207, 107},
                               {201, 130},
                               {201, 131},
                               {208, 100},
                               {208, 101},
                               {215, 106},
                               {215, 107},
                               {209, 130},
                               {209, 131}}));
}

TEST_F(GraphicsTextTest, EmptyStringDrawsNothing) {
    tools::VideoDrawBitmapText(100, 50, "", 0, 2, 2);
    tools::VideoDrawText(100, 50, "");
    tools::altDisplay = 1;
    tools::VideoDrawText(100, 50, "");
    EXPECT_TRUE(Inked().empty());
}

class TextScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
        pc::ResetConsole();
    }
    // A row is 80 cells of two bytes, character first and attribute second, hence 160 bytes; row
    // 24, column 79 is at 3998 and 3999. Rows and columns count from 0.
    static uint8_t Char(int row, int column) { return pc::TextMemory()[row * 160 + column * 2]; }
    static uint8_t Attr(int row, int column) { return pc::TextMemory()[row * 160 + column * 2 + 1]; }
};

TEST_F(TextScreenTest, PutCellWritesCharacterThenAttribute) {
    tools::VideoPutCell(24 * 160 + 79 * 2, 0x4F41);
    EXPECT_EQ(Char(24, 79), 0x41);
    EXPECT_EQ(Attr(24, 79), 0x4F);
}

TEST_F(TextScreenTest, PutCellBeyondCellMemoryIsDropped) {
    std::vector<uint8_t> before(pc::TextMemory(), pc::TextMemory() + pc::TEXT_MEMORY_SIZE);
    // This is the last offset where both bytes fit: the character goes to 0x7FFE and the attribute
    // to 0x7FFF.
    tools::VideoPutCell(0x7FFE, 0x1E41);
    EXPECT_EQ(pc::TextMemory()[0x7FFE], 0x41);
    // The attribute would fall at 0x8000, so the whole cell is dropped and 0x7FFF keeps 0x1E
    // instead of taking 0x42.
    tools::VideoPutCell(0x7FFF, 0x1E42);
    // Cut to 15 bits this offset would be 0x7FFE again, so a wrapped write would show up as 0x43
    // there.
    tools::VideoPutCell(0xFFFE, 0x1E43);
    before[0x7FFE] = 0x41;
    before[0x7FFF] = 0x1E;
    EXPECT_TRUE(std::equal(before.begin(), before.end(), pc::TextMemory()));
}

TEST_F(TextScreenTest, SetTextModeClearsTheScreen) {
    // Dirties a cell first, so the blank found afterwards must come from the mode change.
    tools::VideoPutCell(0, 0x1E41);
    tools::VideoSetTextMode();
    EXPECT_EQ(Char(0, 0), ' ');
    EXPECT_EQ(Attr(0, 0), 0x07);
}

TEST_F(TextScreenTest, AdvertBoxLayout) {
    // The advert waits for a key, which the script supplies.
    pctest::UseScript({pctest::Key(pc::keyword::ENTER)});
    tools::VideoShowAdvert();
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 80; ++column)
            ASSERT_EQ(Attr(row, column), 0x1E) << row << "," << column;
    }
    // The row just below the box keeps the normal attribute, so the box colour must end at row 6.
    EXPECT_EQ(Attr(7, 0), 0x07);
    EXPECT_EQ(Char(0, 0), 0xC9);
    EXPECT_EQ(Char(0, 79), 0xBB);
    EXPECT_EQ(Char(6, 0), 0xC8);
    EXPECT_EQ(Char(6, 79), 0xBC);
    EXPECT_EQ(Char(3, 0), 0xC7);
    EXPECT_EQ(Char(3, 79), 0xB6);
    // Columns 0 and 79 hold the corners and side pieces checked above, so the horizontal lines run
    // from 1 to 78.
    for (int column = 1; column <= 78; ++column) {
        EXPECT_EQ(Char(0, column), 0xCD);
        EXPECT_EQ(Char(6, column), 0xCD);
        EXPECT_EQ(Char(3, column), 0xC4);
    }
    for (int row : {1, 2, 4, 5}) {
        EXPECT_EQ(Char(row, 0), 0xBA);
        EXPECT_EQ(Char(row, 79), 0xBA);
    }
    // The lines start where the box expects them and stay inside it.
    EXPECT_EQ(Char(1, 4), ' ');
    EXPECT_EQ(Char(1, 74), ' ');
    EXPECT_EQ(Char(2, 4), static_cast<uint8_t>("и"[0]));
    EXPECT_EQ(Char(2, 75), ' ');
    const char firm[] = "***  фирма  < ТАЛЕМ >  ***";
    // The cast matters where char is signed: letters above 127 would otherwise be negative and
    // never equal the uint8_t cell.
    for (int i = 0; firm[i] != '\0'; ++i) EXPECT_EQ(Char(4, 28 + i), static_cast<uint8_t>(firm[i]));
    EXPECT_EQ(Char(5, 1), ' ');
    EXPECT_EQ(Char(5, 70), ' ');
    // After the key: attribute 7, two blanks at column 1 of row 20.
    EXPECT_EQ(pc::CurrentTextAttr(), 7);
    EXPECT_EQ(Char(19, 0), ' ');
    EXPECT_EQ(Attr(19, 0), 0x07);
    EXPECT_EQ(pc::wherex(), 3);
    EXPECT_EQ(pc::wherey(), 20);
}

}  // namespace
