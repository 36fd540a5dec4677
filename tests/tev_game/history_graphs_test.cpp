// F6 and F7 from the history table over a small history worked out by hand. VGA: layout 639 x 349,
// plot top 10, bottom 349 - 68 = 281, height 271; right 489, left 25 (70 on the common scale).
//
// Block 1 in play, turns 1 .. 3 in slots 0 .. 2; slot 3 holds 999 in every row and must not be read.
//   row 1 (orders taken):   2,   2,   2   flat: below 0.001, scale 271 / 2 = 135.5
//   row 3 (contribution):   0, 271, 100   scale 271 / 271 = 1
//   row 4 (income):       -20,   0,  20   negative (set by hand): scale 271 / 40 = 6.775
//   row 7 (debt):           0,   0,   0   M = 10: scale 27.1
// Three points at steps of (489 - 25) / (3 - 1) = 232: x = 25, 257, 489, the last turn at the
// right end. Row 3 at y = 281 - v: 281, 10, 181; row 4 at 281 - floor((v + 20) x 6.775): 281, 146, 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart.h"
#include "chart_trace.h"
#include "expected_png.h"
#include "font.h"
#include "game_fixture.h"
#include "graph_numbered.h"
#include "graph_pixels.h"
#include "graphics.h"
#include "screen.h"
#include "tev/game.h"
#include "tev/history_binding.h"
#include "tev/profile.h"
#include "tev/screens.h"
#include "tev/windows.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace tevtest {
namespace {

using pctest::AnyOf;
using pctest::Pixel;

using KeyList = std::vector<pctest::ScriptItem>;

const pctest::ScriptItem ESC = K(kw::ESC), LEFT = K(kw::LEFT), RIGHT = K(kw::RIGHT), DOWN = K(kw::DOWN),
                         SPACE = K(kw::SPACE), ENTER = K(kw::ENTER), F6 = K(kw::F(6)), F7 = K(kw::F(7));

// From the picker's first row (row 1; Space picks and moves on): rows 3 and 4, then Enter.
const KeyList PICK_3_4 = {DOWN, DOWN, SPACE, SPACE, ENTER};

class HistoryGraphTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
        pc::GraphicsResetForTest();
        tev::GameStartGraphics(*session);
        tools::VideoSetTextMode();
        tools::FontLoadCyrillic();
        ui::ScrInitVideo();
        tev::TevModelState& m = session->model;
        const std::vector<std::vector<float>> rows = {{1, -1, 1},   {2, 2, 2}, {0, 0, 0}, {0, 271, 100},
                                                      {-20, 0, 20}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        for (int r = 0; r < tev::HISTORY_ROWS; ++r) {
            for (int t = 0; t < 3; ++t)
                m.history.At(r, t) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)];
            m.history.At(r, 3) = 999;
        }
        m.turnIndex = 3;
        m.turnsInBlock = 3;
        m.blockTable[2] = 3;
    }
    // The table, F6 or F7 with the picks, then the keys; the run ends at the last key wait.
    void Graph(pctest::ScriptItem key, const KeyList& picks, const KeyList& after = {}) {
        KeyList keys = {key};
        keys.insert(keys.end(), picks.begin(), picks.end());
        keys.insert(keys.end(), after.begin(), after.end());
        Script(keys);
        EXPECT_THROW(tev::HistoryShowTable(*session), pctest::ScriptEnded);
    }
};

struct RangeCase {
    const char* name;
    std::vector<int16_t> rows;
    bool common;
    std::vector<shell::GraphRange> ranges;
    shell::GraphCommon commonRange;  // when common
};

TEST_F(HistoryGraphTest, RangesOverTheBlocksTurnsOnly) {
    const std::vector<RangeCase> cases = {
        {"flat: the maximum divides", {1}, false, {{2, 2, 135.5f}}, {}},
        {"all zero: 10 divides", {7}, false, {{0, 0, 27.1f}}, {}},
        {"negative", {4}, false, {{-20, 20, 6.775f}}, {}},
        {"rising", {3}, false, {{0, 271, 1}}, {}},
        {"common -20 .. 271",
         {3, 4},
         true,
         {{0, 271, 271.0f / 291}, {-20, 20, 271.0f / 291}},
         {-20, 271, 271.0f / 291}},
        {"common 0 .. 2", {7, 1}, true, {{0, 0, 135.5f}, {2, 2, 135.5f}}, {0, 2, 135.5f}},
    };
    tev::HistoryBind(*session);
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        tools::ChartSlots& slots = session->historyChart.ChartSlotTable;
        slots = {};
        slots.count = static_cast<int16_t>(c.rows.size());
        for (std::size_t s = 0; s < c.rows.size(); ++s) slots.indicator[s] = c.rows[s];
        shell::GraphPicture p{.chart = session->historyChart, .block = tev::HistoryViewedBlock(*session)};
        shell::GraphComputeBlockRanges(p, tev::kGraphStyle, c.common);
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
}

