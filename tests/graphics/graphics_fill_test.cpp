// Bars, fill patterns, filled polygons and flood fill.
#include <array>

#include "graphics_fixture.h"

namespace {

using gtest_graphics::CountColor;
using gtest_graphics::GraphicsTest;
using gtest_graphics::Picture;
using gtest_graphics::Rows;

// Draws filled shapes on a fresh page and compares small pictures and whole-page colour counts
// with values worked out by hand. Bars come first, because they show how a pattern is placed and
// coloured; polygons and flood fills then use the same fill style state. Drawing colour and fill
// colour are set separately, so a count of each tells outline from inside. The flood fill tests
// cover what stops a fill: a border colour, the viewport or the page edge.
TEST_F(GraphicsTest, BarFillsItsCornersInclusiveWithoutOutline) {
    pc::setcolor(15);
    pc::setfillstyle(pc::SOLID_FILL, 4);
    pc::bar(10, 20, 30, 40);
    // Columns 10 to 30 and rows 20 to 40 are both inclusive, hence 21 by 21.
    EXPECT_EQ(CountColor(4), 21 * 21);
    EXPECT_EQ(CountColor(15), 0);
    EXPECT_EQ(Picture(9, 19, 11, 21), (Rows{"...", ".44", ".44"}));
    EXPECT_EQ(Picture(29, 39, 31, 41), (Rows{"44.", "44.", "..."}));
    pc::bar(40, 40, 35, 35);  // corners in either order
    // The second bar covers 35 to 40 both ways, 6 x 6 = 36 pixels, and does not touch the first.
    EXPECT_EQ(CountColor(4), 21 * 21 + 36);
}

TEST_F(GraphicsTest, Bar3dDrawsFrontTopAndSideEdges) {
    pc::setcolor(15);
    pc::setfillstyle(pc::SOLID_FILL, 2);
    // Depth 3 shifts the back edges 3 right and 3 up: the front corner (8, 5) goes to (11, 2), and
    // the side ends at (11, 7). The fill stays inside the front outline.
    pc::bar3d(2, 5, 8, 10, 3, 1);
    EXPECT_EQ(Picture(1, 1, 12, 11), (Rows{
                                         "............",
                                         "....FFFFFFF.",
                                         "...F.....FF.",
                                         "..F.....F.F.",
                                         ".FFFFFFF..F.",
                                         ".F22222F..F.",
                                         ".F22222F..F.",
                                         ".F22222F.F..",
                                         ".F22222FF...",
                                         ".FFFFFFF....",
                                         "............",
                                     }));
    pc::cleardevice();
    // Without the top, its back edge and left slanted edge go; the slanted edge from (8, 5) and
    // the upright at x 11 remain.
    pc::bar3d(2, 5, 8, 10, 3, 0);  // no top: the side stays
    EXPECT_EQ(Picture(1, 1, 12, 5), (Rows{
                                        "............",
                                        "..........F.",
                                        ".........FF.",
                                        "........F.F.",
                                        ".FFFFFFF..F.",
                                    }));
}

TEST_F(GraphicsTest, HatchPatternIsAlignedToTheScreenAndClearBitsTakeColourZero) {
    pc::setfillstyle(pc::SOLID_FILL, 3);
    // A coloured ground makes the pattern's clear bits visible: they must overwrite the 3 with 0,
    // and a frame of 3 must survive around the smaller bar.
    pc::bar(2, 4, 14, 14);
    pc::setfillstyle(pc::HATCH_FILL, 14);
    pc::bar(3, 5, 13, 13);
    // Lines fall on screen columns 4, 8, 12 and rows 8, 12, although the bar starts at (3, 5).
    EXPECT_EQ(Picture(2, 4, 14, 14), (Rows{
                                         "3333333333333",
                                         "3.E...E...E.3",
                                         "3.E...E...E.3",
                                         "3.E...E...E.3",
                                         "3EEEEEEEEEEE3",
                                         "3.E...E...E.3",
                                         "3.E...E...E.3",
                                         "3.E...E...E.3",
                                         "3EEEEEEEEEEE3",
                                         "3.E...E...E.3",
                                         "3333333333333",
                                     }));
    // The empty fill still draws: it erases the bar to colour 0 and ignores the 14.
    pc::setfillstyle(pc::EMPTY_FILL, 14);
    pc::bar(2, 4, 14, 14);
    EXPECT_EQ(CountColor(3), 0);
    EXPECT_EQ(CountColor(14), 0);
}

TEST_F(GraphicsTest, UserPatternAndStyleLimits) {
    // One byte is one row, with the top bit leftmost: 0x80 sets x 0 and 8 in row 0, and 1 sets x 7
    // and 15 in row 7. Two tiles with two bits each give the 4 pixels counted.
    const std::array<char, 8> pattern = {char(0x80), 0, 0, 0, 0, 0, 0, 1};
    pc::setfillpattern(pattern.data(), 9);
    pc::bar(0, 0, 15, 7);
    EXPECT_EQ(CountColor(9), 4);
    EXPECT_EQ(Picture(0, 0, 15, 0), (Rows{"9.......9......."}));
    EXPECT_EQ(Picture(0, 7, 15, 7), (Rows{".......9.......9"}));
    pc::setfillstyle(13, 1);
    EXPECT_EQ(pc::graphresult(), pc::grError);
    // Choosing the user style again changes just the colour, from 9 to 5.
    pc::setfillstyle(pc::USER_FILL, 5);  // the user pattern is kept
    pc::bar(0, 0, 7, 0);
    EXPECT_EQ(Picture(0, 0, 7, 0), (Rows{"5......."}));
}

TEST_F(GraphicsTest, FillpolyFillsInsideAndOutlinesTheClosedPolygon) {
    pc::setcolor(15);
    pc::setfillstyle(pc::SOLID_FILL, 2);
    // The last edge, (10, 20) to (10, 10), is left for fillpoly to close.
    const int points[] = {10, 10, 20, 10, 10, 20};
    pc::fillpoly(3, points);
    // Three edges of 11 pixels share 3 corners, 33 - 3 = 30. The inside rows shrink from 8 pixels
    // to 1, which adds up to 36.
    EXPECT_EQ(CountColor(15), 30);
    EXPECT_EQ(CountColor(2), 36);
    EXPECT_EQ(Picture(9, 15, 15, 20), (Rows{
                                          ".F2222F",
                                          ".F222F.",
                                          ".F22F..",
                                          ".F2F...",
                                          ".FF....",
                                          ".F.....",
                                      }));
}

TEST_F(GraphicsTest, FloodFillStopsAtADottedThickCircle) {
    // The title's emblem: circles keep their thickness but ignore the line style.
    pc::setaspectratio(7750, 10000);  // y radius 30 x 0.775 = 23
    pc::setcolor(1);
    pc::setlinestyle(pc::DOTTED_LINE, 0, pc::THICK_WIDTH);
    pc::circle(60, 50, 30);
    pc::setfillstyle(pc::SOLID_FILL, 3);
    pc::floodfill(60, 50, 1);
    // The outline covers x 89 to 91 on the right and 29 to 31 on the left; the fill must touch it
    // without a gap.
    EXPECT_EQ(Picture(84, 50, 93, 50), (Rows{"33333111.."}));
    EXPECT_EQ(Picture(27, 50, 36, 50), (Rows{"..11133333"}));
    Rows column = Picture(60, 24, 60, 30);
    EXPECT_EQ(column, (Rows{".", ".", "1", "1", "1", "3", "3"}));
    // A leak would spread beyond the circle's bounding box, x 30 to 90 and y 27 to 73.
    int outside = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 140; ++x) {
            if (pc::getpixel(x, y) == 3 && (x < 30 || x > 90 || y < 27 || y > 73)) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    // Guards against a fill that stops early: the inside is roughly an ellipse of radii 28 and 21,
    // about 1850 pixels.
    EXPECT_GT(CountColor(3), 1500);
}

// Unlike a circle, a rectangle follows the line style, so its one-pixel outline has gaps and the
// fill gets out to the far corners of the page.
TEST_F(GraphicsTest, FloodFillLeaksThroughADottedRectangle) {
    pc::setcolor(1);
    pc::setlinestyle(pc::DOTTED_LINE, 0, pc::NORM_WIDTH);
    pc::rectangle(200, 100, 240, 140);
    pc::setfillstyle(pc::SOLID_FILL, 3);
    pc::floodfill(220, 120, 1);
    EXPECT_EQ(pc::getpixel(0, 0), 3u);
    EXPECT_EQ(pc::getpixel(639, 349), 3u);
}

TEST_F(GraphicsTest, FloodFillSeedOnTheBorderOrOutsideTheViewportDoesNothing) {
    pc::setcolor(1);
    pc::line(0, 10, 639, 10);
    pc::setfillstyle(pc::SOLID_FILL, 3);
    // The seed lies on the line itself, which already has the border colour.
    pc::floodfill(5, 10, 1);
    EXPECT_EQ(CountColor(3), 0);
    pc::setviewport(300, 200, 399, 299, 1);
    // Seeds are relative to the viewport: x 100 is screen column 400, one past its right edge.
    pc::floodfill(100, 0, 1);
    EXPECT_EQ(CountColor(3), 0);
    pc::floodfill(10, 10, 1);  // the region ends at the viewport
    EXPECT_EQ(CountColor(3), 100 * 100);
}

TEST_F(GraphicsTest, FloodFillOfTheWholePageWithCrossHatch) {
    // Clear pattern bits leave colour 0, so those pixels look the same after the fill as before
    // it.
    pc::setfillstyle(pc::XHATCH_FILL, 1);
    pc::floodfill(320, 175, 15);
    // 16 bits in every 8x8 tile; 350 rows are 43 tiles and rows 0-5 of another (12 bits).
    EXPECT_EQ(CountColor(1), 80 * (43 * 16 + 12));
    EXPECT_EQ(Picture(0, 0, 7, 1), (Rows{"1......1", ".1....1."}));
}

}  // namespace
