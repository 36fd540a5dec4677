// The numbered graph parts (the accounting game's, also the auction and manager games') on small
// histories worked out by hand. VGA 640x350: plot top 10, bottom 349 - 68 = 281, height 271; right
// 489, left 25 (70 on the common scale).
//
// Slots 2 .. 4 of each row (slot 1 and slot 5 hold values that must not be read):
//   row 0:   5,   5,   5   flat: range below 0.001, scale 271 / 5 = 54.2
//   row 1:   0,   0,   0   all zero: M = 10, scale 27.1
//   row 2: -20,   0,  20   scale 271 / 40 = 6.775
//   row 3:   0, 271, 100   scale 1
// The accounting form, n = 2: points 0, 1, 2 at x = 25, 257, 489 (step 464 / 2); row 3 at
// y = 281 - (v - 0) x 1: 281, 10, 181; row 2 at 281 - floor((v + 20) x 6.775): 281, 146, 10.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "all_profiles.h"
#include "chart.h"
#include "expected_png.h"
#include "font.h"
#include "graph_mode.h"
#include "graph_numbered.h"
#include "graph_pixels.h"
#include "graphics.h"
#include "history_graph_screens.h"
#include "keyboard.h"
#include "pc.h"
#include "screen.h"
#include "scripted_frontend.h"
#include "text_adapter.h"
#include "ui.h"
#include "video.h"
#include "window.h"

namespace {

using pctest::AnyOf;
using pctest::Cell;
using pctest::Pixel;

constexpr int16_t COVER = 12;
constexpr int STRIDE = 260;
constexpr int FIRST = 2;
constexpr std::array<int16_t, 4> COLORS = {10, 12, 1, 13};
const char* const kCaptions[] = {" ряд 0", " ряд 1", " ряд 2", " ряд 3"};

class NumberedGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetTextAdapter();
        pc::ResetConsole();
        pc::KeyboardClear();
        pctest::UseScript({});
        Graphics(pc::AdapterKind::Vga);
        ui::FrameworkInit(qem::kFrameworkSettings);
        ui::WinDefine(COVER, nullptr, 0, 0, 0, 79, 24, 0, 112, 112);
        const std::array<std::array<float, 3>, 4> rows = {
            {{5, 5, 5}, {0, 0, 0}, {-20, 0, 20}, {0, 271, 100}}};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            values[r * STRIDE + FIRST - 1] = -999;
            for (std::size_t t = 0; t < 3; ++t) values[r * STRIDE + FIRST + t] = rows[r][t];
            values[r * STRIDE + FIRST + 3] = 999;
        }
        tools::ChartBinding b;
        b.spec = &qem::kChartMonths;
        b.values = values;
        b.rowStride = STRIDE;
        b.captions = kCaptions;
        b.blockTable = blockTable;
        b.blockNumber = &block;
        b.commonScaleFlag = &flag;
        tools::ChartBind(chart, b);
        Pick({3, 2});
    }
    void TearDown() override {
        tools::altDisplay = 0;
        pc::GraphicsResetForTest();
        pc::SetGraphicsCharTable(pc::RomFont8x8() + 128 * 8);
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
    }
    void Graphics(pc::AdapterKind kind) {
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        tools::altDisplay = kind == pc::AdapterKind::Alt ? 1 : 0;
        driver = pc::DETECT;
        int mode = 0;
        pc::initgraph(&driver, &mode, " ");
        tools::GraphModeSet(tools::GRAPH_MODES_SCREENS, driver);
        tools::FontInstallGraphics();
        tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
        tools::screenMaxY = shell::GraphLayoutMaxY(driver);
        tools::chartLeft = 25;
        tools::chartRight = 489;
        tools::chartTop = 10;
        tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY);
        pc::cleardevice();
    }
    void Pick(std::vector<int16_t> rows) {
        chart.ChartSlotTable = {};
        chart.ChartSlotTable.count = static_cast<int16_t>(rows.size());
        for (std::size_t s = 0; s < rows.size(); ++s) chart.ChartSlotTable.indicator[s] = rows[s];
    }
    shell::GraphPicture Picture(int n) {
        shell::GraphPicture p{.chart = chart};
        p.block = {FIRST, n};
        return p;
    }
    // Ranges, then only the lines on a cleared screen.
    shell::GraphPicture Lines(const shell::GraphNumberedStyle& style, int n, bool common = false) {
        shell::GraphPicture p = Picture(n);
        shell::GraphComputeBlockRanges(p, style, common);
        tools::chartLeft = common ? 70 : 25;
        pc::cleardevice();
        shell::GraphDrawLinesNumbered(p, look, style, common);
        return p;
    }
    static std::string Glyph(const char* text) {
        pc::cleardevice();
        shell::GraphText(300, 100, 4, text);
        return Cell(300, 100);
    }

    int driver = 0;
    tools::ChartState chart;
    std::array<float, 4 * STRIDE> values{};
    std::array<int16_t, 4> blockTable = {-1, 0, 3, 3};
    int16_t block = 1;
    int16_t flag = 0;
    shell::GraphLook look{.colors = COLORS};
};

