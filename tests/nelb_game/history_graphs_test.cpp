// The history's block ranges, the one-window graph (F6) and the block graph (F7) with the chart's
// views, on the small history of history_graph_fixture.h. VGA: layout 639 x 349, plot top 10,
// bottom 349 - 68 = 281, height 271.
#include "nelb/history_graphs.h"

#include <string>
#include <vector>

#include "chart.h"
#include "chart_trace.h"
#include "expected_png.h"
#include "graph_axes_turn.h"
#include "graphics.h"
#include "history_graph_fixture.h"
#include "history_graph_parts.h"
#include "nelb/pie_chart.h"
#include "nelb/screens.h"
#include "nelb/windows.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;

class Graphs : public HistoryGraphs {
protected:
    // A graph left waiting for its key.
    void ShowDynamics() {
        Script({});
        EXPECT_THROW(nelb::HistoryDrawDynamics(*session), pctest::ScriptEnded);
    }
    void ShowBlockGraph() {
        Script({});
        EXPECT_THROW(nelb::HistoryDrawBlockGraph(*session), pctest::ScriptEnded);
    }
};

TEST_F(Graphs, BlockRangesAlikeInGraphsPieAndChart) {
    struct Case {
        const char* name;
        std::array<int16_t, 5> table;
        int16_t blockCount, turn, block;
        int first, count;
    };
    const Case cases[] = {
        {"the first block", {-1, 0, 3, 8, 0}, 3, 2, 1, 1, 3},
        {"a later block: its starting column skipped", {-1, 0, 3, 8, 0}, 3, 2, 2, 5, 4},
        {"the block in play: its turns so far", {-1, 0, 3, 8, 0}, 3, 2, 3, 10, 2},
        {"block 2 replayed, one turn again", {-1, 0, 3, 5, 0}, 2, 1, 2, 5, 1},
        {"block 1 replayed, two turns again", {-1, 0, 2, 0, 0}, 1, 2, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::copy(c.table.begin(), c.table.end(), session->history.blockTable.begin());
        session->history.blockCount = c.blockCount;
        session->model.turn = c.turn;
        session->shownBlock = c.block;
        const tools::ChartBlockSpan span = nelb::HistoryBlockSpan(*session, c.block);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.count, c.count);
        // The chart and the graphs read the same range.
        nelb::HistoryBindChart(*session);
        tools::ChartComputeBlockRange(session->chart);
        EXPECT_EQ(session->chart.chartFirstColumn, c.first);
        EXPECT_EQ(session->chart.chartTurnCount, c.count);
        Pick({0});
        shell::GraphPicture picture{session->chart};
        shell::GraphComputeRanges(picture);
        EXPECT_EQ(picture.block.first, c.first);
        EXPECT_EQ(picture.block.count, c.count);
        // The pie starts at the block's last turn.
        Script({});
        EXPECT_THROW(nelb::PieDrawTurn(*session), pctest::ScriptEnded);
        EXPECT_EQ(session->pieColumn, c.first + c.count - 1);
        EXPECT_EQ(session->pieTurn, c.count);
        // The table opens on the block in play: its turns numbered 1 to the count.
        if (c.block != c.blockCount) continue;
        TopicRecorder* fe = Script({K(ESC)});
        nelb::HistoryShowTable(*session);
        ASSERT_EQ(fe->waits.size(), 1U);
        const std::string numbers = RowOf(fe->waits[0], 1, 27, 8 * c.count + 8);
        EXPECT_EQ(numbers.substr(8 * static_cast<std::size_t>(c.count) - 1),
                  std::to_string(c.count) + std::string(8, ' '));
    }
}

