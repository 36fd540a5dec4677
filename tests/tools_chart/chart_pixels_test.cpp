// The chart's boxes, ribbons and key caps on the page, the other layouts, and whole views compared
// with the expected pictures kept beside this file (PC_UPDATE_EXPECTED=1 writes them anew).
#include <gtest/gtest.h>

#include <cstdlib>

#include "chart_fixture.h"
#include "expected_png.h"
#include "render.h"
#include "scripted_frontend.h"
#include "update_expected.h"

namespace {

using chart_test::ChartTest;
using tools::ChartTraceKind;

constexpr int EDGE = 2;
constexpr int FILL = 10;

int Pixel(int x, int y) {
    return static_cast<int>(pc::getpixel(x, y));
}

TEST_F(ChartTest, BoxFacesInsideItsOutline) {
    pc::setcolor(6);
    tools::ChartDrawBox3D(chart, 20, 60, 40, 30, 10, 10, EDGE, FILL);
    EXPECT_EQ(pc::getcolor(), 6);
    // Outline, thick: front edges, the receding edges and the back edges.
    EXPECT_EQ(Pixel(30, 60), EDGE);
    EXPECT_EQ(Pixel(20, 45), EDGE);
    EXPECT_EQ(Pixel(30, 30), EDGE);
    EXPECT_EQ(Pixel(40, 45), EDGE);
    EXPECT_EQ(Pixel(25, 25), EDGE);  // (20, 30)-(30, 20)
    EXPECT_EQ(Pixel(40, 20), EDGE);  // (30, 20)-(50, 20)
    EXPECT_EQ(Pixel(50, 35), EDGE);  // (50, 20)-(50, 50)
    EXPECT_EQ(Pixel(45, 55), EDGE);  // (40, 60)-(50, 50)
    // Faces: front, top and side.
    EXPECT_EQ(Pixel(30, 45), FILL);
    EXPECT_EQ(Pixel(22, 33), FILL);
    EXPECT_EQ(Pixel(35, 25), FILL);
    EXPECT_EQ(Pixel(45, 40), FILL);
    // Nothing outside.
    EXPECT_EQ(Pixel(17, 45), 0);
    EXPECT_EQ(Pixel(30, 63), 0);
    EXPECT_EQ(Pixel(53, 35), 0);
    EXPECT_EQ(Pixel(40, 17), 0);
}

TEST_F(ChartTest, FlatBoxHasOnlyItsTopFace) {
    tools::ChartDrawBox3D(chart, 20, 60, 40, 60, 10, 10, EDGE, FILL);
    EXPECT_EQ(Pixel(30, 60), EDGE);
    EXPECT_EQ(Pixel(35, 55), FILL);
    EXPECT_EQ(Pixel(30, 63), 0);
}

TEST_F(ChartTest, RibbonBetweenItsEdges) {
    pc::setcolor(6);
    tools::ChartDrawRibbon(chart, 100, 100, 140, 80, 20, 20, EDGE, FILL);
    EXPECT_EQ(pc::getcolor(), 6);
    EXPECT_EQ(Pixel(120, 90), EDGE);  // (100, 100)-(140, 80)
    EXPECT_EQ(Pixel(110, 90), EDGE);  // (100, 100)-(120, 80)
    EXPECT_EQ(Pixel(150, 70), EDGE);  // (140, 80)-(160, 60)
    EXPECT_EQ(Pixel(140, 70), EDGE);  // (120, 80)-(160, 60)
    EXPECT_EQ(Pixel(130, 80), FILL);
    EXPECT_EQ(Pixel(125, 83), FILL);
    EXPECT_EQ(Pixel(130, 88), 0);
    EXPECT_EQ(Pixel(130, 72), 0);
}

TEST_F(ChartTest, KeyCapRaisedFrameAndLabel) {
    pc::setcolor(3);
    tools::ChartDrawKeyCap(chart, 10, 10, "ESC");  // 8 x 3 + 11 = 35 wide, 16 high
    EXPECT_EQ(pc::getcolor(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pixel(20, 10 + i), 15) << i;  // top edges
        EXPECT_EQ(Pixel(10 + i, 18), 15) << i;  // left edges
        EXPECT_EQ(Pixel(20, 26 - i), 8) << i;   // bottom edges
        EXPECT_EQ(Pixel(45 - i, 18), 8) << i;   // right edges
    }
    EXPECT_EQ(Pixel(45, 10), 8);  // the right edge over the top one
    EXPECT_EQ(Pixel(14, 14), 7);
    EXPECT_EQ(Pixel(46, 18), 0);
    int label = 0;
    for (int y = 15; y < 23; ++y) {
        for (int x = 17; x < 17 + 24 + 1; ++x) label += Pixel(x, y) == 0 ? 1 : 0;
    }
    EXPECT_GT(label, 10);  // the label in colour 0
}

TEST_F(ChartTest, AlternateDisplayLayout) {
    chart_test::OpenGraphics(pc::AdapterKind::Alt, pc::VGA, pc::VGAHI);
    tools::altDisplay = 1;
    SetStartUpFrame(639, 479);
    pctest::UseScript({pctest::Key(pc::keyword::ESC)});
    tools::ChartShowBars(chart);
    EXPECT_EQ(pc::getbkcolor(), 7);
    // Bottom 479 - 49 - 130 = 300 with 4 slots; 5 divisions: stepX 319 / 5 = 63, stepY 190 / 5 = 38.
    const std::vector<chart_test::Call> lines = OfKind(ChartTraceKind::Line);
    EXPECT_EQ(lines[0].color, 9);
    EXPECT_EQ(lines[0].args, (std::array<int, 8>{70, 105, 70, 300}));
    EXPECT_EQ(lines[4].args, (std::array<int, 8>{95, 275, 419, 275}));
    EXPECT_EQ(lines[5].args, (std::array<int, 8>{95, 276, 419, 276}));  // doubled one pixel lower
    EXPECT_EQ(lines[6].args, (std::array<int, 8>{70 + 63, 300, 95 + 63, 275}));
    // Plane: 1 + 3 + 2 x 5 lines; back plane 2 + 3 x 5 with its doubled horizontals.
    const std::size_t back = 2 + 4 * 14;
    EXPECT_EQ(lines[back + 3].args, (std::array<int, 8>{170, 200 - 38, 494, 200 - 38}));
    EXPECT_EQ(lines[back + 4].args, (std::array<int, 8>{170, 200 - 37, 494, 200 - 37}));
    // Legend rows 24 apart, the sample line 5 lower, in the edge colours.
    const std::vector<chart_test::Call> samples(lines.end() - 3, lines.end());
    EXPECT_EQ(samples[0].args, (std::array<int, 8>{500, 15, 550, 15}));
    EXPECT_EQ(samples[0].color, 5);
    EXPECT_EQ(samples[1].args, (std::array<int, 8>{500, 10 + 12 + 24 + 24 + 24 + 5 + 5, 550, 104}));
    const std::vector<chart_test::Call> texts = OfKind(ChartTraceKind::Text);
    ASSERT_EQ(texts.size(), 6U + 4 + 15 + 4 + 3);
    EXPECT_EQ(texts[5].text, "     8.0");
    EXPECT_EQ(texts[5].args[1], 300 - 5 * 38);
    const chart_test::Call& title = texts[6 + 4 + 15];
    EXPECT_EQ(title.text, "Динамика деловой игры");
    EXPECT_EQ(title.args[1], 479 - 70 - 30);
    EXPECT_EQ(title.color, 1);
    EXPECT_EQ(texts[6 + 4 + 15 + 3].color, 4);  // the block number
    EXPECT_EQ(texts.back().args[1], 479 - 30 - 15 + 3);
    EXPECT_EQ(texts.back().color, 1);
}

TEST_F(ChartTest, NarrowScreenLegendRows) {
    chart_test::OpenGraphics(pc::AdapterKind::Cga, pc::CGA, pc::CGAC0);
    PickSlots({0});
    // Rows of floor(maxX / 50) pixels from y 10, or from y 2 when maxX is at most 300.
    const std::array<std::array<int, 3>, 2> cases = {{{319, 10, 6}, {300, 2, 6}}};
    for (const auto& [maxX, top, row] : cases) {
        SetStartUpFrame(maxX, 199);
        tools::chartBottom = tools::ChartViewBottom(chart);
        tools::ChartComputeRanges(chart);
        recorded.clear();
        tools::ChartDrawLegend(chart);
        const std::vector<chart_test::Call> lines = OfKind(ChartTraceKind::Line);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0].args[1], top) << maxX;
        const std::vector<chart_test::Call> texts = OfKind(ChartTraceKind::Text);
        EXPECT_EQ(texts[0].args[1], top + row / 2) << maxX;
        EXPECT_EQ(texts[1].args[1], top + row / 2 + row) << maxX;
    }
}

