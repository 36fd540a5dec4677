// The sales plan: the sheet at entry, the recomputation of a market after an entry, the cell
// moves, and the plan history's records, blocks and capacity.
#include "klint/model/plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "klint/model/plan_history.h"
#include "scripted_random.h"

namespace {

using namespace klint;

constexpr double C = 4;  // the cost value
constexpr int A = 0, B = 1, CC = 2;

PlanSheet StartSheet(int draw) {
    pctest::ScriptedRandom random{draw};
    PlanSheet sheet;
    PlanModeStart(sheet, random, C);
    return sheet;
}

// Every cell 20, C = 4; factor of the production cost 1 + (20 / 40)^0.2 = 1.870551.
// Bp = 50 (draw 0): А 0.2 sqrt 20 - 40 + 70 + 1 = 31.89 -> 31, cost 4 / 1.87 * 31 * 1.870551 =
// 124.04, profit 620 - 124.04 - 40 = 455.96; В 4.5 sqrt 20 - 10 + 50 + 0.6 = 60.72 -> 60, cost
// 240.07, profit 919.93; С 0.6 sqrt 20 - 2 + 40 + 2 = 42.68 -> 42, cost 168.05, profit 631.95.
// Bp = 55 (draw 32767: 50 + 32767 * 6 / 32768 = 55): В 65.72 -> 65.
TEST(PlanSheetTest, EntryValues) {
    const PlanSheet s = StartSheet(0);
    EXPECT_EQ(s.planBase, 50);
    for (int m = 0; m < PLAN_MARKETS; ++m) {
        EXPECT_EQ(s.price[m], 20);
        EXPECT_EQ(s.marketing[m], 20);
        EXPECT_EQ(s.technology[m], 20);
        EXPECT_EQ(s.effMarketing[m], 20);
        EXPECT_EQ(s.effTechnology[m], 20);
    }
    EXPECT_EQ(s.orders[A], 31);
    EXPECT_EQ(s.orders[B], 60);
    EXPECT_EQ(s.orders[CC], 42);
    EXPECT_NEAR(s.productionCost[A], 124.037, 0.01);
    EXPECT_NEAR(s.profit[A], 455.963, 0.01);
    EXPECT_NEAR(s.profit[B], 919.929, 0.01);
    EXPECT_NEAR(s.profit[CC], 631.951, 0.01);
    EXPECT_EQ(s.allOrders, 133);
    EXPECT_NEAR(s.allProfit, 2007.843, 0.02);
    EXPECT_EQ(StartSheet(32767).orders[B], 65);

    // The recomputation gives the same numbers from the entry's values.
    PlanSheet again = s;
    for (int m = 0; m < PLAN_MARKETS; ++m) PlanRecomputeMarket(again, m, C);
    EXPECT_EQ(again.orders, s.orders);
    EXPECT_EQ(again.profit, s.profit);
}

TEST(PlanSheetTest, RecomputeAfterAnEntry) {
    struct Case {
        const char* name;
        int cell;
        double value;
        double orders, cost, profit, effective;
    };
    const Case cases[] = {
        // А at price 100: 0.89 - 200 + 71 < 0: no orders, no cost, profit -(20 + 20).
        {"demand below 0", 0, 100, 0, 0, -40, 100},
        // Price А 15.5, not its whole part: 0.89 - 31 + 71 = 40.89 -> 40 (15 would give 41);
        // cost 4 / 1.87 * 40 * 1.870551 = 160.05, profit 620 - 160.05 - 40 = 419.95.
        {"whole part of x", 0, 15.5, 40, 160.047, 419.953, 15.5},
        // Marketing В 150: E = 570 / (1 + 150 e^-1.5) + 85 = 101.536; 4.5 sqrt 101.536 - 10 + 50.6 =
        // 85.94 -> 85; cost 4 / 1.87 * 85 * 1.870551 = 340.10, profit 1700 - 340.10 - 170 = 1189.90.
        {"marketing above 100", 4, 150, 85, 340.1, 1189.9, 101.536},
        // Technology С 200: E = 570 / (1 + 200 e^-2) + 85 = 105.309; 2.68 + 38 + 10.53 = 51.21 -> 51;
        // the cost from 200 as entered: 4 / 1.87 * 51 * (1 + (20 / 220)^0.2) = 176.62, profit
        // 1020 - 176.62 - 220 = 623.38.
        {"technology above 100", 8, 200, 51, 176.623, 623.377, 105.309},
        // Marketing А 0: effective 0; 0 - 40 + 71 = 31 -> 31, cost 124.04, profit 620 - 124.04 - 20.
        {"spending 0", 3, 0, 31, 124.037, 475.963, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanSheet s = StartSheet(0);
        PlanSetCell(s, c.cell, c.value, C);
        const int m = PlanCellMarket(c.cell);
        EXPECT_EQ(PlanCellValue(s, c.cell), static_cast<float>(c.value));
        EXPECT_EQ(s.orders[m], c.orders);
        EXPECT_NEAR(s.productionCost[m], c.cost, 0.01);
        EXPECT_NEAR(s.profit[m], c.profit, 0.01);
        if (PlanCellRow(c.cell) == PLAN_ROW_MARKETING) {
            EXPECT_NEAR(s.effMarketing[m], c.effective, 0.001);
        }
        if (PlanCellRow(c.cell) == PLAN_ROW_TECHNOLOGY) {
            EXPECT_NEAR(s.effTechnology[m], c.effective, 0.001);
        }
        // The totals over the changed market and the two others as at entry.
        const PlanSheet entry = StartSheet(0);
        double orders = 0, profit = 0;
        for (int k = 0; k < PLAN_MARKETS; ++k) {
            orders += k == m ? c.orders : entry.orders[k];
            profit += k == m ? c.profit : entry.profit[k];
        }
        EXPECT_EQ(s.allOrders, orders);
        EXPECT_NEAR(s.allProfit, profit, 0.02);
    }
}

TEST(PlanSheetTest, ValueRange) {
    EXPECT_FALSE(PlanValueInRange(0));
    EXPECT_FALSE(PlanValueInRange(-1));
    EXPECT_TRUE(PlanValueInRange(0.1));
    EXPECT_TRUE(PlanValueInRange(9999.9));
    EXPECT_FALSE(PlanValueInRange(10000));
}

TEST(PlanSheetTest, CellMoves) {
    struct Case {
        int cell;
        PlanMove move;
        int to;
    };
    const Case cases[] = {
        {0, PlanMove::Next, 1},     {2, PlanMove::Next, 3},     {8, PlanMove::Next, 0},
        {0, PlanMove::Previous, 0}, {3, PlanMove::Previous, 2}, {8, PlanMove::Previous, 7},
        {1, PlanMove::Down, 4},     {4, PlanMove::Down, 7},     {7, PlanMove::Down, 1},
        {8, PlanMove::Down, 2},     {2, PlanMove::Up, 2},       {0, PlanMove::Up, 0},
        {5, PlanMove::Up, 2},       {7, PlanMove::Up, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlanCellMoved(c.cell, c.move), c.to) << "cell " << c.cell << " move " << int(c.move);
    }
}

TEST(PlanHistoryTest, RecordsInTheRowsOfTheirSlot) {
    PlanHistory h;
    PlanSheet s = StartSheet(0);
    PlanSetCell(s, 1, 30, C);
    ASSERT_EQ(HistoryRecordPlanTurn(h, s), PlanRecordOutcome::recorded);
    EXPECT_EQ(h.slotCounter, 1);
    EXPECT_EQ(h.runTurns, 1);
    EXPECT_EQ(h.blockStartTable[2], 1);
    const std::vector<float> column = {
        s.price[0],          s.price[1],          s.price[2],      s.marketing[0],  s.marketing[1],
        s.marketing[2],      s.technology[0],     s.technology[1], s.technology[2], s.productionCost[0],
        s.productionCost[1], s.productionCost[2], s.orders[0],     s.orders[1],     s.orders[2],
        s.profit[0],         s.profit[1],         s.profit[2],     s.allOrders,     s.allProfit,
    };
    for (int row = 0; row < PLAN_HISTORY_ROWS; ++row) EXPECT_EQ(PlanHistoryAt(h, row, 1), column[row]) << row;
    EXPECT_EQ(PlanHistoryAt(h, 1, 1), 30);
    EXPECT_EQ(PlanRunFirstSlot(h), 1);
    EXPECT_EQ(PlanRunCount(h), 1);
}

TEST(PlanHistoryTest, BlocksAfterYesAndNo) {
    PlanHistory h;
    const PlanSheet s = StartSheet(0);
    EXPECT_EQ(PlanBlockSave(h), PlanBlockOutcome::nothing);
    EXPECT_EQ(PlanBlockDiscard(h), PlanBlockOutcome::nothing);

    // Block 1: three plans, kept.
    for (int i = 0; i < 3; ++i) HistoryRecordPlanTurn(h, s);
    EXPECT_EQ(PlanBlockSave(h), PlanBlockOutcome::saved);
    EXPECT_EQ(h.block, 2);
    EXPECT_EQ(h.runTurns, 0);
    EXPECT_EQ(h.blockStartTable[2], 3);
    EXPECT_EQ(PlanRunCount(h), 0);

    // Block 2: two plans, dropped; the next run's plans take the same slots.
    PlanRunStart(h);
    HistoryRecordPlanTurn(h, s);
    HistoryRecordPlanTurn(h, s);
    EXPECT_EQ(PlanRunFirstSlot(h), 4);
    EXPECT_EQ(PlanRunCount(h), 2);
    EXPECT_EQ(PlanBlockDiscard(h), PlanBlockOutcome::discarded);
    EXPECT_EQ(h.slotCounter, 3);
    EXPECT_EQ(h.blockStartTable[3], 3);
    EXPECT_EQ(h.block, 2);
    HistoryRecordPlanTurn(h, s);
    EXPECT_EQ(h.slotCounter, 4);
    EXPECT_EQ(PlanRunCount(h), 1);
}

TEST(PlanHistoryTest, CapacityOfARunAndOfTheBlocks) {
    PlanHistory h;
    const PlanSheet s = StartSheet(0);
    for (int b = 1; b <= PLAN_MAX_BLOCKS; ++b) {
        PlanRunStart(h);
        for (int i = 0; i < PLAN_MAX_TURNS; ++i)
            ASSERT_EQ(HistoryRecordPlanTurn(h, s), PlanRecordOutcome::recorded);
        // The 301st plan of a run is refused and changes nothing.
        ASSERT_EQ(HistoryRecordPlanTurn(h, s), PlanRecordOutcome::runFull);
        ASSERT_EQ(h.runTurns, PLAN_MAX_TURNS);
        ASSERT_EQ(PlanBlockSave(h), PlanBlockOutcome::saved);
    }
    EXPECT_EQ(h.block, 21);
    EXPECT_EQ(h.slotCounter, 6000);
    // The 21st block is recorded in full, then not kept: its plans are dropped as after no.
    PlanRunStart(h);
    for (int i = 0; i < PLAN_MAX_TURNS; ++i)
        ASSERT_EQ(HistoryRecordPlanTurn(h, s), PlanRecordOutcome::recorded);
    EXPECT_EQ(HistoryRecordPlanTurn(h, s), PlanRecordOutcome::runFull);
    EXPECT_EQ(PlanRunFirstSlot(h), 6001);
    EXPECT_EQ(PlanBlockSave(h), PlanBlockOutcome::notKept);
    EXPECT_EQ(h.block, 21);
    EXPECT_EQ(h.slotCounter, 6000);
    EXPECT_EQ(h.runTurns, 0);
    EXPECT_EQ(h.blockStartTable[21], 6000);
}

}  // namespace
