// Lines: end points, thickness, styles, write modes, rectangles and polylines.
#include <string>

#include "graphics_fixture.h"

namespace {

using gtest_graphics::GraphicsTest;
using gtest_graphics::Picture;
using gtest_graphics::Rows;

// The box is one pixel wider than the line on each side, so a pixel drawn past either end would
// show in the margin. The line is 11 columns wide and 6 rows high, and x is the major axis: two
// columns share a row until x = 20 stands alone at y = 15.
TEST_F(GraphicsTest, LineRunsFromEndPointToEndPoint) {
    pc::setcolor(1);
    pc::line(10, 10, 20, 15);
    EXPECT_EQ(Picture(9, 9, 21, 16), (Rows{
                                         ".............",
                                         ".11..........",
                                         "...11........",
                                         ".....11......",
                                         ".......11....",
                                         ".........11..",
                                         "...........1.",
                                         ".............",
                                     }));
    pc::cleardevice();
    // The pixels between the ends are not compared here, since rounding may fall differently in
    // this direction. The count still has to be 11, one per column from 10 to 20.
    pc::line(20, 15, 10, 10);  // drawn the other way: the same end points
    EXPECT_EQ(pc::getpixel(20, 15), 1u);
    EXPECT_EQ(pc::getpixel(10, 10), 1u);
    EXPECT_EQ(gtest_graphics::CountColor(1), 11);
}

// The two extra pixels lie across the direction of travel: above and below for the flat line, left
// and right for the upright one. The 45-degree line is thickened vertically, so column 16 covers y
// = 0 to 2 around its point (16, 1). The ends are not lengthened, as x stays within 2 to 8 in the
// flat line.
TEST_F(GraphicsTest, ThickLinesAddOnePixelEachSideAcrossTheMajorAxis) {
    pc::setcolor(1);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(2, 2, 8, 2);
    pc::line(12, 1, 12, 5);
    pc::line(16, 1, 20, 5);
    EXPECT_EQ(Picture(0, 0, 21, 6), (Rows{
                                        "................1.....",
                                        "..1111111..111..11....",
                                        "..1111111..111..111...",
                                        "..1111111..111...111..",
                                        "...........111....111.",
                                        "...........111.....11.",
                                        "....................1.",
                                    }));
}

struct StyleCase {
    // Nonzero only in the USERBIT_LINE case; the built-in styles are passed 0 and still show their
    // own patterns.
    int style;
    unsigned pattern;
    // Two full periods of the 16-bit pattern, so the wrap from the last bit back to the first is
    // covered.
    const char* pixels;  // x = 0..31 of a line drawn from x = 0
};

class LineStyles : public GraphicsTest, public ::testing::WithParamInterface<StyleCase> {};

// One expected string serves three drawings. In the thick line the pattern advances per step along
// the line and not per pixel, so its three rows are identical.
TEST_P(LineStyles, RepeatTheirSixteenBitPatternFromTheFirstPoint) {
    const StyleCase& c = GetParam();
    pc::setcolor(1);
    pc::setlinestyle(c.style, c.pattern, pc::NORM_WIDTH);
    pc::line(0, 100, 31, 100);
    EXPECT_EQ(Picture(0, 100, 31, 100), (Rows{c.pixels}));

    pc::setlinestyle(c.style, c.pattern, pc::THICK_WIDTH);
    pc::line(0, 200, 31, 200);
    EXPECT_EQ(Picture(0, 199, 31, 201), (Rows{c.pixels, c.pixels, c.pixels}));

    pc::setlinestyle(c.style, c.pattern, pc::NORM_WIDTH);
    pc::line(300, 0, 300, 31);  // vertical: the pattern runs downwards
    // A box one pixel wide yields 32 rows of one character; joined from the top they can be
    // compared with the horizontal string.
    Rows column = Picture(300, 0, 300, 31);
    std::string down;
    for (const std::string& row : column) down += row;
    EXPECT_EQ(down, c.pixels);
}

// 0x8001 has its highest and lowest bits set, which puts two lit pixels side by side where the
// pattern repeats, at x = 15 and 16. It reads the same in both directions, so it says nothing
// about bit order.
INSTANTIATE_TEST_SUITE_P(Styles, LineStyles,
                         ::testing::Values(StyleCase{pc::SOLID_LINE, 0, "11111111111111111111111111111111"},
                                           StyleCase{pc::DOTTED_LINE, 0, "11..11..11..11..11..11..11..11.."},
                                           StyleCase{pc::CENTER_LINE, 0, "111111...1111...111111...1111..."},
                                           StyleCase{pc::DASHED_LINE, 0, "11111...11111...11111...11111..."},
                                           StyleCase{pc::USERBIT_LINE, 0x8001,
                                                     "1..............11..............1"}));

TEST_F(GraphicsTest, PatternStartsAtTheFirstPointOfEachLine) {
    pc::setcolor(1);
    pc::setlinestyle(pc::DOTTED_LINE, 0, pc::NORM_WIDTH);
    // Drawn from right to left, the pattern begins at x = 31: pixels 31 and 30 are lit, 29 and 28
    // are not. The row therefore starts with two gaps at x = 0 and ends lit.
    pc::line(31, 0, 0, 0);
    EXPECT_EQ(Picture(0, 0, 31, 0), (Rows{"..11..11..11..11..11..11..11..11"}));
    pc::setlinestyle(7, 0, pc::NORM_WIDTH);  // refused, the style stays
    EXPECT_EQ(pc::graphresult(), pc::grError);
    // The style is valid but the thickness is not, and the call is refused as a whole: the line
    // drawn next is still dotted, not solid.
    pc::setlinestyle(pc::SOLID_LINE, 0, 2);
    EXPECT_EQ(pc::graphresult(), pc::grError);
    pc::line(0, 1, 7, 1);
    EXPECT_EQ(Picture(0, 1, 7, 1), (Rows{"11..11.."}));
}

// Worked values: 5 xor 0 is 5, and over the pixel of colour 3, 5 xor 3 is 6. The second pass gives
// 5 xor 5 = 0 and 6 xor 5 = 3, which restores the row.
TEST_F(GraphicsTest, XorWriteModeAppliesToLinesAndUndoesItselfButNotToPixels) {
    pc::putpixel(5, 0, 3);
    pc::setcolor(5);
    pc::setwritemode(pc::XOR_PUT);
    pc::line(0, 0, 9, 0);
    EXPECT_EQ(Picture(0, 0, 9, 0), (Rows{"5555565555"}));
    pc::line(0, 0, 9, 0);
    EXPECT_EQ(Picture(0, 0, 9, 0), (Rows{".....3...."}));
    pc::putpixel(0, 1, 2);
    // Under exclusive-or the second write would give 2 xor 2 = 0; reading 2 shows that putpixel
    // ignores the write mode.
    pc::putpixel(0, 1, 2);
    EXPECT_EQ(pc::getpixel(0, 1), 2u);
    pc::setwritemode(pc::COPY_PUT);
    pc::line(0, 0, 9, 0);
    EXPECT_EQ(Picture(0, 0, 9, 0), (Rows{"5555555555"}));
}

TEST_F(GraphicsTest, RectangleEdgesThinAndThick) {
    pc::setcolor(1);
    pc::rectangle(1, 1, 5, 4);
    EXPECT_EQ(Picture(0, 0, 6, 5), (Rows{
                                       ".......",
                                       ".11111.",
                                       ".1...1.",
                                       ".1...1.",
                                       ".11111.",
                                       ".......",
                                   }));
    pc::cleardevice();
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    // Each side is a thick line between the corner points, so the top covers x = 3 to 9 and y = 2
    // to 4, the left side x = 2 to 4 and y = 3 to 7. Neither reaches (2, 2), which leaves the
    // outer corners unlit.
    pc::rectangle(3, 3, 9, 7);
    EXPECT_EQ(Picture(1, 1, 11, 9), (Rows{
                                        "...........",
                                        "..1111111..",
                                        ".111111111.",
                                        ".111111111.",
                                        ".111...111.",
                                        ".111111111.",
                                        ".111111111.",
                                        "..1111111..",
                                        "...........",
                                    }));
}

TEST_F(GraphicsTest, DrawpolyJoinsThePointsWithoutClosing) {
    pc::setcolor(2);
    const int points[] = {0, 0, 4, 0, 4, 2};
    // The first argument counts points, not ints: 3 points take 6 array elements. A closing line
    // from (4, 2) back to (0, 0) would light pixels in the empty left part of the lower rows.
    pc::drawpoly(3, points);
    EXPECT_EQ(Picture(0, 0, 4, 2), (Rows{"22222", "....2", "....2"}));
}

}  // namespace