void ExpectShownAs(const std::string& name) {
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/" + name);
}

TEST_F(ChartTest, BarViewMatchesTheExpectedPicture) {
    // The view stays on screen while it waits for the key.
    pctest::UseScript({});
    EXPECT_THROW(tools::ChartShowBars(chart), pctest::ScriptEnded);
    ExpectShownAs("bars_vga350.png");
}

TEST_F(ChartTest, BarViewOnEgaIsTheSamePicture) {
    chart_test::OpenGraphics(pc::AdapterKind::Ega, pc::EGA, pc::EGAHI);
    pctest::UseScript({});
    EXPECT_THROW(tools::ChartShowBars(chart), pctest::ScriptEnded);
    if (pctest::UpdateExpected()) GTEST_SKIP();
    ExpectShownAs("bars_vga350.png");
}

TEST_F(ChartTest, LineViewOnTheAlternateDisplayMatchesTheExpectedPicture) {
    chart_test::OpenGraphics(pc::AdapterKind::Alt, pc::VGA, pc::VGAHI);
    tools::altDisplay = 1;
    SetStartUpFrame(639, 479);
    PickSlots({3, 0, 1});
    pctest::UseScript({});
    EXPECT_THROW(tools::ChartShowLines(chart), pctest::ScriptEnded);
    ExpectShownAs("lines_alt480.png");
}

}  // namespace
