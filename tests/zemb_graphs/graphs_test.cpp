// The indicator and subject graphs of a small history, their scales and point positions worked
// out by hand. VGA 640x350: plot top 10, bottom 349 - 68 = 281, height 271.
//
// Block 1: opening state in slot 0, turns in slots 1 to 3 (block table -1, 3), picked rows:
//   A (row 38): 0, 271, 100     own range 0..271, scale 271 / 271 = 1
//   B (row 12): 50, 50, 50      flat: scale 271 / 50 = 5.42
//   C (row 14): 0, 0, 0         all 0: scale 271 / 10 = 27.1
//   D (row 34): 10, 20, 30      scale 271 / 20 = 13.55
// Common range 0..271, scale 1. Scale per line: x = 25, 257, 489 (step 464 / 2); common scale:
// x = 70, 257, 444 (step 374 / 2, the frame's right edge 444).
#include "zemb/graphs/graphs.h"

#include <gtest/gtest.h>

#include <array>

#include "chart.h"
#include "graph_fixture.h"
#include "graphics.h"
#include "screen.h"
#include "video.h"
#include "window.h"
#include "zemb/profile.h"
#include "zemb/screens.h"

namespace {

using graphtest::GraphTest;
using graphtest::K;
using graphtest::Pixel;

constexpr int16_t ROW_A = 38, ROW_B = 12, ROW_C = 14, ROW_D = 34;
constexpr int COLOR_A = 10, COLOR_B = 12, COLOR_C = 1, COLOR_D = 13;

class IndicatorGraphTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        graphtest::FillThreeTurnBlock(session);
        const std::array<std::array<float, 3>, 4> values = {
            {{0, 271, 100}, {50, 50, 50}, {0, 0, 0}, {10, 20, 30}}};
        const std::array<int16_t, 4> rows = {ROW_A, ROW_B, ROW_C, ROW_D};
        for (std::size_t s = 0; s < 4; ++s) {
            auto& row = session.HistoryTable[static_cast<std::size_t>(rows[s])];
            row[0] = 999;  // the opening state
            for (std::size_t t = 0; t < 3; ++t) row[t + 1] = values[s][t];
            row[4] = 5000;  // past the block
        }
        session.dynamicsChart.ChartSlotTable.count = 4;
        session.dynamicsChart.ChartSlotTable.indicator = {ROW_A, ROW_B, ROW_C, ROW_D, 0};
        ui::ScrPutText(0, 5, "the screen under the graph", 0x1F);
    }
    // The graph as the history table calls it, left on screen while it waits for a key.
    void ShowAndWait(int16_t common) {
        EXPECT_THROW(zemb::GraphShowPicked(session, common, static_cast<int16_t>((489 - 25) / 2)),
                     pctest::ScriptEnded);
    }
};

TEST_F(IndicatorGraphTest, BlockSlotsOfEachBlock) {
    session.blockTable[3] = 7;  // block 2: opening state in slot 4, turns in 5 to 7
    session.blockTable[4] = 8;  // block 3: its opening state only
    struct Case {
        int block, first, lastIndex;
    };
    for (const Case c : {Case{1, 1, 2}, Case{2, 5, 2}, Case{3, 9, -1}, Case{0, 0, -1}, Case{500, 0, -1}}) {
        const zemb::GraphBlockSlots s = zemb::GraphBlockSlotsOf(session, c.block);
        EXPECT_EQ(s.first, c.first) << c.block;
        EXPECT_EQ(s.lastIndex, c.lastIndex) << c.block;
    }
}

// The dynamics chart's views show each block's turns 1 to n once, the slots the graph shows.
TEST_F(IndicatorGraphTest, TheViewsShowTheTurnsOfTheGraph) {
    session.blockTable[3] = 7;  // block 2: opening state in slot 4, turns in 5 to 7
    session.blockTable[4] = 9;  // block 3: opening state in slot 8, its turn in 9
    for (const int16_t block : {1, 2, 3}) {
        SCOPED_TRACE(block);
        const zemb::GraphBlockSlots slots = zemb::GraphBlockSlotsOf(session, block);
        const tools::ChartBlockSpan span =
            tools::ChartBlockRangeOf(zemb::kChartSpec.blockRule, session.blockTable, block);
        EXPECT_EQ(span.first, slots.first);
        EXPECT_EQ(span.count, slots.lastIndex + 1);
    }
    // Block 1 in the bar view: turns 1 to 3 in slots 1 to 3, never the opening state's slot 0.
    session.chosenBlock = 1;
    Script({K(pc::keyword::RIGHT), K(pc::keyword::RIGHT), K(pc::keyword::RIGHT), K(pc::keyword::ESC)});
    zemb::GraphShowPicked(session, 1, 187);
    EXPECT_EQ(session.dynamicsChart.chartFirstColumn, 1);
    EXPECT_EQ(session.dynamicsChart.chartTurnCount, 3);
}

