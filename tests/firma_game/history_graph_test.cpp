// The history graphs in the game's own plot area, worked out by hand on a small block: VGA, layout
// 639 x 349, top 10, bottom 349 - 68 = 281, height 271.
//
// Block 1 with three turns, slots 0 .. 3:
//   row 12 (profit):     0, -30, 60, 15
//   row 13 (cash):     100, 100, 100, 100   flat: the maximum divides, 271 / 100
//   row 5 (innovation):  0,   0,  0,  0     all zero: 10 divides, 271 / 10
// A scale per line (F6): profit 271 / 90 = 3.0111; left 25, x step 464 / 3 = 154, points at
// x 25, 179, 333, 487; profit y = 281 - floor((v + 30) x 3.0111) = 191, 281, 10, 146; cash and
// innovation along the bottom.
// One scale (F7) over profit and cash: -30 .. 100, 271 / 130 = 2.0846; left 70, x step 419 / 3 =
// 139, points at x 70, 209, 348, 487; profit y = 219, 281, 94, 188; labels -30 + 13 i at 281 - 27 i.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart.h"
#include "chart_trace.h"
#include "expected_png.h"
#include "firma/game.h"
#include "firma/history.h"
#include "firma/windows.h"
#include "game_fixture.h"
#include "graph_picture.h"
#include "graph_pixels.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "keyboard.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace firmatest {
namespace {

using pctest::AnyOf;
using pctest::Cell;
using pctest::Pixel;

namespace kw = pc::keyword;

constexpr int PROFIT = 12, CASH = 13, INNOVATION = 5;

class FirmaHistoryGraphTest : public FirmaTest {
protected:
    void SetUp() override { Start(pc::AdapterKind::Vga); }
    void TearDown() override {
        tools::altDisplay = 0;
        pctest::GraphicsPowerOn();
    }
    // The game's start-up graphics on an adapter, back in text mode, the small block in play.
    void Start(pc::AdapterKind kind) {
        FirmaTest::SetUp();
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        firma::GameStartGraphics(session);
        tools::VideoSetTextMode();
        Block(3, {{PROFIT, {0, -30, 60, 15}}, {CASH, {100, 100, 100, 100}}, {INNOVATION, {0, 0, 0, 0}}});
    }
    struct Row {
        int row;
        std::vector<float> values;  // slots 0 .. n of the block
    };
    // Block 1 with n turns and these rows.
    void Block(int n, const std::vector<Row>& rows) {
        session.model.turnSlots = shell::BlockSlots{firma::TURN_SLOTS};
        shell::BlockSlotsOpen(session.model.turnSlots, 1);
        for (int t = 0; t < n; ++t) shell::BlockSlotsAdvance(session.model.turnSlots, 1);
        for (const Row& r : rows) {
            for (std::size_t j = 0; j < r.values.size(); ++j) {
                session.model.history[static_cast<std::size_t>(r.row)][j] = r.values[j];
            }
        }
        session.viewedBlock = 1;
    }
    void Pick(std::vector<int16_t> rows) {
        tools::ChartSlots& slots = session.historyChart.ChartSlotTable;
        slots = {};
        slots.count = static_cast<int16_t>(rows.size());
        for (std::size_t s = 0; s < rows.size(); ++s) slots.indicator[s] = rows[s];
    }
    // Back from a graph left waiting for its key.
    static void Leave() {
        if (!pc::GraphicsShown()) return;
        tools::VideoSetTextMode();
        if (ui::WindowIsOpen(firma::WIN_GRAPH)) ui::WinClose(firma::WIN_GRAPH);
    }
    // The graph drawn and left waiting for its key.
    void Draw(int16_t kind) {
        Leave();
        Script({});
        EXPECT_THROW(firma::HistoryDrawGraph(session, kind), pctest::ScriptEnded);
    }
    static std::string Glyph(const char* text) {
        pc::cleardevice();
        shell::GraphText(300, 100, 4, text);
        return Cell(300, 100);
    }
};

TEST_F(FirmaHistoryGraphTest, ScalePerLine) {
    Pick({PROFIT, CASH, INNOVATION});
    Draw(0);
    EXPECT_EQ(tools::chartBottom, 281);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(session.historyChart.chartTurnStep, 154);
    EXPECT_EQ(Pixel(25, 191), 10);
    EXPECT_EQ(Pixel(102, 236), 10);  // halfway to (179, 281)
    EXPECT_EQ(Pixel(487, 146), 10);
    EXPECT_TRUE(AnyOf(10, 333, 9, 333, 12));
    EXPECT_EQ(Pixel(256, 281), 1);  // innovation over cash along the bottom
    EXPECT_EQ(Pixel(256, 280), 1);
    // The turn numbers 0 .. 3 under the points in the first line's colour.
    for (int x : {25, 179, 333, 487}) EXPECT_TRUE(AnyOf(10, x, 286, x + 7, 293)) << x;
    EXPECT_FALSE(AnyOf(4, 0, 286, 639, 293));
    // The legend: rows 12 apart from 10, each indicator 6 + 12 + 12 + 17 = 47: samples at 10, 57
    // and 104 from 500 to 550; the caption at 456; no x caption.
    EXPECT_EQ(Pixel(525, 10), 10);
    EXPECT_EQ(Pixel(525, 57), 12);
    EXPECT_EQ(Pixel(525, 104), 1);
    const std::string caption = Cell(464, 16);  // " прибыль": its first letter
    EXPECT_FALSE(AnyOf(1, 500, 291, 580, 298));
    EXPECT_TRUE(AnyOf(1, 100, 319, 260, 326));  // "Динамика деловой игры" at 349 - 30
    EXPECT_TRUE(AnyOf(4, 370, 319, 377, 326));  // the block number
    EXPECT_TRUE(AnyOf(1, 100, 334, 380, 341));  // "( Для выхода нажмите любую клавишу )" at 349 - 15
    EXPECT_NE(Pixel(5, 332), 15);  // no key caps
    EXPECT_EQ(caption, Glyph("\xAF"));
}

TEST_F(FirmaHistoryGraphTest, OneScale) {
    Pick({PROFIT, CASH});
    Draw(1);
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(session.historyChart.chartTurnStep, 139);
    EXPECT_EQ(Pixel(70, 219), 10);
    EXPECT_EQ(Pixel(209, 281), 10);
    EXPECT_EQ(Pixel(348, 94), 10);
    EXPECT_EQ(Pixel(487, 188), 10);
    EXPECT_TRUE(AnyOf(12, 280, 9, 280, 12));  // cash at the top
    // The value labels "%8.1f" at x 0: "   -30.0" beside the x axis, "   100.0" at 281 - 270.
    const std::string minus = Cell(24, 281), one = Cell(24, 11);
    EXPECT_TRUE(AnyOf(4, 48, 281, 55, 288));
    EXPECT_EQ(Pixel(5, 332), 15);  // the view keys' caps
    EXPECT_EQ(minus, Glyph("-"));
    EXPECT_EQ(one, Glyph("1"));
}

// The alternate display: layout 479, bottom 479 - 100 - 68 = 311 (height 301), the alternate colours,
// axes in 9, the title at 479 - 100 - 30; the third pick draws the graph at once. Profit on its own
// scale 301 / 90: y = 311 - floor(30 x 3.3444) = 211 at x 25, 311 - floor(45 x 3.3444) = 161 at 487.
TEST_F(FirmaHistoryGraphTest, AlternateDisplay) {
    TearDown();
    Start(pc::AdapterKind::Alt);
    EXPECT_EQ(session.seriesColors, firma::SERIES_COLORS_ALT);
    // The picker starts on row 0: rows 0 .. 2 as the small block's.
    Block(3, {{0, {0, -30, 60, 15}}, {1, {100, 100, 100, 100}}, {2, {0, 0, 0, 0}}});
    Script({K(kw::F(6)), K(' '), K(' '), K(' ')});
    EXPECT_THROW(firma::HistoryShowTable(session), pctest::ScriptEnded);
    EXPECT_TRUE(pc::GraphicsShown());
    EXPECT_EQ(session.historyChart.ChartSlotTable.count, 3);
    EXPECT_EQ(tools::chartBottom, 311);
    EXPECT_EQ(Pixel(300, 311), 1);  // the third line, all zero, over the x axis
    EXPECT_EQ(Pixel(492, 311), 9);  // the x axis beyond the lines
    EXPECT_EQ(Pixel(25, 211), 5);
    EXPECT_EQ(Pixel(487, 161), 5);
    EXPECT_EQ(Pixel(525, 10), 5);
    EXPECT_EQ(Pixel(525, 99), 4);  // 10 + 12 + 24 + 24 + 29
    EXPECT_TRUE(AnyOf(1, 100, 349, 260, 356));
}

// CGA: the driver's 199 rows, bottom 131; no views on either kind, any key leaves.
TEST_F(FirmaHistoryGraphTest, CgaHasNoViews) {
    TearDown();
    Start(pc::AdapterKind::Cga);
    Pick({PROFIT});
    Script({K('x')});
    firma::HistoryDrawGraph(session, 1);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(tools::chartBottom, 131);
    EXPECT_FALSE(pc::GraphicsShown());
}

// A scale per line ends on any key; one scale only on Esc.
TEST_F(FirmaHistoryGraphTest, WhichKeysEndTheGraph) {
    Pick({PROFIT});
    for (uint16_t key : {uint16_t{'x'}, kw::ESC, kw::ENTER, kw::UP, kw::F(1)}) {
        SCOPED_TRACE(key);
        Script({K(key)});
        firma::HistoryDrawGraph(session, 0);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_FALSE(pc::GraphicsShown());
        EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_GRAPH));
    }
    Script({K('x'), K(kw::ENTER), K(kw::UP), K(kw::F(1)), K(kw::F(10))});
    EXPECT_THROW(firma::HistoryDrawGraph(session, 1), pctest::ScriptEnded);
    EXPECT_TRUE(pc::GraphicsShown());
    Leave();
    Script({K('x'), K(kw::ESC)});
    firma::HistoryDrawGraph(session, 1);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(session.commonScaleFlag, 1);
}

