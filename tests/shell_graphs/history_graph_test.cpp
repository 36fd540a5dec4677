// The history graphs' shared parts and screens on a small history worked out by hand, bound to
// the chart with the market-equilibrium game's row (marker -1, block rule B). VGA 640x350: plot top
// 10, bottom 349 - 68 = 281, height 271.
//
// Block table {0, 0, 3, 7}: block 2 lies in slots 5 to 7 (slot 4 is the empty one before it).
//   row 0:  0, 271, 100   range 0..271, scale 271 / 271 = 1
//   row 1: -1,  50,  60   the first missing: range 50..60, scale 271 / 10 = 27.1
//   row 2: -1,  -1,  -1   no value: its range stays the marker, no line, no legend
//   row 3: -20,  0,  20   range -20..20, scale 271 / 40 = 6.775 (min below 0: from the bottom)
// Common range -20..271, scale 271 / 291.
// One-window graph: x = 25, 257, 489 (step 464 / 2); block graph: x = 70, 279, 488 (step 419 / 2).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "all_profiles.h"
#include "chart.h"
#include "expected_png.h"
#include "font.h"
#include "graph_mode.h"
#include "graph_pixels.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "history_graph_parts.h"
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
using pctest::Pixel;

namespace kw = pc::keyword;
using pctest::Key;

constexpr int16_t COVER = 12;
constexpr int STRIDE = 8;
constexpr std::array<int16_t, 4> COLORS = {10, 12, 1, 13};
const char* const kCaptions[] = {" ряд 0", " ряд 1", " ряд 2", " ряд 3"};

class HistoryGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetTextAdapter();
        pc::ResetConsole();
        pc::KeyboardClear();
        pctest::UseScript({});
        Graphics(pc::AdapterKind::Vga);
        ui::FrameworkInit(dorv::kFrameworkSettings);
        ui::WinDefine(COVER, nullptr, 0, 0, 0, 79, 24, 0, 112, 112);
        const std::array<std::array<float, 3>, 4> rows = {
            {{0, 271, 100}, {-1, 50, 60}, {-1, -1, -1}, {-20, 0, 20}}};
        values.fill(999);  // outside block 2
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t t = 0; t < 3; ++t) values[r * STRIDE + 5 + t] = rows[r][t];
        }
        Bind(&dorv::kChartSpec);
        Pick({0, 1, 2, 3});
        ui::ScrPutText(0, 5, "the screen under the graph", 0x1F);
    }
    void TearDown() override {
        tools::altDisplay = 0;
        pctest::GraphicsPowerOn();
    }
    // Graphics found as a start-up finds them, then text mode; the plot area of the start-up.
    void Graphics(pc::AdapterKind kind) {
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        tools::altDisplay = kind == pc::AdapterKind::Alt ? 1 : 0;
        driver = pc::DETECT;
        int mode = 0;
        pc::initgraph(&driver, &mode, " ");
        tools::GraphModeSet(tools::GRAPH_MODES_START, driver);
        tools::FontInstallGraphics();
        tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
        tools::screenMaxY = shell::GraphLayoutMaxY(driver);
        tools::chartLeft = 25;
        tools::chartRight = static_cast<int16_t>(tools::screenMaxX - 150);
        tools::chartTop = 10;
        tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY);
        tools::VideoSetTextMode();
        tools::FontLoadCyrillic();
        ui::ScrInitVideo();
    }
    void Bind(const tools::ChartGameSpec* spec, int16_t* flag = nullptr) {
        tools::ChartBinding b;
        b.spec = spec;
        b.values = values;
        b.rowStride = STRIDE;
        b.captions = kCaptions;
        b.blockTable = blockTable;
        b.blockNumber = &block;
        b.commonScaleFlag = flag;
        tools::ChartBind(chart, b);
    }
    void Pick(std::vector<int16_t> rows) {
        chart.ChartSlotTable = {};
        chart.ChartSlotTable.count = static_cast<int16_t>(rows.size());
        for (std::size_t s = 0; s < rows.size(); ++s) chart.ChartSlotTable.indicator[s] = rows[s];
    }
    // A graph left waiting for its key.
    void ShowDynamics() {
        pctest::UseScript({});
        EXPECT_THROW(shell::ChartDrawDynamics(chart, dorv::kDynamicsGraph,
                                              shell::DynamicsGraphParts(dorv::kGraphStyle, look), driver),
                     pctest::ScriptEnded);
    }
    void ShowBlockGraph() {
        pctest::UseScript({});
        EXPECT_THROW(shell::ChartDrawIndicators(chart, dorv::kBlockGraph,
                                                shell::BlockGraphParts(dorv::kGraphStyle, look), driver),
                     pctest::ScriptEnded);
    }
    // Whether any pixel of the rectangle has the colour.
    static std::string RowNow(int y, int x, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(pc::TextMemory()[y * 160 + (x + i) * 2]);
        return s;
    }

    int driver = 0;
    tools::ChartState chart;
    std::array<float, 4 * STRIDE> values{};
    std::array<int16_t, 4> blockTable = {0, 0, 3, 7};
    int16_t block = 2;
    shell::GraphLook look{.colors = COLORS};
};