TEST_F(IndicatorGraphTest, ScaleOfEachLine) {
    Script({});
    ShowAndWait(0);
    const std::array<std::array<float, 3>, 4> ranges = {
        {{0, 271, 1}, {50, 50, 271.0F / 50}, {0, 0, 27.1F}, {10, 30, 13.55F}}};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_FLOAT_EQ(session.graphSeries[s].min, ranges[s][0]) << s;
        EXPECT_FLOAT_EQ(session.graphSeries[s].max, ranges[s][1]) << s;
        EXPECT_FLOAT_EQ(session.graphSeries[s].scale, ranges[s][2]) << s;
    }
    // Slot 0 takes the first turn's value for the dynamics chart's first block.
    EXPECT_EQ(session.HistoryTable[ROW_A][0], 0.0F);
    EXPECT_EQ(session.HistoryTable[ROW_D][0], 10.0F);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(tools::chartBottom, 281);
}

TEST_F(IndicatorGraphTest, PointsOfEachLineOnItsOwnScale) {
    Script({});
    ShowAndWait(0);
    // A: y = 281 - (v - 0) x 1.
    EXPECT_EQ(Pixel(257, 10), COLOR_A);
    EXPECT_EQ(Pixel(489, 181), COLOR_A);
    // D: y = 281 - trunc((v - 10) x 13.55): 281, 146, 10.
    EXPECT_EQ(Pixel(257, 146), COLOR_D);
    EXPECT_EQ(Pixel(373, 78), COLOR_D);  // halfway to (489, 10)
    EXPECT_EQ(Pixel(489, 10), COLOR_D);
    // B and C lie on the x axis; C is drawn over B.
    EXPECT_EQ(Pixel(141, 281), COLOR_C);
    // Nothing beyond the last turn.
    EXPECT_NE(Pixel(493, 181), COLOR_A);
}

TEST_F(IndicatorGraphTest, PointsOnTheCommonScale) {
    Script({});
    ShowAndWait(1);
    EXPECT_FLOAT_EQ(session.graphCommon.min, 0);
    EXPECT_FLOAT_EQ(session.graphCommon.max, 271);
    for (std::size_t s = 0; s < 4; ++s) EXPECT_FLOAT_EQ(session.graphSeries[s].scale, 1.0F) << s;
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(tools::chartRight, 444);
    EXPECT_EQ(session.graphXStep, 187);  // the caller's 232 would run past the frame
    // A: 281, 10, 181; B: 231; C: 281; D: 271, 261, 251.
    EXPECT_EQ(Pixel(257, 10), COLOR_A);
    EXPECT_EQ(Pixel(444, 181), COLOR_A);
    EXPECT_EQ(Pixel(163, 231), COLOR_B);
    EXPECT_EQ(Pixel(350, 281), COLOR_C);
    EXPECT_EQ(Pixel(257, 261), COLOR_D);
    EXPECT_EQ(Pixel(444, 251), COLOR_D);
}

TEST_F(IndicatorGraphTest, CommonScaleMatchesTheExpectedPicture) {
    Script({});
    ShowAndWait(1);
    graphtest::ExpectShownAs("indicators_common_vga350.png");
}

TEST_F(IndicatorGraphTest, AnyKeyLeavesTheGraphAndBringsTheScreenBack) {
    Script({K(pc::keyword::SPACE)});
    zemb::GraphShowPicked(session, 0, 232);
    EXPECT_EQ(graphtest::RowNow(5, 0, 26), "the screen under the graph");
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_BACKDROP));
}

TEST_F(IndicatorGraphTest, EscLeavesTheCommonScaleGraph) {
    Script({K(pc::keyword::SPACE), K(pc::keyword::ESC)});  // the space does nothing here
    zemb::GraphShowPicked(session, 1, 232);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(graphtest::RowNow(5, 0, 26), "the screen under the graph");
}