struct RangeCase {
    const char* name;
    std::vector<int16_t> rows;
    bool common;
    std::vector<shell::GraphRange> ranges;
    shell::GraphCommon commonRange;  // when common
};

TEST_F(NumberedGraphTest, RangesAndScales) {
    const std::vector<RangeCase> cases = {
        {"flat: the maximum divides", {0}, false, {{5, 5, 54.2f}}, {}},
        {"all zero: 10 divides", {1}, false, {{0, 0, 27.1f}}, {}},
        {"negative", {2}, false, {{-20, 20, 6.775f}}, {}},
        {"common -20 .. 271",
         {2, 3},
         true,
         {{-20, 20, 271.0f / 291}, {0, 271, 271.0f / 291}},
         {-20, 271, 271.0f / 291}},
        {"common 0 .. 5", {1, 0}, true, {{0, 0, 54.2f}, {5, 5, 54.2f}}, {0, 5, 54.2f}},
        {"common of zeros: 0.5 divides", {1}, true, {{0, 0, 542}}, {0, 0, 542}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pick(c.rows);
        for (const shell::GraphNumberedStyle* style : {&qem::kMonthGraph, &firma::kGraphStyle}) {
            shell::GraphPicture p = Picture(2);
            shell::GraphComputeBlockRanges(p, *style, c.common);
            for (std::size_t s = 0; s < c.ranges.size(); ++s) {
                EXPECT_FLOAT_EQ(p.ranges[s].min, c.ranges[s].min) << s;
                EXPECT_FLOAT_EQ(p.ranges[s].max, c.ranges[s].max) << s;
                EXPECT_NEAR(p.ranges[s].scale, c.ranges[s].scale, 1e-4) << s;
            }
            if (c.common) {
                EXPECT_FLOAT_EQ(p.common.min, c.commonRange.min);
                EXPECT_FLOAT_EQ(p.common.max, c.commonRange.max);
                EXPECT_NEAR(p.common.scale, c.commonRange.scale, 1e-4);
            }
        }
        // The auction form reads the block's n slots: n = 3 covers slots 2 .. 4 alike.
        shell::GraphPicture p = Picture(3);
        shell::GraphComputeBlockRanges(p, tev::kGraphStyle, c.common);
        EXPECT_FLOAT_EQ(p.ranges[0].max, c.ranges[0].max);
    }
}

TEST_F(NumberedGraphTest, PolylinePointsAndNumbers) {
    Lines(qem::kMonthGraph, 2);
    // row 3 (slot 0, colour 10), then row 2 (slot 1, colour 12) over it
    EXPECT_EQ(Pixel(257, 10), 10);
    EXPECT_EQ(Pixel(489, 181), 10);
    EXPECT_EQ(Pixel(141, 145), 10);  // halfway along the first segment: 281 - 271 / 2
    EXPECT_EQ(Pixel(257, 146), 12);
    EXPECT_EQ(Pixel(489, 10), 12);
    EXPECT_EQ(Pixel(25, 281), 12);
    EXPECT_EQ(chart.chartTurnStep, 232);
    // "0" under the left end, "1" and "2" under the first line's points, in colour 4
    {
        const std::string cell = Cell(25, 286);
        EXPECT_EQ(cell, Glyph("0"));
    }
    Lines(qem::kMonthGraph, 2);
    EXPECT_TRUE(AnyOf(4, 257, 286, 264, 293));
    EXPECT_TRUE(AnyOf(4, 489, 286, 496, 293));
    {
        const std::string cell = Cell(257, 286);
        EXPECT_EQ(cell, Glyph("1"));
    }
}

// On the common scale -20 .. 271 every line starts from -20: row 3's 0 at 281 - floor(20 x 271 /
// 291) = 263; the x step (489 - 70) / 2 = 209.
TEST_F(NumberedGraphTest, CommonScalePoints) {
    Lines(qem::kMonthGraph, 2, true);
    EXPECT_EQ(chart.chartTurnStep, 209);
    EXPECT_EQ(Pixel(70, 263), 10);
    EXPECT_EQ(Pixel(70, 281), 12);  // row 2's -20
}

struct LabelCase {
    int n;
    std::vector<int> labelled, bare;  // points with and without a number
};

// Label step 1 up to 10 points, n / 10 beyond 10, n / 8 beyond 100, n / 6 beyond 200; x step
// 464 / n: 46, 42, 4, 1.
TEST_F(NumberedGraphTest, LabelSteps) {
    const std::vector<LabelCase> cases = {
        {10, {1, 5, 10}, {}},
        {11, {1, 5, 11}, {}},
        {101, {12, 96}, {6}},    // step 12
        {250, {41, 246}, {20}},  // step 41
    };
    Pick({0});
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.n);
        Lines(qem::kMonthGraph, c.n);
        const int step = 464 / c.n;
        for (int j : c.labelled) EXPECT_TRUE(AnyOf(4, 25 + j * step, 286, 25 + j * step + 7, 293)) << j;
        for (int j : c.bare) EXPECT_FALSE(AnyOf(4, 25 + j * step, 286, 25 + j * step + 7, 293)) << j;
    }
}