TEST_F(HistoryGraphTest, RangesOfTheShownBlockWithTheMarker) {
    shell::GraphPicture p{.chart = chart};
    shell::GraphComputeRangesGaps(p);
    EXPECT_EQ(p.block.first, 5);
    EXPECT_EQ(p.block.count, 3);
    const std::array<std::array<float, 3>, 4> expected = {
        {{0, 271, 1}, {50, 60, 27.1F}, {-1, -1, 0}, {-20, 20, 6.775F}}};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_FLOAT_EQ(p.ranges[s].min, expected[s][0]) << s;
        EXPECT_FLOAT_EQ(p.ranges[s].max, expected[s][1]) << s;
        if (s != 2) {
            EXPECT_FLOAT_EQ(p.ranges[s].scale, expected[s][2]) << s;
        }
    }
    EXPECT_FLOAT_EQ(p.common.min, -20);
    EXPECT_FLOAT_EQ(p.common.max, 271);
    EXPECT_FLOAT_EQ(p.common.scale, 271.0F / 291);
    // Block 1 (rule B: from T[1] + 1, T[2] - T[1] turns) reads slots 1 to 3.
    block = 1;
    shell::GraphComputeRanges(p);
    EXPECT_EQ(p.block.first, 1);
    EXPECT_EQ(p.block.count, 3);
    EXPECT_FLOAT_EQ(p.ranges[0].min, 999);
}

TEST_F(HistoryGraphTest, CommonRangeFallsBackToTenForAZeroMaximum) {
    struct Case {
        std::vector<shell::GraphRange> series;
        float min, max, scale;
    };
    const Case cases[] = {
        {{{-5, 0, 0}}, -5, 0, 100.0F / 15},          // M = 10 for the maximum 0
        {{{0, 0, 0}}, 0, 0, 100.0F / 10},            // all 0
        {{{7, 7, 0}, {7, 7, 0}}, 7, 7, 100.0F / 7},  // flat: divided by M
        {{{-1, -1, 0}, {2, 4, 0}}, 2, 4, 50},        // a series without values is left out
        {{{-1, -1, 0}, {-1, -1, 0}}, -1, -1, -100},  // none holds a value: the marker stays
    };
    for (const Case& c : cases) {
        std::vector<shell::GraphRange> series = c.series;
        const shell::GraphCommon common =
            shell::GraphCommonRange(series, 10, 110, -1.0F, shell::GraphCommonRule::TenForZero);
        EXPECT_FLOAT_EQ(common.min, c.min);
        EXPECT_FLOAT_EQ(common.max, c.max);
        EXPECT_FLOAT_EQ(common.scale, c.scale);
        EXPECT_FLOAT_EQ(series[0].scale, c.series[0].scale);  // the series keep their own scales
    }
}

