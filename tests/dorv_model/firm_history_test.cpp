// The firm history: recording a turn, blocks saved and discarded, and the table's capacity.
#include "dorv/model/firm_history.h"

#include <gtest/gtest.h>

#include "dorv/model/firm_costs.h"
#include "dorv/model/firm_turn.h"
#include "dorv/model/model_state.h"
#include "scripted_random.h"

namespace {

using namespace dorv;

// A turn with a known outcome, closed into the history.
void CloseTurn(DorvModelState& m, float price) {
    m.firm.price = price;
    m.firm.demand = 100;
    ASSERT_TRUE(FirmCloseTurn(m.firm, m.firmHistory));
}

// First slot and count of block b by the block table: block 1 from T[1] + 1, T[2] - T[1] turns;
// a later block from T[b] + 2, T[b + 1] - T[b] - 1 turns.
struct Span {
    int first, count;
};
Span BlockSpan(const FirmState& f, int b) {
    const auto& t = f.blockTable;
    if (b == 1) return {t[1] + 1, t[2] - t[1]};
    return {t[b] + 2, t[b + 1] - t[b] - 1};
}

TEST(FirmHistory, RecordsEveryRowOfTheTurn) {
    DorvModelState m;
    FirmModeStart(m.firm);
    m.firm.enteredPrice = 10;
    m.firm.enteredOutput = 1000;
    pctest::ScriptedRandom random{16384};
    ASSERT_EQ(FirmComputeTurn(m.firm, random), FirmTurnOutcome::computed);
    const FirmState shown = m.firm;
    ASSERT_TRUE(FirmCloseTurn(m.firm, m.firmHistory));
    const float expected[FIRM_HISTORY_ROWS] = {
        shown.demand, 10, 1000, shown.stockEnd, shown.sales, shown.realisationPercent, shown.costs,
        shown.profit, shown.cash, shown.marketShare,
        // first turn: no elasticity or capacity estimates, the unit cost C(1000) / 1000
        -1, -1, -1, static_cast<float>(FirmUnitCost(shown, 1000, 0)), -1, -1, -1,
        1,  // nonlinear demand
    };
    for (int row = 0; row < FIRM_HISTORY_ROWS; ++row)
        EXPECT_EQ(FirmHistoryAt(m.firmHistory, row, 1), expected[row]) << "row " << row;
    for (int row = 0; row < FIRM_HISTORY_ROWS; ++row)
        EXPECT_EQ(FirmHistoryAt(m.firmHistory, row, 0), 0.0f) << "slot 0 is never written, row " << row;
    // Carried into the next turn.
    EXPECT_EQ(m.firm.stockStart, shown.stockEnd);
    EXPECT_EQ(m.firm.prevPrice, 10);
    EXPECT_EQ(m.firm.firmTurns, 1);
}

// Blocks 1 and 2 saved and discarded: slots, table entries and counters after each step.
TEST(FirmHistory, BlocksSavedAndDiscarded) {
    DorvModelState m;
    FirmState& f = m.firm;
    EXPECT_EQ(f.firmTurns, -1);  // program start: no firm block recorded
    EXPECT_EQ(BlockSpan(f, 1).count, 0);

    struct Step {
        const char* name;
        int turns;  // turns played first
        char end;   // 's' saved, 'd' discarded
        int turnSlot, currentBlock, firmTurns;
        int t2, t3, t4;  // block table entries after it
    };
    const Step steps[] = {
        // Block 1, three turns in slots 1 to 3, discarded: the slots are given back.
        {"block 1 discarded", 3, 'd', 0, 1, -1, 0, 0, 0},
        // Block 1 again, two turns, saved: slot 3 stays empty, block 2 opens with no turns.
        {"block 1 saved", 2, 's', 3, 2, 1, 2, 3, 0},
        // Block 2, two turns in slots 4 and 5, discarded: its empty slot 3 stays.
        {"block 2 discarded", 2, 'd', 3, 2, 1, 2, 3, 0},
        // Block 2 again, one turn in slot 4, saved.
        {"block 2 saved", 1, 's', 5, 3, 1, 2, 4, 5},
    };
    for (const Step& s : steps) {
        FirmModeStart(f);
        for (int t = 0; t < s.turns; ++t) CloseTurn(m, 10.0f + t);
        EXPECT_EQ(f.turnsInBlock, s.turns) << s.name;
        if (s.end == 's')
            EXPECT_TRUE(FirmBlockSave(f)) << s.name;
        else
            EXPECT_TRUE(FirmBlockDiscard(f)) << s.name;
        EXPECT_EQ(f.turnSlot, s.turnSlot) << s.name;
        EXPECT_EQ(f.currentBlock, s.currentBlock) << s.name;
        EXPECT_EQ(f.firmTurns, s.firmTurns) << s.name;
        EXPECT_EQ(f.turnsInBlock, 0) << s.name;
        EXPECT_EQ(f.blockTable[1], 0) << s.name;
        EXPECT_EQ(f.blockTable[2], s.t2) << s.name;
        EXPECT_EQ(f.blockTable[3], s.t3) << s.name;
        EXPECT_EQ(f.blockTable[4], s.t4) << s.name;
        // The block in play never shows a negative count.
        EXPECT_EQ(BlockSpan(f, f.currentBlock).count, 0) << s.name;
    }
    EXPECT_EQ(BlockSpan(f, 1).first, 1);
    EXPECT_EQ(BlockSpan(f, 1).count, 2);
    EXPECT_EQ(BlockSpan(f, 2).first, 4);
    EXPECT_EQ(BlockSpan(f, 2).count, 1);
    // The discarded block 2's slot 4 was overwritten by the saved one's turn (price 10).
    EXPECT_EQ(FirmHistoryAt(m.firmHistory, FIRM_ROW_PRICE, 4), 10.0f);

    // A block without turns ends without a question and changes nothing.
    FirmModeStart(f);
    EXPECT_FALSE(FirmBlockSave(f));
    EXPECT_FALSE(FirmBlockDiscard(f));
    EXPECT_EQ(f.turnSlot, 5);
    EXPECT_EQ(f.currentBlock, 3);
}

// When the table is full the next turn is refused before anything is computed or drawn.
TEST(FirmHistory, FullTableRefusesTheTurn) {
    DorvModelState m;
    FirmState& f = m.firm;
    FirmModeStart(f);
    pctest::ScriptedRandom random{16384};
    f.enteredPrice = 10;
    for (int t = 1; t <= FIRM_LAST_SLOT; ++t) {
        ASSERT_EQ(FirmComputeTurn(f, random), FirmTurnOutcome::computed) << t;
        ASSERT_TRUE(FirmCloseTurn(f, m.firmHistory)) << t;
        ASSERT_EQ(FirmSettleTurn(f), FirmTurnEnd::solvent) << t;
    }
    EXPECT_EQ(f.turnSlot, FIRM_LAST_SLOT);
    EXPECT_EQ(f.capacityB, 5000 + 30 * FIRM_LAST_SLOT);  // no 16-bit overflow in the longest block

    const FirmState before = f;
    const std::size_t draws = random.DrawCount();
    const std::size_t seeds = random.SeedCount();
    EXPECT_EQ(FirmComputeTurn(f, random), FirmTurnOutcome::historyFull);
    EXPECT_EQ(random.DrawCount(), draws);
    EXPECT_EQ(random.SeedCount(), seeds) << "nor seeded";
    EXPECT_EQ(f.capacityB, before.capacityB);
    EXPECT_EQ(f.cash, before.cash);
    EXPECT_FALSE(FirmCloseTurn(f, m.firmHistory));
    EXPECT_EQ(f.turnSlot, FIRM_LAST_SLOT);
    EXPECT_EQ(f.firmTurns, before.firmTurns);

    // The block can still be saved; the next block has no slot either.
    ASSERT_TRUE(FirmBlockSave(f));
    FirmModeStart(f);
    EXPECT_EQ(FirmComputeTurn(f, random), FirmTurnOutcome::historyFull);
    EXPECT_EQ(BlockSpan(f, 2).count, 0);
}

// Blocks of one turn each fill the slots two at a time; the block table holds every one of them.
TEST(FirmHistory, ManyShortBlocksStayWithinTheBlockTable) {
    DorvModelState m;
    FirmState& f = m.firm;
    int saved = 0;
    for (;;) {
        FirmModeStart(f);
        if (!FirmHistoryHasRoom(f)) break;
        CloseTurn(m, 10);
        ASSERT_TRUE(FirmBlockSave(f));
        ++saved;
    }
    // Block b's turn lies in slot 2b - 1: slots 1, 3, ..., 499.
    EXPECT_EQ(saved, (FIRM_LAST_SLOT + 1) / 2);
    EXPECT_EQ(f.currentBlock, saved + 1);
    EXPECT_LT(f.currentBlock + 1, FIRM_BLOCK_TABLE_SIZE);
    EXPECT_EQ(f.blockTable[saved + 1], FIRM_LAST_SLOT);
    EXPECT_EQ(BlockSpan(f, saved).count, 1);
    EXPECT_EQ(BlockSpan(f, f.currentBlock).count, 0);
}

// The plan preview: output plus the carried stock, production cost without storage, whole sale.
TEST(FirmCosts, PlanPreview) {
    FirmState f;
    FirmModeStart(f);
    const FirmPreview empty = FirmPlanPreview(f, 0, 0);
    EXPECT_EQ(empty.sales, 0);
    EXPECT_EQ(empty.costs, 0);
    EXPECT_EQ(empty.profit, 0);
    // Stock 613.9 carried: sales 1113.9, costs C(500) = 3114.441, profit 8911.2 - 3114.441.
    f.stockStart = 613.9f;
    const FirmPreview p = FirmPlanPreview(f, 8, 500);
    EXPECT_NEAR(p.sales, 1113.9, 1e-3);
    EXPECT_NEAR(p.costs, 3114.441, 1e-3);
    EXPECT_NEAR(p.profit, 5796.759, 2e-3);
}

}  // namespace