// F6: each line on its own scale, no value labels, the note instead of the view keys.
TEST_F(HistoryGraphTest, OwnScales) {
    Graph(F6, PICK_3_4);
    EXPECT_EQ(session->commonScaleFlag, 0);
    const tools::ChartSlots& slots = session->historyChart.ChartSlotTable;
    ASSERT_EQ(slots.count, 2);
    EXPECT_EQ(slots.indicator[0], 3);
    EXPECT_EQ(slots.indicator[1], 4);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(session->historyChart.chartTurnStep, 232);
    EXPECT_EQ(Pixel(257, 10), 10);
    EXPECT_EQ(Pixel(489, 181), 10);
    EXPECT_EQ(Pixel(257, 146), 12);
    EXPECT_EQ(Pixel(489, 10), 12);
    EXPECT_EQ(Pixel(25, 281), 12);
    EXPECT_EQ(Pixel(72, 100), 9);               // grid columns every 46 from 25 + 46 + 1
    EXPECT_FALSE(AnyOf(4, 0, 0, 20, 280));      // no value labels
    EXPECT_TRUE(AnyOf(4, 25, 286, 32, 293));    // "1" under the first point
    EXPECT_TRUE(AnyOf(4, 489, 286, 496, 293));  // "3" under the last
    EXPECT_FALSE(AnyOf(15, 5, 330, 25, 334));   // no key caps
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/own_scale_vga350.png");
}

// F7: one scale -20 .. 271 (271 / 291 a unit) from x 70, step (489 - 70) / 2 = 209: row 3's 0 at
// 281 - floor(20 x 271 / 291) = 263, its 271 at 10; row 4's -20 at 281, its 20 at
// 281 - floor(40 x 271 / 291) = 244. Labels at x 0, the view keys.
TEST_F(HistoryGraphTest, CommonScale) {
    Graph(F7, PICK_3_4);
    EXPECT_EQ(session->commonScaleFlag, 1);
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(session->historyChart.chartTurnStep, 209);
    EXPECT_EQ(Pixel(70, 263), 10);
    EXPECT_EQ(Pixel(279, 10), 10);
    EXPECT_EQ(Pixel(70, 281), 12);
    EXPECT_EQ(Pixel(488, 244), 12);
    EXPECT_TRUE(AnyOf(4, 0, 281, 69, 288));  // "   -20.0"
    EXPECT_TRUE(AnyOf(4, 0, 11, 69, 18));    // "   271.0" at 281 - 10 x 27
    EXPECT_EQ(Pixel(5, 332), 15);            // a key cap's top edge at 349 - 17
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/common_scale_vga350.png");
}

std::vector<tools::ChartTraceKind> traced;
void Record(const tools::ChartTraceCall& call) {
    if (call.kind == tools::ChartTraceKind::Clear || call.kind == tools::ChartTraceKind::Box ||
        call.kind == tools::ChartTraceKind::Ribbon) {
        if (traced.empty() || traced.back() != call.kind) traced.push_back(call.kind);
    }
}

// From the common-scale graph Right opens the bars, Left there the graph again, Left the lines,
// Esc leaves them and the graph; the table comes back as it was. On the per-line graph an arrow
// key only leaves.
TEST_F(HistoryGraphTest, ViewsFromTheCommonScaleOnly) {
    traced.clear();
    session->historyChart.trace = Record;
    Graph(F7, PICK_3_4, {RIGHT, LEFT, LEFT, ESC, F6, SPACE, ENTER, RIGHT});
    session->historyChart.trace = nullptr;
    using K = tools::ChartTraceKind;
    EXPECT_EQ(traced, (std::vector<K>{K::Clear, K::Box, K::Clear, K::Ribbon}));
    const auto& w = frontEnd->waits;
    ASSERT_GE(w.size(), 2u);
    // The table before F7, after the graph and its views, and after the F6 graph: the same text.
    const Screen& before = w.front();
    const Screen& last = w.back();
    for (int y = 0; y < 24; ++y) EXPECT_EQ(RowOf(last, y), RowOf(before, y)) << y;
    EXPECT_TRUE(ui::WindowIsOpen(tev::WIN_HISTORY));
}

}  // namespace
}  // namespace tevtest