TEST_F(HistoryGraphTest, OneWindowGraphPointsOnEachSeriesOwnScale) {
    ShowDynamics();
    EXPECT_TRUE(ui::WindowIsOpen(COVER));
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(chart.chartTurnStep, 232);
    // Row 0: y = 10 + (271 - v): 281, 10, 181.
    EXPECT_EQ(Pixel(257, 10), COLORS[0]);
    EXPECT_EQ(Pixel(489, 181), COLORS[0]);
    // Row 1: the missing first value joins nothing; then y = 10 + (60 - v) x 27.1: 281, 10.
    EXPECT_EQ(Pixel(257, 281), COLORS[1]);
    EXPECT_EQ(Pixel(373, 146), COLORS[1]);
    EXPECT_FALSE(AnyOf(COLORS[1], 141, 0, 141, 349));
    // Row 2 has no line anywhere; row 3 from the bottom: 281 - (v + 20) x 6.775: 281, 146, 10.
    EXPECT_FALSE(AnyOf(COLORS[2], 27, 11, 488, 279));  // colour 1 is the axes' too
    EXPECT_EQ(Pixel(257, 146), COLORS[3]);
    EXPECT_EQ(Pixel(141, 214), COLORS[3]);  // halfway to (257, 146)
}

TEST_F(HistoryGraphTest, OneWindowGraphAxesGridLabelsAndLegend) {
    ShowDynamics();
    EXPECT_EQ(Pixel(24, 150), 1);   // the y axis, 3 pixels wide
    EXPECT_EQ(Pixel(300, 282), 1);  // the x axis
    EXPECT_EQ(Pixel(300, 254), 9);  // grid rows every 271 / 10 = 27 pixels
    EXPECT_EQ(Pixel(72, 100), 9);   // grid columns every 464 / 10 = 46 pixels from 26
    EXPECT_NE(Pixel(300, 253), 9);
    // Turn numbers 1, 2, 3 under the points in colour 4.
    for (int x : {25, 257, 489}) EXPECT_TRUE(AnyOf(4, x, 286, x + 7, 293)) << x;
    EXPECT_TRUE(AnyOf(1, 510, 286, 580, 293));  // "N партии"
    // The legend: rows of 639 / 50 = 12 pixels from y 10; a series takes 6 + 12 + 12 + 17 = 47.
    EXPECT_EQ(Pixel(525, 10), COLORS[0]);
    EXPECT_EQ(Pixel(525, 57), COLORS[1]);
    EXPECT_EQ(Pixel(525, 104), COLORS[3]);            // row 2 has no entry
    EXPECT_TRUE(AnyOf(COLORS[0], 460, 16, 540, 23));  // the caption
    EXPECT_TRUE(AnyOf(COLORS[0], 540, 28, 600, 35));  // min=
    EXPECT_TRUE(AnyOf(1, 100, 319, 260, 326));        // "Динамика деловой игры"
    EXPECT_TRUE(AnyOf(4, 370, 319, 377, 326));        // the block number
    EXPECT_TRUE(AnyOf(5, 100, 334, 380, 341));  // "( Для выхода нажмите любую клавишу )"
}

TEST_F(HistoryGraphTest, OneWindowGraphLeavesOnAnyKeyAndTheScreenComesBack) {
    pctest::UseScript({Key(kw::SPACE)});
    shell::ChartDrawDynamics(chart, dorv::kDynamicsGraph, shell::DynamicsGraphParts(dorv::kGraphStyle, look),
                             driver);
    EXPECT_FALSE(ui::WindowIsOpen(COVER));
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(RowNow(5, 0, 26), "the screen under the graph");
}

