// The graphs of the picked indicators over a small block worked out by hand. Block 1 ended in
// column 4; block 2 is in play at turn 2: columns 5 to 7 (its opening state and two days).
//   row 0:  300, 100, 200   range 100..300
//   row 1:  -10,  60,  50   the marker first: range 50..60
//   row 2:  -10, -10, -10   no value: no line, no legend entry
//   row 3:  -20,   0,  20   range -20..20 (below 0: drawn from the bottom)
// One-window graph: left 25, right maxx - 180 = 459, top 10, bottom maxy - 100 alt - 50; x step
// floor(434 / 3) = 144: x = 25, 169, 313; y = top + floor((max - v) x scale), or for row 3
// bottom - floor((v - min) x scale), scale = height / (max - min).
// Multi-view graph: left 70, right 489, bottom maxy - 100 alt - 68; x step floor(419 / 3) = 139:
// x = 70, 209, 348; every series on the common range -20..300.
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart.h"
#include "expected_png.h"
#include "font.h"
#include "game_fixture.h"
#include "graph_pixels.h"
#include "graph_ranges.h"
#include "graphics.h"
#include "keyboard.h"
#include "kvl/statistics.h"
#include "render.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace kvltest {
namespace {

using pctest::AnyOf;
using pctest::Pixel;

using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;
using pc::keyword::SPACE;

constexpr int X_ONE[3] = {25, 169, 313};
constexpr int X_VIEW[3] = {70, 209, 348};

// What the chart's state was at every key wait.
class ViewsFrontEnd : public pctest::ScriptedFrontEnd {
public:
    explicit ViewsFrontEnd(const tools::ChartState& chart) : chart_(chart) {}
    void WaitForKey() override {
        if (seen.size() <= next) seen.push_back({chart_.chartFirstColumn, chart_.chartTurnCount});
        ScriptedFrontEnd::WaitForKey();
    }
    std::vector<std::array<int, 2>> seen;

private:
    const tools::ChartState& chart_;
};

class Graphs : public KvlGameTest {
protected:
    void SetUp() override {
        KvlGameTest::SetUp();
        StartBlock();
        kvl::InvestmentHistory& h = session->model.history;
        for (auto& row : h.HistoryTable) row.fill(999.0F);  // outside block 2
        const float rows[4][3] = {{300, 100, 200}, {-10, 60, 50}, {-10, -10, -10}, {-20, 0, 20}};
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 3; ++k) h.HistoryTable[r][5 + k] = rows[r][k];
        }
        h.BlockEndTable[1] = 4;
        h.BlockEndTable[2] = 0;
        h.currentBlock = h.blockCount = 2;
        h.lastSlot = 7;
        session->model.portfolio.turn = 2;
        session->shownBlock = 2;
        Pick({0, 1, 2, 3});
        ui::ScrPutText(0, 5, "the screen under the graph", 0x1F);
    }
    void TearDown() override {
        tools::altDisplay = 0;
        pc::GraphicsResetForTest();
        pc::SetGraphicsCharTable(pc::RomFont8x8() + 128 * 8);
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
        KvlGameTest::TearDown();
    }
    // The display as the start-up finds and sets it (its driver, maxx and layout maxy), then text.
    void Display(pc::AdapterKind kind) {
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        tools::altDisplay = kind == pc::AdapterKind::Alt ? 1 : 0;
        if (tools::altDisplay) session->lineColors = {5, 4, 1, 13};
        int driver = pc::DETECT, mode = 0;
        pc::initgraph(&driver, &mode, "");
        session->graphicsDriver = driver;
        session->graphicsMaxX = static_cast<int16_t>(pc::getmaxx());
        session->graphicsMaxY =
            static_cast<int16_t>(tools::altDisplay ? 479 : (driver == pc::CGA ? pc::getmaxy() : 349));
        tools::FontInstallGraphics();
        tools::VideoSetTextMode();
        tools::FontLoadCyrillic();
        ui::ScrInitVideo();
        ui::ScrPutText(0, 5, "the screen under the graph", 0x1F);
    }
    void Pick(std::vector<int16_t> rows) {
        tools::ChartSlots& slots = session->dynamicsChart.ChartSlotTable;
        slots = {};
        slots.count = static_cast<int16_t>(rows.size());
        for (std::size_t s = 0; s < rows.size(); ++s) slots.indicator[s] = rows[s];
    }
    // A graph left waiting for its key.
    void ShowDynamics() {
        Script({});
        EXPECT_THROW(kvl::ChartDrawDynamics(*session), pctest::ScriptEnded);
    }
    void ShowIndicators() {
        Script({});
        EXPECT_THROW(kvl::ChartDrawIndicators(*session), pctest::ScriptEnded);
    }
    static std::string RowNow(int y, int x, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(pc::TextMemory()[y * 160 + (x + i) * 2]);
        return s;
    }
    static std::string Expected(const char* name) {
        return std::string(PC_TEST_DATA_DIR) + "/expected/" + name;
    }
};

