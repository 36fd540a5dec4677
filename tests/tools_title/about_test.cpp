// The exit screen: the bounce of the figure's points, the advert, the colour pairs, the key that
// ends it, and the exit path on each adapter.
#include "about.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "scripted_frontend.h"
#include "title_fixture.h"

namespace {

using pc::AdapterKind;

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override { driver = titletest::OpenGameGraphics(AdapterKind::Vga); }
    void TearDown() override { titletest::CloseGameGraphics(); }
    // The exit screen's graphics as AboutShow sets them up, without the animation.
    void OpenScreen() {
        pc::setgraphmode(pc::VGAMED);
        tools::AboutInitSteps();
        tools::AboutDraw();
    }
    int driver = 0;
};

TEST_F(AboutTest, StepsAndStartState) {
    tools::AboutInitSteps();
    const tools::AboutState& s = tools::aboutState;
    EXPECT_EQ(s.xStep, 1);
    EXPECT_EQ(s.yStep, 1);  // whole part of tan 50 degrees
    EXPECT_EQ(s.x, (std::array<int, 7>{150, 220, 262, 180, 98, 0, 0}));
    EXPECT_EQ(s.y, (std::array<int, 7>{210, 110, 200, 160, 120, 83, 237}));
    EXPECT_EQ(s.frameColorIndex, 14);
    EXPECT_EQ(s.textColorIndex, 0);
}

struct MoveCase {
    int x, y, xDir, yDir;
    int wantX, wantY, wantXDir, wantYDir;
};

// Left turns below 6 + 1, right above 635 - 1 - 1, up below 56 + 1, down above 320 - 1 - 1; a point
// that turns stays where it is for that step.
const MoveCase MOVE_CASES[] = {
    {150, 210, 1, 1, 149, 209, 1, 1},  // left and up
    {150, 210, 0, 0, 151, 211, 0, 0},  // right and down
    {7, 57, 1, 1, 6, 56, 1, 1},        // at the limits still moves
    {6, 56, 1, 1, 6, 56, 0, 0},        // below them: turns
    {0, 100, 1, 0, 0, 101, 0, 0},      // a point outside the frame turns back in
    {633, 318, 0, 0, 634, 319, 0, 0}, {634, 319, 0, 0, 634, 319, 1, 1},
    {634, 100, 1, 0, 633, 101, 1, 0},  // turned: now moving left
};

TEST_F(AboutTest, MovePointTurnsAtTheEdges) {
    tools::AboutInitSteps();
    for (const MoveCase& c : MOVE_CASES) {
        int x = c.x, y = c.y, xDir = c.xDir, yDir = c.yDir;
        tools::AboutMovePoint(x, y, yDir, xDir);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(xDir, c.wantXDir) << c.x << "," << c.y;
        EXPECT_EQ(yDir, c.wantYDir) << c.x << "," << c.y;
    }
}

TEST_F(AboutTest, PointBouncesBetweenTheEdges) {
    tools::AboutInitSteps();
    int x = 10, y = 60, xDir = 1, yDir = 1;
    int minX = x, maxX = x, minY = y, maxY = y;
    for (int i = 0; i < 3000; ++i) {
        tools::AboutMovePoint(x, y, yDir, xDir);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, 6);
    EXPECT_EQ(maxX, 634);
    EXPECT_EQ(minY, 56);
    EXPECT_EQ(maxY, 319);
}

// Pixels of colour c in the 40 x 40 marquee cell i.
int CellInk(int i, int color) {
    int n = 0;
    for (int y = 8; y < 48; ++y) {
        for (int x = 80 + 46 * i; x < 80 + 46 * i + 40; ++x)
            n += pc::getpixel(x, y) == static_cast<unsigned>(color);
    }
    return n;
}

int GlyphBits(char ch) {
    const auto c = static_cast<uint8_t>(ch);
    const uint8_t* glyph = c >= 128 ? pc::GraphicsCharTable() + (c - 128) * 8 : pc::RomFont8x8() + c * 8;
    int bits = 0;
    for (int r = 0; r < 8; ++r) bits += std::popcount(glyph[r]);
    return bits;
}

TEST_F(AboutTest, MarqueeAdvancesAndWrapsWithTheNextColour) {
    OpenScreen();
    tools::AboutState& s = tools::aboutState;
    const int length = tools::aboutMarqueeLength;
    ASSERT_GT(length, 13);
    // One character a pass: the text comes in at the right.
    tools::AboutAnimateFrame();
    EXPECT_EQ(s.marqueePos, 1);
    s.marqueePos = 13;  // the window's first cell now shows the first character
    tools::AboutAnimateFrame();
    EXPECT_EQ(s.marqueePos, 14);
    const int color = tools::ABOUT_ADVERT_COLORS[0] % 16;
    EXPECT_EQ(CellInk(0, color), 25 * GlyphBits(tools::AboutMarquee[0]));
    EXPECT_EQ(CellInk(1, color), 25 * GlyphBits(tools::AboutMarquee[1]));
    // After the text and 13 cells: from the start, in the next colour.
    s.marqueePos = length + 12;
    tools::AboutAnimateFrame();
    EXPECT_EQ(s.marqueePos, 0);
    EXPECT_EQ(s.advertColorIndex, 1);
    // After the eighth colour the first.
    s.marqueePos = length + 12;
    s.advertColorIndex = 7;
    tools::AboutAnimateFrame();
    EXPECT_EQ(s.marqueePos, 0);
    EXPECT_EQ(s.advertColorIndex, 0);
    // The window is blank again: the last character left at the left-hand cell.
    s.marqueePos = 0;
    tools::AboutAnimateFrame();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(CellInk(i, color), 0) << i;
}