std::vector<tools::ChartTraceKind> viewKinds;
void RecordView(const tools::ChartTraceCall& call) {
    if (call.kind == tools::ChartTraceKind::Clear) viewKinds.push_back(call.kind);
    if ((call.kind == tools::ChartTraceKind::Box || call.kind == tools::ChartTraceKind::Ribbon) &&
        !viewKinds.empty() && viewKinds.back() == tools::ChartTraceKind::Clear) {
        viewKinds.back() = call.kind;
    }
}

// From the graph on one scale: Right to the bars, Right to the lines, Right back to the graph; Left
// to the lines, Left to the bars, Left back; Esc leaves. At each key the graph's first point (profit
// at (70, 219)) or the view's y axis over it.
TEST_F(FirmaHistoryGraphTest, ThroughBothViewsAndBack) {
    Pick({PROFIT, CASH});
    viewKinds.clear();
    session.historyChart.trace = RecordView;
    Script({K(kw::RIGHT), K(kw::RIGHT), K(kw::RIGHT), K(kw::LEFT), K(kw::LEFT), K(kw::LEFT), K(kw::ESC)});
    std::vector<int> atKeys;
    frontEnd->onWait = [&atKeys](std::size_t) { atKeys.push_back(Pixel(70, 219)); };
    firma::HistoryDrawGraph(session, 1);
    session.historyChart.trace = nullptr;
    EXPECT_TRUE(frontEnd->Finished());
    using TK = tools::ChartTraceKind;
    EXPECT_EQ(viewKinds, (std::vector<TK>{TK::Box, TK::Ribbon, TK::Ribbon, TK::Box}));
    EXPECT_EQ(atKeys, (std::vector<int>{10, 1, 1, 10, 1, 1, 10}));
    EXPECT_EQ(session.historyChart.chartNextView, tools::CHART_VIEW_LEAVE);
    EXPECT_FALSE(pc::GraphicsShown());
}