// Each series on its own scale over block 2, height 271: all 0 takes 10 for the maximum; a flat 400
// divides by 400; a missing value is skipped; a series without values keeps the marker.
TEST_F(Graphs, OwnRangesOfTheShownBlock) {
    Set(3, 5, {400, 400, 400, 400});
    nelb::HistoryBindChart(*session);
    Pick({2, 3, 9, 11});
    tools::chartTop = 10;
    tools::chartBottom = 281;
    shell::GraphPicture p{session->chart};
    shell::GraphComputeRanges(p);
    const std::array<std::array<float, 3>, 4> expected = {
        {{0, 0, 27.1F}, {400, 400, 271.0F / 400}, {2, 4, 135.5F}, {-1, -1, 0}}};
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_FLOAT_EQ(p.ranges[s].min, expected[s][0]) << s;
        EXPECT_FLOAT_EQ(p.ranges[s].max, expected[s][1]) << s;
        EXPECT_FLOAT_EQ(p.ranges[s].scale, expected[s][2]) << s;
    }
    EXPECT_FLOAT_EQ(p.ranges[3].min, -1);
    EXPECT_FLOAT_EQ(p.ranges[3].max, -1);
}

// Picks: the price (all 0), the type-1 price (out in turn 2), the profit (below 0), the type-3
// price (never a value). Plot from x 25 (the start-up's) to 489, step 464 / 3 = 154: x = 25, 179,
// 333, 487.
TEST_F(Graphs, OneWindowGraphOnEachSeriesOwnScale) {
    Pick({2, 9, 6, 11});
    ShowDynamics();
    EXPECT_TRUE(ui::WindowIsOpen(nelb::WIN_GRAPH_COVER));
    EXPECT_EQ(tools::chartTop, 10);
    EXPECT_EQ(tools::chartBottom, 281);
    EXPECT_EQ(session->chart.chartTurnStep, 154);
    // Price, all 0: M = 10, scale 27.1, every point at the top: y = 10 + 0.
    EXPECT_EQ(Pixel(100, 10), 10);
    // Type-1 price 2..4, scale 271 / 2 = 135.5: y = 10 + floor((4 - v) x 135.5) = 281, -, 145, 10;
    // only turns 3 and 4 are joined.
    EXPECT_FALSE(AnyOf(12, 27, 11, 330, 279));
    EXPECT_EQ(Pixel(333, 145), 12);
    EXPECT_EQ(Pixel(487, 11), 12);
    // Profit -50..50, from the bottom: y = 281 - floor((v + 50) x 2.71) = 281, 146, 10, 146.
    EXPECT_EQ(Pixel(179, 146), 1);
    EXPECT_EQ(Pixel(333, 10), 1);
    EXPECT_EQ(Pixel(360, 121), 12);  // the type-1 price on its way from 145 to 10
    // The type-3 price: no line and no legend entry.
    EXPECT_FALSE(AnyOf(13, 0, 0, 639, 349));
}

TEST_F(Graphs, OneWindowGraphAxesGridLabelsAndLegend) {
    Pick({2, 9, 6, 11});
    ShowDynamics();
    EXPECT_EQ(Pixel(24, 150), 1);   // the y axis at 25, 3 pixels wide
    EXPECT_EQ(Pixel(300, 282), 1);  // the x axis to 494
    EXPECT_EQ(Pixel(493, 281), 1);
    // Grid in colour 0x39: rows every 271 / 10 = 27 pixels, columns every 464 / 10 = 46 from 26.
    EXPECT_EQ(Pixel(300, 254), 9);
    EXPECT_EQ(Pixel(72, 100), 9);
    EXPECT_NE(Pixel(71, 100), 9);
    // Turn numbers 1 to 4 under the points; "N партии" from x 500.
    for (int x : {25, 179, 333, 487}) EXPECT_TRUE(AnyOf(4, x, 286, x + 7, 293)) << x;
    EXPECT_TRUE(AnyOf(1, 500, 286, 505, 293));
    // Legend rows 12 apart from y 10; each series 6 + 12 + 12 + 17 = 47: samples at 10, 57, 104
    // from x 520 to 570, the caption at 470, "min=" at 530 and the value at 570.
    EXPECT_EQ(Pixel(545, 10), 10);
    EXPECT_EQ(Pixel(545, 57), 12);
    EXPECT_EQ(Pixel(545, 104), 1);
    EXPECT_NE(Pixel(515, 10), 10);
    EXPECT_TRUE(AnyOf(10, 478, 16, 485, 23));  // " цена продукции"
    EXPECT_TRUE(AnyOf(12, 530, 75, 537, 82));
    EXPECT_TRUE(AnyOf(12, 570, 75, 577, 82));
    EXPECT_TRUE(AnyOf(1, 100, 319, 260, 326));  // "Динамика деловой игры" at 349 - 30
    EXPECT_TRUE(AnyOf(4, 370, 319, 377, 326));  // the block number
    EXPECT_TRUE(AnyOf(5, 100, 334, 380, 341));  // "( Для выхода ... )" at 349 - 15
}