TEST_F(Graphs, RangesOfTheShownBlock) {
    // Extra rows: 4 flat at 7 (divided by the maximum), 5 all 0 (10 in place of the maximum).
    kvl::InvestmentHistory& h = session->model.history;
    for (int k = 0; k < 3; ++k) {
        h.HistoryTable[4][5 + k] = 7;
        h.HistoryTable[5][5 + k] = 0;
    }
    tools::ChartBind(session->dynamicsChart, kvl::HistoryChartBinding(*session));
    tools::chartTop = 10;
    tools::chartBottom = 299;  // a height of 289
    struct Case {
        int16_t row;
        float min, max, scale;
    };
    const Case cases[] = {
        {0, 100, 300, 289.0F / 200}, {1, 50, 60, 28.9F},    {2, -10, -10, 0},
        {3, -20, 20, 289.0F / 40},   {4, 7, 7, 289.0F / 7}, {5, 0, 0, 28.9F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Pick({c.row});
        shell::GraphPicture p{.chart = session->dynamicsChart};
        shell::GraphComputeRanges(p);
        EXPECT_EQ(p.block.first, 5);
        EXPECT_EQ(p.block.count, 3) << "turn + 1: the opening state and two days";
        EXPECT_FLOAT_EQ(p.ranges[0].min, c.min);
        EXPECT_FLOAT_EQ(p.ranges[0].max, c.max);
        if (c.row != 2) {
            EXPECT_FLOAT_EQ(p.ranges[0].scale, c.scale);
        }
    }
    // Block 1: its stored columns 0 to 4, all 999.
    session->shownBlock = 1;
    tools::ChartBind(session->dynamicsChart, kvl::HistoryChartBinding(*session));
    Pick({0});
    shell::GraphPicture p{.chart = session->dynamicsChart};
    shell::GraphComputeRanges(p);
    EXPECT_EQ(p.block.first, 0);
    EXPECT_EQ(p.block.count, 5);
    EXPECT_FLOAT_EQ(p.ranges[0].min, 999);
}

TEST_F(Graphs, TheViewsTakeTheShownBlocksColumns) {
    struct Case {
        int16_t block;
        int first, count;
    };
    for (const Case& c : {Case{2, 5, 3}, Case{1, 0, 5}}) {
        session->shownBlock = c.block;
        tools::ChartBind(session->dynamicsChart, kvl::HistoryChartBinding(*session));
        tools::ChartComputeBlockRange(session->dynamicsChart);
        EXPECT_EQ(session->dynamicsChart.chartFirstColumn, c.first) << c.block;
        EXPECT_EQ(session->dynamicsChart.chartTurnCount, c.count) << c.block;
    }
}

TEST_F(Graphs, OneWindowGraphOnEga) {
    Display(pc::AdapterKind::Ega);
    ShowDynamics();
    EXPECT_TRUE(ui::WindowIsOpen(kvl::WIN_GRAPH_COVER));
    EXPECT_EQ(tools::chartRight, 459);
    EXPECT_EQ(tools::chartBottom, 299);
    EXPECT_EQ(session->dynamicsChart.chartTurnStep, 144);
    // Row 0, scale 289 / 200: 10 + 0, 10 + 289, 10 + floor(144.5).
    EXPECT_EQ(Pixel(X_ONE[0], 10), 10);
    EXPECT_EQ(Pixel(X_ONE[1], 299), 10);
    EXPECT_EQ(Pixel(X_ONE[2], 154), 10);
    // Row 1, scale 28.9 stored as a float (28.8999996): nothing before its first value; then 10,
    // 10 + floor(288.999996) = 298.
    EXPECT_EQ(Pixel(X_ONE[1], 10), 12);
    EXPECT_EQ(Pixel(X_ONE[2], 298), 12);
    EXPECT_FALSE(AnyOf(12, 26, 11, 160, 290));
    // Row 2 nowhere; row 3 from the bottom, scale 289 / 40: 299, 299 - floor(144.5), 299 - 289.
    EXPECT_FALSE(AnyOf(1, 28, 11, 456, 296));
    EXPECT_EQ(Pixel(X_ONE[0], 299), 13);
    EXPECT_EQ(Pixel(X_ONE[1], 155), 13);
    EXPECT_EQ(Pixel(X_ONE[2], 10), 13);
    // The axes at 25 and 299 in colour 1, the grid in 9 every 434 / 10 = 43 and 289 / 10 = 28.
    EXPECT_EQ(Pixel(24, 100), 1);
    EXPECT_EQ(Pixel(400, 300), 1);
    EXPECT_EQ(Pixel(400, 271), 9);
    EXPECT_EQ(Pixel(69, 50), 9);
    EXPECT_TRUE(AnyOf(1, 510, 304, 630, 311)) << "N биржевого дня";
    for (int x : X_ONE) EXPECT_TRUE(AnyOf(4, x, 304, x + 7, 311)) << x;
    // The legend: lines at 10 for rows 0, 1 and 3, a series 6 + 12 + 12 + 17 = 47 apart.
    EXPECT_EQ(Pixel(525, 10), 10);
    EXPECT_EQ(Pixel(525, 57), 12);
    EXPECT_EQ(Pixel(525, 104), 13);
    EXPECT_FALSE(AnyOf(1, 500, 140, 639, 200)) << "no entry for row 2";
    EXPECT_TRUE(AnyOf(1, 150, 319, 320, 326)) << "Динамика деловой игры at 150";
    EXPECT_FALSE(AnyOf(4, 370, 319, 377, 326)) << "no block number";
    EXPECT_TRUE(AnyOf(6, 100, 334, 390, 341)) << "the note in colour 6";
    pctest::ExpectShownAs(Expected("graph_one_window_ega.png"));
}

TEST_F(Graphs, OneWindowGraphOnCga) {
    Display(pc::AdapterKind::Cga);
    ShowDynamics();
    EXPECT_EQ(tools::chartBottom, 149);  // 199 - 50: a height of 139
    EXPECT_EQ(session->dynamicsChart.chartTurnStep, 144);
    // Row 0: 10, 149, 10 + floor(69.5); row 3: 149, 149 - floor(69.5), 10 (two colours: lit).
    for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{
             {X_ONE[0], 10}, {X_ONE[1], 149}, {X_ONE[2], 79}, {X_ONE[1], 80}})
        EXPECT_NE(Pixel(x, y), 0) << x << "," << y;
    pctest::ExpectShownAs(Expected("graph_one_window_cga.png"));
}