// Grid: rows every 271 / 10 = 27 pixels (281 - 27 = 254 up to 11), columns every 464 / 10 = 46
// from 72 (on the common scale every 419 / 10 = 41 from 112); labels only on the common scale.
TEST_F(NumberedGraphTest, AxesGridAndValueLabels) {
    shell::GraphPicture p = Picture(2);
    shell::GraphComputeBlockRanges(p, qem::kMonthGraph, false);
    shell::GraphDrawAxesScaled(p, qem::kMonthGraph, false);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(Pixel(100, 254), 9);
    EXPECT_EQ(Pixel(100, 11), 9);
    EXPECT_EQ(Pixel(72, 100), 9);
    EXPECT_EQ(Pixel(25, 150), 1);  // the y axis
    EXPECT_FALSE(AnyOf(4, 0, 0, 20, 300));

    pc::cleardevice();
    shell::GraphComputeBlockRanges(p, qem::kMonthGraph, true);
    shell::GraphDrawAxesScaled(p, qem::kMonthGraph, true);
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(Pixel(112, 100), 9);
    EXPECT_EQ(Pixel(70, 150), 1);
    EXPECT_TRUE(AnyOf(4, 0, 281, 69, 288));  // "   -20.0"
    EXPECT_TRUE(AnyOf(4, 0, 11, 69, 18));    // "   271.0" at 281 - 10 x 27
}