TEST_F(Graphs, OneWindowGraphIsDrawnBehindAndShownThenTheScreenComesBack) {
    Pick({9});
    Script({K(SPACE)});
    nelb::HistoryDrawDynamics(*session);
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_GRAPH_COVER));
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(RowOf(pctest::TextScreenNow(), 5, 0, 26), "the screen under the graph");
}

// Five picks on the common scale: type-1 price 2..4, profit -50..50, price 0, type-3 price none,
// offer 100..200: from -50 to 200, scale 271 / 250 = 1.084, y = 281 - floor((v + 50) x 1.084).
// Plot from x 70 to 489, step 419 / 3 = 139: x = 70, 209, 348, 487.
TEST_F(Graphs, BlockGraphOnTheCommonScale) {
    Pick({9, 6, 2, 11, 1});
    ShowBlockGraph();
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(session->chart.chartTurnStep, 139);
    // Type-1 price: 225, -, 224, 223; joined only from turn 3.
    EXPECT_FALSE(AnyOf(10, 72, 200, 345, 250));
    EXPECT_EQ(Pixel(420, 224), 10);
    // Profit: 281, 227, 173, 227; the price along 227 over it; the offer 119, 10, 65, 97.
    EXPECT_EQ(Pixel(348, 173), 12);
    EXPECT_EQ(Pixel(278, 227), 1);
    EXPECT_EQ(Pixel(209, 10), 8);
    EXPECT_EQ(Pixel(348, 65), 8);
    EXPECT_EQ(Pixel(69, 150), 1);               // the y axis at 70
    EXPECT_TRUE(AnyOf(1, 500, 286, 505, 293));  // "N партии" from x 500
    EXPECT_TRUE(AnyOf(4, 24, 281, 63, 288));    // "   -50.0" beside the x axis
    EXPECT_TRUE(AnyOf(4, 24, 11, 63, 18));      // "   200.0" at 281 - 10 x 27
    // The legend: each series 3 + 8 + 8 + 12 = 31 from y 10, the type-3 price left out.
    EXPECT_EQ(Pixel(545, 10), 10);
    EXPECT_EQ(Pixel(545, 41), 12);
    EXPECT_EQ(Pixel(545, 72), 1);
    EXPECT_EQ(Pixel(545, 103), 8);
    EXPECT_TRUE(AnyOf(8, 570, 111, 577, 118));  // min= at 103 + 3 + 8
}

TEST_F(Graphs, AfterABlockGraphTheLineGraphStartsAt70) {
    Pick({9});
    ShowBlockGraph();
    ShowDynamics();
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(session->chart.chartTurnStep, (489 - 70) / 3);
    EXPECT_EQ(Pixel(70, 150), 1);
}

std::vector<tools::ChartTraceCall> traced;
void Record(const tools::ChartTraceCall& call) {
    tools::ChartTraceCall c = call;
    c.text = nullptr;
    traced.push_back(c);
}

// The views' drawings one by one: the calls of a kind after each screen clear.
std::vector<std::vector<std::array<int, 8>>> Drawings(tools::ChartTraceKind kind) {
    std::vector<std::vector<std::array<int, 8>>> drawings;
    for (const tools::ChartTraceCall& c : traced) {
        if (c.kind == tools::ChartTraceKind::Clear) drawings.emplace_back();
        if (c.kind == kind && !drawings.empty()) drawings.back().push_back(c.args);
    }
    return drawings;
}