TEST_F(Graphs, OneWindowGraphOnTheAlternateDisplay) {
    Display(pc::AdapterKind::Alt);
    ShowDynamics();
    EXPECT_EQ(tools::chartBottom, 329);  // 479 - 100 - 50: a height of 319
    // Row 0 in colour 5: 10, 329, 10 + floor(159.5); row 3 in 13: 329 - floor(159.5).
    EXPECT_EQ(Pixel(X_ONE[0], 10), 5);
    EXPECT_EQ(Pixel(X_ONE[1], 329), 5);
    EXPECT_EQ(Pixel(X_ONE[2], 169), 5);
    EXPECT_EQ(Pixel(X_ONE[1], 170), 13);
    // Legend rows of 639 / 50 x 2 = 24, the sample line 5 lower.
    EXPECT_EQ(Pixel(525, 15), 5);
    pctest::ExpectShownAs(Expected("graph_one_window_alt.png"));
}

TEST_F(Graphs, MultiViewGraphOnEga) {
    Display(pc::AdapterKind::Ega);
    ShowIndicators();
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(tools::chartBottom, 281);
    EXPECT_EQ(session->dynamicsChart.chartTurnStep, 139);
    // The common range -20..300, scale 271 / 320: y = 281 - floor((v + 20) x 0.846875).
    // Row 0: 10, 180, 95; row 1: -, 214, 222; row 3: 281, 265, 248.
    EXPECT_EQ(Pixel(X_VIEW[0], 10), 10);
    EXPECT_EQ(Pixel(X_VIEW[1], 180), 10);
    EXPECT_EQ(Pixel(X_VIEW[2], 95), 10);
    EXPECT_EQ(Pixel(X_VIEW[1], 214), 12);
    EXPECT_EQ(Pixel(X_VIEW[2], 222), 12);
    EXPECT_EQ(Pixel(X_VIEW[1], 265), 13);
    EXPECT_EQ(Pixel(X_VIEW[2], 248), 13);
    EXPECT_EQ(Pixel(69, 150), 1);
    // "%8.0f" labels of -20 and 300 at the axis and the top row, in colour 4.
    EXPECT_TRUE(AnyOf(4, 24, 281, 63, 288));
    EXPECT_TRUE(AnyOf(4, 24, 11, 63, 18));
    // The legend: 3 + 8 + 8 + 12 = 31 a series; the sample line from 520.
    EXPECT_EQ(Pixel(545, 10), 10);
    EXPECT_EQ(Pixel(545, 41), 12);
    EXPECT_EQ(Pixel(545, 72), 13);
    EXPECT_TRUE(AnyOf(4, 370, 319, 377, 326)) << "the block number";
    EXPECT_EQ(Pixel(5, 332), 63 % 16) << "a key cap";
    pctest::ExpectShownAs(Expected("graph_multi_view_ega.png"));
}