TEST_F(AboutTest, ColourPairEvery175Frames) {
    OpenScreen();
    tools::AboutState& s = tools::aboutState;
    for (int i = 0; i < 174; ++i) tools::AboutAnimateFrame();
    EXPECT_EQ(s.textColorIndex, 0);
    EXPECT_EQ(s.frameColorIndex, 14);
    EXPECT_EQ(pc::getpixel(5, 200), 1u);  // the frame in colour 1 (index 14)
    tools::AboutAnimateFrame();
    EXPECT_EQ(s.frameCount, 0);
    EXPECT_EQ(s.textColorIndex, 1);
    EXPECT_EQ(s.frameColorIndex, 0);
    EXPECT_EQ(pc::getpixel(5, 200), 2u);  // repainted in colour 2 (index 0)
    // Both indices wrap after 14.
    s.frameCount = 174;
    s.textColorIndex = 14;
    tools::AboutAnimateFrame();
    EXPECT_EQ(s.textColorIndex, 0);
    EXPECT_EQ(s.frameColorIndex, 1);
    EXPECT_EQ(pc::getpixel(5, 200), 3u);
}

TEST_F(AboutTest, FigureMovesAndTheOldOneIsErased) {
    OpenScreen();
    const int color = tools::ABOUT_COLORS[0];
    // The star's first edge: x0 = 150 from y0 = 210 up to y1 = 110.
    EXPECT_EQ(pc::getpixel(150, 160), static_cast<unsigned>(color));
    tools::AboutAnimateFrame();
    EXPECT_EQ(tools::aboutState.x[0], 149);
    EXPECT_EQ(pc::getpixel(149, 160), static_cast<unsigned>(color));
    EXPECT_EQ(pc::getpixel(150, 160), 0u);
}

TEST_F(AboutTest, KeyEndsItAtTheFirstFrameAndIsRead) {
    pctest::ScriptedFrontEnd* front = pctest::UseScript({});
    pc::KeyboardPush(pc::keyword::F(10));
    tools::AboutShow(driver);
    EXPECT_TRUE(pc::KeyboardEmpty());
    EXPECT_EQ(tools::aboutState.frameCount, 0);
    EXPECT_EQ(tools::aboutState.marqueePos, 0);
    EXPECT_EQ(front->DelayedMs(), 0u);
    EXPECT_FALSE(pc::GraphicsShown());  // graphics closed
}

TEST_F(AboutTest, AnimatesUntilAKey) {
    // The scripted front end hands the key over after a long run of empty polls.
    pctest::ScriptedFrontEnd* front = pctest::UseScript({pctest::Key(pc::keyword::ESC)});
    OpenScreen();
    tools::AboutAnimate();
    EXPECT_TRUE(front->Finished());
    EXPECT_GT(tools::aboutState.frameCount + tools::ABOUT_COLOR_FRAMES * tools::aboutState.textColorIndex,
              10);
    titletest::Shot("about_vga");
    EXPECT_EQ(pc::bioskey(0), pc::keyword::ESC);  // left for AboutShow to read
}

// ---- The exit path ----

TEST_F(AboutTest, ExitPathShowsTheScreenOnEgaAndVga) {
    for (AdapterKind kind : {AdapterKind::Vga, AdapterKind::Ega}) {
        const int d = titletest::OpenGameGraphics(kind);
        pc::BiosSetVideoMode(3);
        pctest::UseScript({});
        pc::KeyboardPush(pc::keyword::ENTER);
        tools::AboutExitPath(d);
        EXPECT_TRUE(pc::KeyboardEmpty());  // the exit screen read it
        EXPECT_FALSE(pc::GraphicsShown());
        EXPECT_EQ(pc::CurrentTextAttr(), 7);
    }
}

TEST_F(AboutTest, ExitPathOnCgaShowsNothing) {
    const int d = titletest::OpenGameGraphics(AdapterKind::Cga);
    pc::BiosSetVideoMode(3);
    pctest::UseScript({});
    pc::KeyboardPush(pc::keyword::ENTER);
    tools::AboutExitPath(d, tools::AboutExitOrder::ScreenFirst);
    EXPECT_FALSE(pc::KeyboardEmpty());  // nothing waited for it
    EXPECT_EQ(pc::CurrentTextAttr(), 7);
}

TEST_F(AboutTest, ExitPathOnTheAlternateDisplayShowsTheAdvertBox) {
    const int d = titletest::OpenGameGraphics(AdapterKind::Alt);
    pc::BiosSetVideoMode(3);
    pctest::UseScript({});
    pc::KeyboardPush(pc::keyword::ENTER);
    tools::AboutExitPath(d);
    EXPECT_TRUE(pc::KeyboardEmpty());
    EXPECT_FALSE(pc::GraphicsShown());
    // Row 4 from column 28: the firm line.
    const uint8_t* cells = pc::TextMemory();
    std::string row4;
    for (std::size_t i = 0; i < tools::ABOUT_FIRM_LINE.size(); ++i)
        row4 += static_cast<char>(cells[4 * 160 + (28 + i) * 2]);
    EXPECT_EQ(row4, std::string(tools::ABOUT_FIRM_LINE));
}

}  // namespace
