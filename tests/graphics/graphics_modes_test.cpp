// Drivers, modes, colours, palette, pages, viewport and the shared text mode.
#include <cstdint>
#include <string>

#include "bios.h"
#include "graphics_fixture.h"
#include "render.h"

namespace {

using gtest_graphics::GraphicsTest;
using gtest_graphics::OpenGraphics;
using gtest_graphics::Picture;
using gtest_graphics::Rows;

// The last four fields are what detection must yield; maxX and maxY are the highest coordinates,
// one less than the size in pixels.
struct DetectCase {
    pc::AdapterKind adapter;
    int driver;
    int mode;
    int maxX;
    int maxY;
};

class Detection : public ::testing::TestWithParam<DetectCase> {
protected:
    // The adapter setting outlives a test, so it goes back to Vga here; otherwise the last case's
    // adapter would carry over to whatever runs next.
    void TearDown() override {
        pc::GraphicsResetForTest();
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
    }
};

TEST_P(Detection, FindsTheAdapterDriverAndItsHighestMode) {
    const DetectCase& c = GetParam();
    pc::ResetTextAdapter();
    // The adapter is chosen before graphics is reset and opened, because initgraph with DETECT
    // picks the driver from it.
    pc::SetAdapterForTest(c.adapter);
    pc::GraphicsResetForTest();
    EXPECT_GE(pc::registerbgidriver(pc::EGAVGA_driver), 0);
    EXPECT_GE(pc::registerbgidriver(pc::CGA_driver), 0);
    // Both variables are input and output: DETECT asks for a search, and initgraph replaces it and
    // the 0 with the driver and mode it found.
    int driver = pc::DETECT;
    int mode = 0;
    pc::initgraph(&driver, &mode, " ");
    EXPECT_EQ(pc::graphresult(), pc::grOk);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(pc::getgraphmode(), c.mode);
    EXPECT_EQ(pc::getmaxx(), c.maxX);
    EXPECT_EQ(pc::getmaxy(), c.maxY);
    ASSERT_TRUE(pc::GraphicsShown());
    EXPECT_EQ(pc::ShownGraphics()->width, c.maxX + 1);
    EXPECT_EQ(pc::ShownGraphics()->height, c.maxY + 1);
}

// The Alt adapter is expected to give the same result as Vga. The CGA row ends in the two-colour
// CGAHI, so the highest mode means the one with the most pixels, not the most colours.
INSTANTIATE_TEST_SUITE_P(Adapters, Detection,
                         ::testing::Values(DetectCase{pc::AdapterKind::Vga, pc::VGA, pc::VGAHI, 639, 479},
                                           DetectCase{pc::AdapterKind::Ega, pc::EGA, pc::EGAHI, 639, 349},
                                           DetectCase{pc::AdapterKind::Cga, pc::CGA, pc::CGAHI, 639, 199},
                                           DetectCase{pc::AdapterKind::Alt, pc::VGA, pc::VGAHI, 639, 479}));

struct ModeCase {
    int driver;
    int mode;
    int maxX;
    int maxY;
    int maxColor;
    // The x part of the aspect ratio, against a y part of 10000. For a 4:3 screen it follows from
    // the size: 640 x 200 gives (200 * 4) / (640 * 3) = 0.4167, and 640 x 350 gives 0.7292. The
    // EGAHI row holds 7750 instead, so this value cannot be derived from the resolution alone.
    int xAspect;
};

class Modes : public ::testing::TestWithParam<ModeCase> {
protected:
    void TearDown() override { pc::GraphicsResetForTest(); }
};

TEST_P(Modes, HaveTheirSizeColoursAndAspect) {
    const ModeCase& c = GetParam();
    // The adapter stays Vga for the whole table, so the CGA and EGA rows also check that a VGA
    // runs those drivers.
    OpenGraphics(pc::AdapterKind::Vga, c.driver, c.mode);
    EXPECT_EQ(pc::getmaxx(), c.maxX);
    EXPECT_EQ(pc::getmaxy(), c.maxY);
    EXPECT_EQ(pc::getmaxcolor(), c.maxColor);
    int xa = 0;
    int ya = 0;
    pc::getaspectratio(&xa, &ya);
    EXPECT_EQ(xa, c.xAspect);
    EXPECT_EQ(ya, 10000);
    // Both pages exist and the last pixel of each can be written.
    for (int page = 0; page < 2; ++page) {
        pc::setactivepage(page);
        // Colour 1 is used because it is the highest one in CGAHI and so can be stored unchanged
        // in each listed mode.
        pc::putpixel(c.maxX, c.maxY, 1);
        EXPECT_EQ(pc::getpixel(c.maxX, c.maxY), 1u);
        ASSERT_NE(pc::GraphicsPage(page), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, Modes,
                         ::testing::Values(ModeCase{pc::CGA, pc::CGAC0, 319, 199, 3, 8333},
                                           ModeCase{pc::CGA, pc::CGAC3, 319, 199, 3, 8333},
                                           ModeCase{pc::CGA, pc::CGAHI, 639, 199, 1, 4167},
                                           ModeCase{pc::EGA, pc::EGALO, 639, 199, 15, 4167},
                                           ModeCase{pc::EGA, pc::EGAHI, 639, 349, 15, 7750},
                                           ModeCase{pc::VGA, pc::VGALO, 639, 199, 15, 4167},
                                           ModeCase{pc::VGA, pc::VGAMED, 639, 349, 15, 7292},
                                           ModeCase{pc::VGA, pc::VGAHI, 639, 479, 15, 10000}));

// A refused initgraph must leave nothing open: no graphics is shown and setgraphmode reports
// grNoInitGraph. A later call with a driver the adapter can run then succeeds without a reset in
// between.
TEST(InitGraph, RefusesADriverTheAdapterCannotRunAndBadModes) {
    pc::ResetTextAdapter();
    pc::SetAdapterForTest(pc::AdapterKind::Ega);
    pc::GraphicsResetForTest();
    int driver = pc::VGA;
    int mode = pc::VGAMED;
    pc::initgraph(&driver, &mode, " ");
    EXPECT_EQ(pc::graphresult(), pc::grNotDetected);
    EXPECT_FALSE(pc::GraphicsShown());
    pc::setgraphmode(1);
    EXPECT_EQ(pc::graphresult(), pc::grNoInitGraph);

    driver = pc::CGA;  // an EGA runs the CGA modes
    mode = pc::CGAC1;
    pc::initgraph(&driver, &mode, " ");
    EXPECT_EQ(pc::graphresult(), pc::grOk);
    // A mode the driver lacks is refused without disturbing the open one, as getgraphmode shows
    // below.
    pc::setgraphmode(5);
    EXPECT_EQ(pc::graphresult(), pc::grInvalidMode);
    EXPECT_EQ(pc::graphresult(), pc::grOk);  // read once, then cleared
    EXPECT_EQ(pc::getgraphmode(), pc::CGAC1);
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

// 56 to 63 map to 8 to 15, for example 57 - 48 = 9. The same reduction is checked in three places:
// the drawing colour, putpixel and the fill colour, where 0x3C is 60 and becomes 12.
TEST_F(GraphicsTest, ColoursAboveFifteenAreTakenModuloSixteen) {
    for (int c = 56; c <= 63; ++c) {
        pc::setcolor(c);
        EXPECT_EQ(pc::getcolor(), c - 48);
        pc::putpixel(c, 0, c);
        EXPECT_EQ(pc::getpixel(c, 0), static_cast<unsigned>(c - 48));
    }
    pc::setfillstyle(pc::SOLID_FILL, 0x3C);
    pc::bar(0, 5, 0, 5);
    EXPECT_EQ(pc::getpixel(0, 5), 12u);
}

// With four colours the low two bits remain: 6 becomes 2 and 57 becomes 1. With two colours 10
// becomes 1 although its lowest bit is 0, so the test is for nonzero. 16 becomes 0, so the value
// is first cut to four bits.
TEST(CgaColours, FourColourModeKeepsTwoBitsTwoColourModeLightsEveryColour) {
    OpenGraphics(pc::AdapterKind::Cga, pc::CGA, pc::CGAC0);
    pc::setcolor(6);
    EXPECT_EQ(pc::getcolor(), 2);
    pc::putpixel(0, 0, 57);
    EXPECT_EQ(pc::getpixel(0, 0), 1u);
    pc::setgraphmode(pc::CGAHI);
    pc::setcolor(10);
    EXPECT_EQ(pc::getcolor(), 1);
    pc::setcolor(16);
    EXPECT_EQ(pc::getcolor(), 0);
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

TEST_F(GraphicsTest, FramePaletteIsTheEgaPaletteWithTheBackgroundInEntryZero) {
    const pc::GraphicsFrame* f = pc::ShownGraphics();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rgb[0], 0x000000u);
    // An EGA value has a strong (0xAA) and a weak (0x55) bit for each of red, green and blue. 20
    // is 16 + 4, weak green plus strong red, which gives 0xAA5500.
    EXPECT_EQ(f->rgb[6], 0xAA5500u);   // brown, EGA value 20
    EXPECT_EQ(f->rgb[8], 0x555555u);   // EGA value 56
    EXPECT_EQ(f->rgb[15], 0xFFFFFFu);  // EGA value 63
    // 57 is reduced to colour 9, whose palette colour then appears in entry 0. Only the palette
    // entry changes, not the stored pixels.
    pc::setbkcolor(57);
    EXPECT_EQ(pc::getbkcolor(), 9);
    EXPECT_EQ(pc::ShownGraphics()->rgb[0], 0x5555FFu);  // light blue
    EXPECT_EQ(pc::getpixel(0, 0), 0u);                  // the pixels keep index 0
    // The second argument is an EGA value, not a colour index: 4 is the strong red bit alone,
    // hence 0xAA0000.
    pc::setpalette(1, 4);
    EXPECT_EQ(pc::ShownGraphics()->rgb[1], 0xAA0000u);
}

TEST(CgaPalette, ShowsTheModesPaletteAndTheBackground) {
    OpenGraphics(pc::AdapterKind::Cga, pc::CGA, pc::CGAC1);
    pc::setbkcolor(9);
    const pc::GraphicsFrame* f = pc::ShownGraphics();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rgb[0], pc::TextColorRgb(9));
    EXPECT_EQ(f->rgb[1], pc::TextColorRgb(11));  // light cyan
    EXPECT_EQ(f->rgb[2], pc::TextColorRgb(13));  // light magenta
    EXPECT_EQ(f->rgb[3], pc::TextColorRgb(15));  // white
    pc::setgraphmode(pc::CGAC2);
    EXPECT_EQ(pc::ShownGraphics()->rgb[3], pc::TextColorRgb(6));  // brown
    // In the two-colour mode the background setting does not reach the frame: entry 0 stays black
    // after setbkcolor(7), and entry 1 is white.
    pc::setgraphmode(pc::CGAHI);
    pc::setbkcolor(7);
    EXPECT_EQ(pc::ShownGraphics()->rgb[0], 0x000000u);
    EXPECT_EQ(pc::ShownGraphics()->rgb[1], 0xFFFFFFu);
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

// The active page receives the drawing and the visual page is the one shown; they are set
// separately. A page holds one byte per pixel in rows of 640, so (5, 5) is at index 5 * 640 + 5 =
// 3205.
TEST_F(GraphicsTest, PagesAreIndependent) {
    pc::setactivepage(1);
    pc::setcolor(9);
    pc::line(0, 0, 9, 0);
    pc::putpixel(5, 5, 12);
    EXPECT_EQ(pc::GraphicsPage(1)[5 * 640 + 5], 12);
    EXPECT_EQ(pc::GraphicsPage(0)[5 * 640 + 5], 0);
    EXPECT_EQ(pc::GraphicsPage(0)[9], 0);
    EXPECT_EQ(pc::ShownGraphics()->pixels, pc::GraphicsPage(0));  // page 0 is still the one shown
    pc::setactivepage(0);
    // A mark on page 0 shows that cleardevice wipes just the active page, 1.
    pc::putpixel(6, 6, 3);
    pc::setactivepage(1);
    pc::cleardevice();
    EXPECT_EQ(pc::GraphicsPage(0)[6 * 640 + 6], 3);
    EXPECT_EQ(pc::GraphicsPage(1)[5 * 640 + 5], 0);
    pc::setvisualpage(1);
    EXPECT_EQ(pc::ShownGraphics()->pixels, pc::GraphicsPage(1));
    pc::setvisualpage(2);  // no such page: nothing changes
    EXPECT_EQ(pc::ShownGraphics()->pixels, pc::GraphicsPage(1));
}

// Leaving graphics for text hides the pages but does not close them: drawing, getpixel and
// getgraphmode go on working until closegraph.
TEST_F(GraphicsTest, BiosTextModeLeavesGraphicsAndOnlyAModeSetComesBack) {
    pc::putpixel(1, 1, 4);
    pc::BiosSetVideoMode(3);
    EXPECT_FALSE(pc::GraphicsShown());
    pc::setvisualpage(1);
    pc::setbkcolor(2);
    EXPECT_FALSE(pc::GraphicsShown());  // page and palette changes stay hidden behind the text mode
    pc::putpixel(2, 2, 5);
    EXPECT_EQ(pc::getpixel(2, 2), 5u);
    EXPECT_EQ(pc::getgraphmode(), pc::VGAMED);
    pc::setgraphmode(pc::VGAMED);
    ASSERT_TRUE(pc::GraphicsShown());
    EXPECT_EQ(pc::getpixel(1, 1), 0u);  // a mode set clears the pages
    // The background set to 2 behind the text mode is gone too, so the mode set also restores the
    // palette.
    EXPECT_EQ(pc::ShownGraphics()->rgb[0], 0x000000u);

    // The Q marks the first text cell. A blank there afterwards means a real mode set cleared the
    // screen; a surviving Q means none took place.
    pc::TextMemory()[0] = 'Q';
    pc::restorecrtmode();
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(pc::TextMemory()[0], ' ');  // the mode set of text mode 3
    pc::TextMemory()[0] = 'Q';
    pc::restorecrtmode();  // already in text mode: the screen stays
    EXPECT_EQ(pc::TextMemory()[0], 'Q');

    pc::setgraphmode(pc::VGAHI);
    // Unlike restorecrtmode, after which setgraphmode worked, closegraph gives up the pages, and a
    // new initgraph would be needed.
    pc::closegraph();
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(pc::GraphicsPage(0), nullptr);
    pc::line(0, 0, 10, 10);  // after closegraph drawing does nothing
    pc::setgraphmode(pc::VGAHI);
    EXPECT_EQ(pc::graphresult(), pc::grNoInitGraph);
}

// Each setting is moved off its default first, so that a value the mode set failed to restore
// would show.
TEST_F(GraphicsTest, ModeSetPutsTheDrawingStateBack) {
    pc::setcolor(3);
    pc::setviewport(10, 10, 100, 100, 1);
    pc::moveto(5, 6);
    pc::setactivepage(1);
    pc::setaspectratio(7750, 10000);
    pc::setgraphmode(pc::VGAMED);
    EXPECT_EQ(pc::getcolor(), 15);
    EXPECT_EQ(pc::getx(), 0);
    EXPECT_EQ(pc::gety(), 0);
    // One pixel checks two things: with page 1 still active or the origin still at (10, 10), it
    // would not land in byte 0 of page 0.
    pc::putpixel(0, 0, 7);
    EXPECT_EQ(pc::GraphicsPage(0)[0], 7);  // full-screen viewport, page 0 active
    int xa = 0;
    int ya = 0;
    pc::getaspectratio(&xa, &ya);
    EXPECT_EQ(xa, 7292);
}

TEST_F(GraphicsTest, ViewportMovesTheOriginAndClips) {
    // The viewport is 10 x 5 pixels, with both corners included. The line from -5 to 20 is cut to
    // x = 0 to 9, screen columns 100 to 109.
    pc::setviewport(100, 50, 109, 54, 1);
    EXPECT_EQ(pc::graphresult(), pc::grOk);
    pc::setcolor(2);
    pc::line(-5, 2, 20, 2);
    pc::putpixel(0, 0, 9);
    pc::putpixel(10, 0, 9);  // outside the viewport
    // The full-screen viewport is set before looking, so the box given to Picture is in screen
    // coordinates.
    pc::setviewport(0, 0, 639, 349, 1);
    EXPECT_EQ(Picture(98, 50, 111, 52), (Rows{
                                            "..9...........",
                                            "..............",
                                            "..2222222222..",
                                        }));

    pc::setviewport(100, 50, 109, 54, 0);  // clipping off: the origin stays, the screen limits
    // Screen columns 95 to 115, 21 pixels, now drawn beyond both sides of the viewport.
    pc::line(-5, 4, 15, 4);
    pc::setviewport(0, 0, 639, 349, 1);
    EXPECT_EQ(Picture(94, 54, 116, 54), (Rows{"." + std::string(21, '2') + "."}));

    pc::setviewport(100, 50, 109, 54, 1);
    pc::moveto(3, 3);
    // Columns 100 to 109 of the line just drawn are wiped while its pixels at 99 and 110 remain.
    // The current position also returns to the origin.
    pc::clearviewport();
    EXPECT_EQ(pc::getx(), 0);
    pc::setviewport(0, 0, 639, 349, 1);
    EXPECT_EQ(Picture(99, 54, 110, 54), (Rows{"2..........2"}));

    pc::setviewport(10, 10, 640, 20, 1);  // beyond the screen: refused
    EXPECT_EQ(pc::graphresult(), pc::grError);
}

// The path goes right to (13, 10), down to (13, 12), then back to (10, 12) without drawing. The
// last stroke lights x = 10 and 11, so the gap at x = 12 proves that moverel left no trace.
TEST_F(GraphicsTest, CurrentPositionFollowsLinetoLinerelMoverel) {
    pc::setcolor(1);
    pc::moveto(10, 10);
    pc::lineto(13, 10);
    pc::linerel(0, 2);
    pc::moverel(-3, 0);
    EXPECT_EQ(pc::getx(), 10);
    EXPECT_EQ(pc::gety(), 12);
    pc::linerel(1, 0);
    EXPECT_EQ(Picture(10, 10, 13, 12), (Rows{
                                           "1111",
                                           "...1",
                                           "11.1",
                                       }));
}

}  // namespace