TEST_F(Graphs, MultiViewGraphOnCgaAndTheAlternateDisplay) {
    struct Case {
        pc::AdapterKind kind;
        int bottom;
        const char* png;
    };
    for (const Case& c : {Case{pc::AdapterKind::Cga, 199 - 68, "graph_multi_view_cga.png"},
                          Case{pc::AdapterKind::Alt, 479 - 100 - 68, "graph_multi_view_alt.png"}}) {
        SCOPED_TRACE(c.png);
        Display(c.kind);
        ShowIndicators();
        EXPECT_EQ(tools::chartBottom, c.bottom);
        EXPECT_EQ(session->dynamicsChart.chartTurnStep, 139);
        pctest::ExpectShownAs(Expected(c.png));
        pc::GraphicsResetForTest();
    }
}

TEST_F(Graphs, TheGraphsLeaveToTheTextScreen) {
    Display(pc::AdapterKind::Ega);
    Script({K(SPACE)});
    kvl::ChartDrawDynamics(*session);
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_GRAPH_COVER));
    EXPECT_EQ(RowNow(5, 0, 26), "the screen under the graph");
}

TEST_F(Graphs, MultiViewHandsOverToTheViewsAndBack) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;
        std::size_t waits;
    };
    const Case cases[] = {
        {"lines, back to the graph, Esc", {K(LEFT), K(RIGHT), K(ESC)}, 3},
        {"bars, lines, bars, Esc", {K(RIGHT), K(RIGHT), K(LEFT), K(ESC)}, 4},
        {"other keys are read again", {K(SPACE), K(ESC)}, 2},
    };
    for (const bool older : {false, true}) {
        session->shownBlock = older ? 1 : 2;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (older ? ", block 1" : ", block 2"));
            Display(pc::AdapterKind::Ega);
            auto fe = std::make_unique<ViewsFrontEnd>(session->dynamicsChart);
            fe->items = c.keys;
            ViewsFrontEnd* views = fe.get();
            pc::KeyboardClear();
            pc::SetFrontEnd(std::move(fe));
            kvl::ChartDrawIndicators(*session);
            EXPECT_TRUE(views->Finished());
            EXPECT_EQ(session->dynamicsChart.chartNextView, tools::CHART_VIEW_LEAVE);
            ASSERT_EQ(views->seen.size(), c.waits);
            // Every view and the graph read the shown block: block 2 columns 5 to 7, block 1 0 to 4.
            for (const auto& seen : views->seen) {
                EXPECT_EQ(seen[0], older ? 0 : 5);
                EXPECT_EQ(seen[1], older ? 5 : 3);
            }
            EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_GRAPH_COVER));
            EXPECT_EQ(RowNow(5, 0, 26), "the screen under the graph");
            EXPECT_EQ(session->dynamicsChart.ChartSlotTable.count, 4);
            pc::GraphicsResetForTest();
        }
    }
}

}  // namespace
}  // namespace kvltest