TEST_F(IndicatorGraphTest, LeftThenEscInTheLineViewDrawsTheGraphAgainOnTheCommonScale) {
    Script({K(pc::keyword::LEFT), K(pc::keyword::ESC)});
    ShowAndWait(1);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(session.commonScaleFlag, 1);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.count, 4);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[0], ROW_A);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[3], ROW_D);
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(tools::chartRight, 444);
    EXPECT_EQ(Pixel(257, 10), COLOR_A);
    EXPECT_EQ(Pixel(444, 181), COLOR_A);
}

TEST_F(IndicatorGraphTest, ViewsFollowEachOtherUntilOneComesBack) {
    // Right: bar view; its Right: line view; its Right: back to the graph; Esc leaves it.
    Script({K(pc::keyword::RIGHT), K(pc::keyword::RIGHT), K(pc::keyword::RIGHT), K(pc::keyword::ESC)});
    zemb::GraphShowPicked(session, 1, 232);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(session.dynamicsChart.chartNextView, tools::CHART_VIEW_OWN);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_BACKDROP));
}

TEST_F(IndicatorGraphTest, NothingToDrawWithOneTurn) {
    session.blockTable[2] = 1;  // one turn in slot 1
    Script({});
    zemb::GraphShowPicked(session, 0, 464);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_BACKDROP));
    EXPECT_EQ(graphtest::RowNow(5, 0, 26), "the screen under the graph");
}

// Subject graph of good 2 in market 3 (rows 7, 22, 37 of the block market table), 3 turns:
//   demand 100, 200, 271; supply 50, 150, 250; sales 0, 100, 200
// common range 0..271, scale 1; x step 464 / 3 = 154: x = 25, 179, 333.
TEST_F(GraphTest, SubjectGraphPoints) {
    session.turnsPlayed = 3;
    const std::array<std::array<float, 3>, 3> values = {{{100, 200, 271}, {50, 150, 250}, {0, 100, 200}}};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t t = 0; t < 3; ++t)
            session.BlockMarketTable[i * 15 + 1 * 5 + 2][t + 1] = values[i][t];
        session.BlockMarketTable[i * 15 + 1 * 5 + 2][4] = 5000;  // past the turns played
    }
    Script({});
    EXPECT_THROW(zemb::ChartDrawSubject(session, 1, 2), pctest::ScriptEnded);
    EXPECT_FLOAT_EQ(session.graphCommon.min, 0);
    EXPECT_FLOAT_EQ(session.graphCommon.max, 271);
    EXPECT_EQ(session.graphXStep, 154);
    EXPECT_EQ(Pixel(179, 81), COLOR_A);  // demand
    EXPECT_EQ(Pixel(333, 10), COLOR_A);
    EXPECT_EQ(Pixel(333, 31), COLOR_B);   // supply
    EXPECT_EQ(Pixel(179, 181), COLOR_C);  // sales
    EXPECT_EQ(Pixel(333, 81), COLOR_C);
}

TEST_F(GraphTest, SubjectGraphLeavesOnAnyKey) {
    session.turnsPlayed = 2;
    Script({K(pc::keyword::ENTER)});
    ui::ScrPutText(0, 5, "the screen under the graph", 0x1F);
    zemb::ChartDrawSubject(session, 0, 0);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(graphtest::RowNow(5, 0, 26), "the screen under the graph");
}

}  // namespace

namespace {

TEST_F(IndicatorGraphTest, CgaShowsOnlyItsOwnGraph) {
    StartGraphics(pc::AdapterKind::Cga);
    session.dynamicsChart.chartNextView = tools::CHART_VIEW_LEAVE;
    Script({K(pc::keyword::LEFT)});
    zemb::GraphShowPicked(session, 1, 232);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(session.dynamicsChart.chartNextView, tools::CHART_VIEW_LEAVE);  // no view was opened
    EXPECT_EQ(tools::chartBottom, 199 - 68);
}

TEST_F(IndicatorGraphTest, AlternateDisplayTakesItsColoursAndTaller) {
    StartGraphics(pc::AdapterKind::Alt);
    ASSERT_EQ(tools::altDisplay, 1);
    Script({});
    ShowAndWait(0);
    EXPECT_EQ(pc::getmaxy(), 479);
    EXPECT_EQ(tools::chartBottom, 479 - 100 - 68);
    EXPECT_EQ(Pixel(257, 11), 5);  // A's top on a plot of 301 pixels, in the first alternate colour
}

}  // namespace