// Five slots in the views: plot bottom 349 - 72 = 277, plot height 277 - 10 - 125 = 142, common
// scale 142 / 250 = 0.568. The offer in slot 4 (edge 56, fill 7) lies on the plane 100 pixels up:
// y = 177 - floor((v + 50) x 0.568) = 92, 35, 64, 81.
TEST_F(Graphs, FiveSeriesThroughBothViewsWithTheFifthSlotsColours) {
    Pick({9, 6, 2, 11, 1});
    traced.clear();
    session->chart.trace = Record;
    // Bars; Up rotates; Left back to the graph; Left to the lines; Esc leaves.
    Script({K(RIGHT), K(UP), K(LEFT), K(LEFT), K(ESC)});
    nelb::HistoryDrawBlockGraph(*session);
    session->chart.trace = nullptr;
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(session->chart.chartNextView, tools::CHART_VIEW_LEAVE);

    const auto bars = Drawings(tools::ChartTraceKind::Box);
    ASSERT_EQ(bars.size(), 3U);  // bars, bars rotated, lines
    auto boxesOf = [](const std::vector<std::array<int, 8>>& drawing, int edge) {
        std::vector<std::array<int, 8>> found;
        for (const auto& b : drawing) {
            if (b[6] == edge) found.push_back(b);
        }
        return found;
    };
    // Bars 294 / 5 = 58 apart, 40 wide, from x 70 + 25 x 4.
    const auto fifth = boxesOf(bars[0], 56);
    ASSERT_EQ(fifth.size(), 4U);
    EXPECT_EQ(fifth[0], (std::array<int, 8>{170, 177, 210, 92, 10, 10, 56, 7}));
    EXPECT_EQ(fifth[1][3], 35);
    EXPECT_EQ(fifth[3][0], 170 + 3 * 58);
    EXPECT_TRUE(boxesOf(bars[0], 5).empty());  // slot 3 holds no value
    // Up: the offer comes to the front with its colours: y = 277 - ... = 192.
    const auto front = boxesOf(bars[1], 56);
    ASSERT_EQ(front.size(), 4U);
    EXPECT_EQ(front[0], (std::array<int, 8>{70, 277, 110, 192, 10, 10, 56, 7}));
    // The line view after leaving: the slots as picked again, ribbons 294 / 4 = 73 apart.
    const auto ribbons = Drawings(tools::ChartTraceKind::Ribbon);
    ASSERT_EQ(ribbons.size(), 3U);
    ASSERT_FALSE(ribbons[2].empty());
    EXPECT_EQ(ribbons[2][0], (std::array<int, 8>{170, 92, 243, 35, 20, 20, 56, 7}));
    EXPECT_EQ(session->chart.ChartSlotTable.indicator[0], 9);
    EXPECT_EQ(session->chart.ChartSlotTable.indicator[4], 1);
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_GRAPH_COVER));
    EXPECT_EQ(RowOf(pctest::TextScreenNow(), 5, 0, 26), "the screen under the graph");
}

TEST_F(Graphs, AlternateDisplayKeepsTenGridColumns) {
    Graphics(pc::AdapterKind::Alt);
    Pick({9});
    ShowDynamics();
    EXPECT_EQ(tools::chartBottom, 479 - 68 - 100);
    EXPECT_EQ(Pixel(72, 100), 9);   // ten columns, 46 apart
    EXPECT_EQ(Pixel(300, 281), 9);  // a grid row, 301 / 10 = 30 apart, doubled one lower
    EXPECT_EQ(Pixel(300, 282), 9);
    EXPECT_NE(Pixel(300, 283), 9);
}

TEST_F(Graphs, PicturesAsExpected) {
    Pick({2, 9, 6, 11});
    ShowDynamics();
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/line_graph_vga350.png");
    Pick({9, 6, 2, 11, 1});
    ShowBlockGraph();
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/block_graph_vga350.png");
}

}  // namespace
}  // namespace nelbtest