// The auction form: n points from 1, n - 1 segments, x step 464 / (n - 1); n = 3 gives the same
// points as the accounting form's n = 2, numbered 1, 2, 3.
TEST_F(NumberedGraphTest, AuctionForm) {
    Lines(tev::kGraphStyle, 3);
    EXPECT_EQ(chart.chartTurnStep, 232);
    EXPECT_EQ(Pixel(257, 10), 10);
    EXPECT_EQ(Pixel(489, 181), 10);
    EXPECT_FALSE(AnyOf(10, 495, 0, 639, 281));  // no fourth point
    {
        const std::string cell = Cell(25, 286);
        EXPECT_EQ(cell, Glyph("1"));
    }
    Lines(tev::kGraphStyle, 3);
    {
        const std::string cell = Cell(489, 286);
        EXPECT_EQ(cell, Glyph("3"));
    }
}

// The manager form: the numbers in the first line's colour; no x caption; the title 100 pixels
// higher on the alternate display (479 - 100 - 30 = 349, the accounting form's 479 - 70 - 30 = 379).
TEST_F(NumberedGraphTest, ManagerForm) {
    Lines(firma::kGraphStyle, 2);
    EXPECT_TRUE(AnyOf(10, 257, 286, 264, 293));
    EXPECT_FALSE(AnyOf(4, 0, 286, 639, 293));

    shell::GraphPicture p = Picture(2);
    shell::GraphComputeBlockRanges(p, firma::kGraphStyle, false);
    pc::cleardevice();
    shell::GraphDrawLegendKeys(p, look, qem::kMonthGraph, false);
    EXPECT_TRUE(AnyOf(1, 500, 291, 580, 298));  // "N партии"
    pc::cleardevice();
    shell::GraphDrawLegendKeys(p, look, firma::kGraphStyle, false);
    EXPECT_FALSE(AnyOf(1, 500, 291, 580, 298));

    Graphics(pc::AdapterKind::Alt);
    for (const auto* style : {&qem::kMonthGraph, &firma::kGraphStyle}) {
        pc::cleardevice();
        shell::GraphDrawLegendKeys(p, look, *style, false);
        const bool accounting = style == &qem::kMonthGraph;
        EXPECT_EQ(AnyOf(1, 100, 379, 260, 386), accounting);
        EXPECT_EQ(AnyOf(1, 100, 349, 260, 356), !accounting);
    }
}

// The legend: the view keys on the common scale, else the note.
TEST_F(NumberedGraphTest, LegendKeysOrNote) {
    shell::GraphPicture p = Picture(2);
    shell::GraphComputeBlockRanges(p, qem::kMonthGraph, true);
    shell::GraphDrawLegendKeys(p, look, qem::kMonthGraph, true);
    EXPECT_EQ(Pixel(5, 332), 15);    // a key cap's light top edge at 349 - 17
    EXPECT_EQ(Pixel(200, 332), 15);  // ESC
    EXPECT_FALSE(AnyOf(1, 330, 334, 388, 341));
    pc::cleardevice();
    shell::GraphDrawLegendKeys(p, look, qem::kMonthGraph, false);
    EXPECT_TRUE(AnyOf(1, 330, 334, 388, 341));  // the note's end at 349 - 15
    EXPECT_NE(Pixel(5, 332), 15);
    EXPECT_EQ(Pixel(500, 10), 10);  // the first sample line
}

// The accounting game's month graph (a scale per line) and quarter graph (common scale, view keys)
// as whole screens.
TEST_F(NumberedGraphTest, MonthAndQuarterGraphsMatchTheExpectedPictures) {
    const struct {
        const shell::GraphNumberedStyle* style;
        bool common;
        const char* png;
    } graphs[] = {{&qem::kMonthGraph, false, "/month_graph_vga350.png"},
                  {&qem::kQuarterGraph, true, "/quarter_graph_vga350.png"}};
    for (const auto& g : graphs) {
        SCOPED_TRACE(g.png);
        Pick({3, 2, 0});
        flag = g.common ? 1 : 0;
        pctest::UseScript({});
        EXPECT_THROW(shell::ChartDrawIndicators(
                         chart, qem::kBlockGraph,
                         shell::NumberedGraphParts(*g.style, look, {FIRST, 2}, g.common, g.common), driver),
                     pctest::ScriptEnded);
        pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + g.png);
        tools::VideoSetTextMode();
    }
}

}  // namespace