// The views read the block's turns 1 .. n over the game's bottom: 300 with two slots, 296 with one.
TEST_F(FirmaHistoryGraphTest, ViewsBottomBySlots) {
    for (const auto& [rows, bottom] :
         {std::pair{std::vector<int16_t>{PROFIT, CASH}, 300}, std::pair{std::vector<int16_t>{PROFIT}, 296}}) {
        Leave();
        Pick(rows);
        Script({K(kw::RIGHT)});
        EXPECT_THROW(firma::HistoryDrawGraph(session, 1), pctest::ScriptEnded);
        EXPECT_EQ(tools::chartBottom, bottom);
        EXPECT_EQ(session.historyChart.chartFirstColumn, 1);
        EXPECT_EQ(session.historyChart.chartTurnCount, 3);
    }
}

struct LabelCase {
    int n;
    std::vector<int> labelled, bare;  // points with and without a number
};

// Label step 1 up to 10 turns, n / 10 beyond, n / 8 beyond 100, n / 6 beyond 200; x step 464 / n.
TEST_F(FirmaHistoryGraphTest, LabelSteps) {
    const std::vector<LabelCase> cases = {
        {11, {1, 5, 11}, {}},        // step 1, x step 42
        {120, {15, 120}, {7}},       // step 15, x step 3
        {250, {41, 246}, {20, 60}},  // step 41, x step 1
    };
    Pick({PROFIT});
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.n);
        Block(c.n, {{PROFIT, std::vector<float>(static_cast<std::size_t>(c.n) + 1, 5.0f)}});
        Draw(0);
        const int step = 464 / c.n;
        for (int j : c.labelled) EXPECT_TRUE(AnyOf(10, 25 + j * step, 286, 25 + j * step + 7, 293)) << j;
        for (int j : c.bare) EXPECT_FALSE(AnyOf(10, 25 + j * step, 286, 25 + j * step + 7, 293)) << j;
    }
}

TEST_F(FirmaHistoryGraphTest, LineGraphAndBarViewMatchTheExpectedPictures) {
    Pick({PROFIT, CASH, INNOVATION});
    Draw(0);
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/history_lines_vga350.png");
    Leave();
    Pick({PROFIT, CASH});
    Script({K(kw::RIGHT)});
    EXPECT_THROW(firma::HistoryDrawGraph(session, 1), pctest::ScriptEnded);
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/history_bars_vga350.png");
}

}  // namespace
}  // namespace firmatest