TEST_F(HistoryGraphTest, TurnLabelsOfALongBlock) {
    // Block 1 of 25 turns: a label every second turn, 464 / 24 = 19 pixels apart.
    std::array<float, 30> row{};
    row.fill(5);
    const std::array<int16_t, 3> table = {0, 0, 25};
    tools::ChartBinding b = chart.binding;
    b.values = row;
    b.rowStride = 30;
    b.blockTable = table;
    block = 1;
    tools::ChartBind(chart, b);
    Pick({0});
    ShowDynamics();
    EXPECT_EQ(chart.chartTurnStep, 19);
    EXPECT_FALSE(AnyOf(4, 44, 286, 51, 293));   // turn 2
    EXPECT_TRUE(AnyOf(4, 63, 286, 70, 293));    // turn 3
    EXPECT_TRUE(AnyOf(4, 481, 286, 488, 293));  // turn 25
}

TEST_F(HistoryGraphTest, BlockGraphOnTheCommonScale) {
    ShowBlockGraph();
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(chart.chartTurnStep, 209);
    // y = 281 - (v + 20) x 271 / 291. Row 0: 263, 10, 170; row 1: -, 216, 207; row 3: 281, 263, 244.
    EXPECT_EQ(Pixel(279, 10), COLORS[0]);
    EXPECT_EQ(Pixel(488, 170), COLORS[0]);
    EXPECT_EQ(Pixel(279, 216), COLORS[1]);
    EXPECT_EQ(Pixel(488, 207), COLORS[1]);
    EXPECT_EQ(Pixel(488, 244), COLORS[3]);
    EXPECT_EQ(Pixel(69, 150), 1);  // the y axis at 70
    // Value labels beside the 10 rows 27 pixels apart: -20.0 at the x axis, 271.0 at the top row.
    EXPECT_TRUE(AnyOf(4, 24, 281, 63, 288));
    EXPECT_TRUE(AnyOf(4, 24, 11, 63, 18));
    // The legend: rows of 12 from y 10; a series takes 3 + 8 + 8 + 12 = 31; the sample 520..570.
    EXPECT_EQ(Pixel(545, 10), COLORS[0]);
    EXPECT_EQ(Pixel(545, 41), COLORS[1]);
    EXPECT_EQ(Pixel(545, 72), COLORS[3]);
    EXPECT_TRUE(AnyOf(COLORS[0], 470, 13, 540, 20));  // the caption at u = 10 + 3
    EXPECT_TRUE(AnyOf(COLORS[0], 530, 21, 600, 28));  // min= at 21, max= at 29
    EXPECT_TRUE(AnyOf(COLORS[0], 530, 29, 600, 36));
    // The key caps at y 332 and their texts.
    EXPECT_EQ(Pixel(5, 332), 63 % 16);
    EXPECT_TRUE(AnyOf(1, 55, 337, 160, 344));
    EXPECT_EQ(Pixel(200, 332), 63 % 16);
}

TEST_F(HistoryGraphTest, BlockGraphWithoutAnyValueDrawsOnlyAxesAndTitles) {
    Pick({2});
    ShowBlockGraph();
    for (int color : COLORS) EXPECT_FALSE(AnyOf(color, 72, 11, 488, 279)) << color;
    EXPECT_FALSE(AnyOf(COLORS[0], 500, 0, 639, 100));  // no legend entry
    EXPECT_EQ(Pixel(69, 150), 1);
    EXPECT_TRUE(AnyOf(4, 24, 281, 63, 288));  // "    -1.0" at every row
    EXPECT_TRUE(AnyOf(4, 24, 11, 63, 18));
    EXPECT_TRUE(AnyOf(1, 100, 319, 260, 326));
}

TEST_F(HistoryGraphTest, BlockGraphMatchesTheExpectedPicture) {
    ShowBlockGraph();
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/block_graph_vga350.png");
}

