// Circles, arcs, ellipses, sectors and pie slices with the aspect ratio.
#include "graphics_fixture.h"

namespace {

using gtest_graphics::CountColor;
using gtest_graphics::GraphicsTest;
using gtest_graphics::Picture;
using gtest_graphics::Rows;

// Draws curved shapes on a fresh 640x350 page and reads pixels back to check where outlines, edges
// and fills land. Most checks take a short row or column across an outline, with a blank pixel on
// both sides, so a radius wrong by one fails. Circles, arcs and pie slices get their y radius from
// the aspect ratio, while ellipses and sectors are given both radii. The fixture reopens graphics
// for each test, so colour, style and ratio do not carry over.
TEST_F(GraphicsTest, CircleTakesItsHeightFromTheAspectRatio) {
    pc::setcolor(15);
    pc::setaspectratio(7750, 10000);  // as the programs set it: y radius 40 x 0.775 = 31
    pc::circle(100, 100, 40);
    EXPECT_EQ(Picture(59, 100, 61, 100), (Rows{".F."}));
    EXPECT_EQ(Picture(139, 100, 141, 100), (Rows{".F."}));
    EXPECT_EQ(Picture(100, 68, 100, 70), (Rows{".", "F", "."}));
    EXPECT_EQ(Picture(100, 130, 100, 132), (Rows{".", "F", "."}));
    pc::cleardevice();
    pc::setaspectratio(7292, 10000);  // the mode's own: 40 x 0.7292 = 29
    pc::circle(100, 100, 40);
    EXPECT_EQ(Picture(100, 70, 100, 72), (Rows{".", "F", "."}));
}

TEST_F(GraphicsTest, EllipseTakesBothRadiiAsGivenAndIgnoresTheLineStyle) {
    pc::setcolor(15);
    pc::setaspectratio(7750, 10000);
    pc::ellipse(100, 100, 0, 360, 20, 10);
    // The solid outline's pixel count is the reference for the dashed one below; a gap would lower
    // it.
    const int solid = CountColor(15);
    EXPECT_EQ(Picture(119, 100, 121, 100), (Rows{".F."}));
    EXPECT_EQ(Picture(100, 89, 100, 91), (Rows{".", "F", "."}));
    pc::cleardevice();
    pc::setlinestyle(pc::DASHED_LINE, 0, pc::NORM_WIDTH);
    pc::ellipse(100, 100, 0, 360, 20, 10);
    EXPECT_EQ(CountColor(15), solid);
}

TEST_F(GraphicsTest, ThickCircleWidensAcrossItsOutline) {
    pc::setcolor(15);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::circle(100, 100, 20);  // y radius 20 x 0.7292 = 15
    // The outline at x 120 gains one pixel on either side, 119 to 121; the top at y 85 likewise
    // covers 84 to 86.
    EXPECT_EQ(Picture(118, 100, 122, 100), (Rows{".FFF."}));
    EXPECT_EQ(Picture(100, 83, 100, 87), (Rows{".", "F", "F", "F", "."}));
}

TEST_F(GraphicsTest, ArcCrossesZeroDegrees) {
    pc::setcolor(15);
    // The start angle is larger than the end angle, so the arc runs 350, 0, 10. Swapping them
    // would draw the long way round, through (170, 200) and the top.
    pc::arc(200, 200, 350, 10, 30);
    EXPECT_EQ(pc::getpixel(230, 200), 15u);
    EXPECT_EQ(pc::getpixel(170, 200), 0u);
    EXPECT_EQ(pc::getpixel(200, 178), 0u);  // the top, y radius 22
    EXPECT_GT(CountColor(15), 4);
}

TEST_F(GraphicsTest, PiesliceQuarterHasItsEdgesOnTheAxes) {
    pc::setaspectratio(7750, 10000);  // y radius 40 x 0.775 = 31
    pc::setcolor(15);
    pc::setfillstyle(pc::SOLID_FILL, 4);
    pc::pieslice(320, 175, 0, 90, 40);
    // The edge runs from the centre to the full radius inclusive: x 320 to 360 is 41 pixels. The
    // upright one covers y 144 to 175, 32 pixels.
    EXPECT_EQ(Picture(318, 175, 362, 175), (Rows{".." + std::string(41, 'F') + ".."}));
    Rows column = Picture(320, 143, 320, 176);
    std::string down;
    for (const std::string& row : column) down += row;
    EXPECT_EQ(down, "." + std::string(32, 'F') + ".");
    // Two points inside the quarter must be filled; the mirrored ones to the left and below must
    // stay clear.
    EXPECT_EQ(pc::getpixel(330, 165), 4u);
    EXPECT_EQ(pc::getpixel(334, 164), 4u);
    EXPECT_EQ(pc::getpixel(310, 165), 0u);
    EXPECT_EQ(pc::getpixel(330, 185), 0u);
}

// An absolute screen position and the colour expected there: 0 outside the slice, 4 for the fill,
// 15 for the outline.
struct AngleCase {
    int x;
    int y;
    unsigned color;
};

// Points at 0.6 of the radii (100 and 78) around (320, 175): 20 and 70 degrees lie outside 30-60.
constexpr AngleCase SECTOR_POINTS[] = {
    {376, 159, 0},   // 20 degrees
    {369, 148, 4},   // 35
    {362, 142, 4},   // 45
    {354, 137, 4},   // 55
    {341, 131, 0},   // 70
    {407, 136, 15},  // the end of the 30-degree edge: (100 cos 30, 78 sin 30) = (87, 39)
    {370, 107, 15},  // the end of the 60-degree edge: (50, 68)
};

// Both sector tests use this, so explicit radii and radii from the aspect ratio must give the same
// shape. The centre is checked too, as both edges start there.
void ExpectSectorPoints() {
    for (const AngleCase& p : SECTOR_POINTS) {
        EXPECT_EQ(pc::getpixel(p.x, p.y), p.color) << p.x << "," << p.y;
    }
    EXPECT_EQ(pc::getpixel(320, 175), 15u);
}

TEST_F(GraphicsTest, SectorEdgeAnglesWithExplicitRadii) {
    pc::setcolor(15);
    pc::setfillstyle(pc::SOLID_FILL, 4);
    // Angles are squashed along with the y radius: the 30-degree edge ends at (87, 39) from the
    // centre, which is about 24 degrees as seen on the screen.
    pc::sector(320, 175, 30, 60, 100, 78);
    ExpectSectorPoints();
}

TEST_F(GraphicsTest, PiesliceEdgeAnglesWithTheAspectOfTheVga350LineMode) {
    pc::setaspectratio(7750, 10000);  // 100 x 0.775 = 77.5, rounded to 78
    pc::setcolor(15);
    pc::setfillstyle(pc::SOLID_FILL, 4);
    pc::pieslice(320, 175, 30, 60, 100);
    ExpectSectorPoints();
}

TEST_F(GraphicsTest, FillellipseFillsAndOutlines) {
    pc::setcolor(15);
    pc::setfillstyle(pc::SOLID_FILL, 2);
    pc::fillellipse(300, 300, 10, 5);
    // Between outline pixels at 290 and 310 lie 19 filled ones; down the column, 9 lie between 295
    // and 305.
    EXPECT_EQ(Picture(289, 300, 311, 300), (Rows{".F" + std::string(19, '2') + "F."}));
    EXPECT_EQ(Picture(300, 294, 300, 306),
              (Rows{".", "F", "2", "2", "2", "2", "2", "2", "2", "2", "2", "F", "."}));
}

}  // namespace