TEST_F(HistoryGraphTest, BlockGraphIntoTheViewsAndBack) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;
    };
    const Case cases[] = {
        // The line view; its Right comes back to the graph, drawn again; Esc leaves.
        {"lines and back", {Key(kw::LEFT), Key(kw::RIGHT), Key(kw::ESC)}},
        // The bar view; its Right opens the line view, whose Left opens the bars again; Esc there leaves.
        {"bars, lines, bars", {Key(kw::RIGHT), Key(kw::RIGHT), Key(kw::LEFT), Key(kw::ESC)}},
        // Keys other than Esc and the arrows are read again.
        {"other keys", {Key(kw::SPACE), Key(kw::ENTER), Key(kw::ESC)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pctest::ScriptedFrontEnd* fe = pctest::UseScript(c.keys);
        tools::chartLeft = 25;
        shell::ChartDrawIndicators(chart, dorv::kBlockGraph, shell::BlockGraphParts(dorv::kGraphStyle, look),
                                   driver);
        EXPECT_TRUE(fe->Finished());
        EXPECT_EQ(chart.chartNextView, tools::CHART_VIEW_LEAVE);
        EXPECT_FALSE(ui::WindowIsOpen(COVER));
        EXPECT_EQ(RowNow(5, 0, 26), "the screen under the graph");
        // The picks and their order as the picker left them; the left edge stays at 70.
        EXPECT_EQ(chart.ChartSlotTable.count, 4);
        EXPECT_EQ(chart.ChartSlotTable.indicator[0], 0);
        EXPECT_EQ(chart.ChartSlotTable.indicator[3], 3);
        EXPECT_EQ(tools::chartLeft, 70);
    }
}

TEST_F(HistoryGraphTest, ViewsOnlyOnTheCommonScaleInTheGamesThatSaySo) {
    // The auction game's graph: any key leaves without the common-scale flag, and text mode comes
    // back through the graphics library.
    int16_t flag = 0;
    tools::ChartGameSpec spec = tev::kChartSpec;
    Bind(&spec, &flag);
    ui::WinDefine(9, nullptr, 0, 0, 0, 79, 24, 0, 70, 70);
    pctest::ScriptedFrontEnd* fe = pctest::UseScript({Key(kw::LEFT)});
    shell::ChartDrawIndicators(chart, tev::kBlockGraph, shell::BlockGraphParts(dorv::kGraphStyle, look),
                               driver);
    EXPECT_TRUE(fe->Finished());
    EXPECT_EQ(chart.chartNextView, tools::CHART_VIEW_OWN);  // no view was opened
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(RowNow(5, 0, 26), "the screen under the graph");
    flag = 1;
    fe = pctest::UseScript({Key(kw::LEFT), Key(kw::ESC)});
    shell::ChartDrawIndicators(chart, tev::kBlockGraph, shell::BlockGraphParts(dorv::kGraphStyle, look),
                               driver);
    EXPECT_TRUE(fe->Finished());
    EXPECT_EQ(chart.chartNextView, tools::CHART_VIEW_LEAVE);
}

TEST_F(HistoryGraphTest, CgaShowsOnlyTheBlockGraph) {
    Graphics(pc::AdapterKind::Cga);
    ui::WinDefine(COVER, nullptr, 0, 0, 0, 79, 24, 0, 112, 112);
    pctest::ScriptedFrontEnd* fe = pctest::UseScript({Key(kw::LEFT)});
    shell::ChartDrawIndicators(chart, dorv::kBlockGraph, shell::BlockGraphParts(dorv::kGraphStyle, look),
                               driver);
    EXPECT_TRUE(fe->Finished());
    EXPECT_EQ(chart.chartNextView, tools::CHART_VIEW_OWN);
    EXPECT_EQ(tools::chartBottom, 199 - 68);
}

TEST_F(HistoryGraphTest, AlternateDisplayLayout) {
    Graphics(pc::AdapterKind::Alt);
    ui::WinDefine(COVER, nullptr, 0, 0, 0, 79, 24, 0, 112, 112);
    ShowDynamics();
    EXPECT_EQ(pc::getmaxy(), 479);
    EXPECT_EQ(tools::chartBottom, 311);
    // Row 0 on a plot of 301 pixels: y = 10 + (271 - v) x 301 / 271; its 271 at the top.
    EXPECT_EQ(Pixel(257, 10), COLORS[0]);
    // Legend rows of 24; the sample line 5 pixels lower.
    EXPECT_EQ(Pixel(525, 15), COLORS[0]);
}

}  // namespace
