// The turn record, the block totals that set the next rates, the block's end and the fixed
// capacity of 320 slots in 20 blocks.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "tev/model/auction.h"
#include "tev/model/auction_history.h"

namespace {

using namespace tev;

void ExpectRows(const TevModelState& state, int slot, const std::array<float, HISTORY_ROWS>& rows) {
    for (int r = 0; r < HISTORY_ROWS; ++r) EXPECT_EQ(state.history.At(r, slot), rows[r]) << "row " << r;
}

// A turn's end as the auction leaves it.
void EndTurn(TevModelState& state, int16_t taken, int16_t fulfilled, int32_t cash) {
    state.auction.ordersTaken = taken;
    state.auction.ordersFulfilled = fulfilled;
    state.cash = cash;
    ASSERT_TRUE(AuctionEndTurn(state));
}

TEST(HistoryRecordTurn, IncomeAndCashOrLossAndDebt) {
    struct Case {
        int16_t kind;
        int32_t contribution, income, cash;
        std::array<float, HISTORY_ROWS> rows;
    };
    for (const Case& c : {Case{-1, 700, 800, 2300, {-1, 3, 2, 700, 800, 0, 2300, 0}},
                          Case{1, 0, -1200, -300, {1, 3, 2, 0, 0, 1200, 0, 300}},
                          Case{1, 0, 0, 0, {1, 3, 2, 0, 0, 0, 0, 0}}}) {
        TevModelState state;
        state.turnIndex = 5;
        state.turnsInBlock = 2;
        state.auctionKind = c.kind;
        state.auction.ordersTaken = 3;
        state.auction.ordersFulfilled = 2;
        state.auction.playerContribution = c.contribution;
        state.auction.turnIncome = c.income;
        state.cash = c.cash;
        ASSERT_TRUE(HistoryRecordTurn(state));
        ExpectRows(state, 5, c.rows);
    }
}

TEST(HistoryRecordTurn, TotalsStartAgainWithTheBlocksFirstTurn) {
    TevModelState state;
    state.history.ordersFilledTotal = 4;
    state.history.ordersTakenTotal = 5;
    state.auction.ordersTaken = 3;
    state.auction.ordersFulfilled = 2;
    state.turnsInBlock = 1;
    HistoryRecordTurn(state);
    EXPECT_EQ(state.history.ordersFilledTotal, 6);
    EXPECT_EQ(state.history.ordersTakenTotal, 8);
    state.turnsInBlock = 0;
    HistoryRecordTurn(state);
    EXPECT_EQ(state.history.ordersFilledTotal, 2);
    EXPECT_EQ(state.history.ordersTakenTotal, 3);
}

TEST(HistoryTotals, FeedTheNextTurnsRatesAndStopAtTheBlocksEnd) {
    // Turn 1: 1 of 3 filled, turn 2: 2 of 2: A = 3, B = 5, whose term-1 rates are 0.06 and 0.07
    // (worked out in the order table). The next block starts from the base rates 0.08 and 0.05.
    TevModelState state;
    EndTurn(state, 3, 1, 1000);
    EndTurn(state, 2, 2, 1000);
    EXPECT_EQ(state.history.ordersFilledTotal, 3);
    EXPECT_EQ(state.history.ordersTakenTotal, 5);
    pctest::ScriptedRandom random{0};
    tev_test::SeedLog seed;
    OrderMakeAll(state, seed.Over(random));
    EXPECT_FLOAT_EQ(state.orders[0].commissionRate, 0.06f);
    EXPECT_FLOAT_EQ(state.orders[0].penaltyRate, 0.07f);

    BlockEndSaved(state);
    OrderMakeAll(state, seed.Over(random));
    EXPECT_FLOAT_EQ(state.orders[0].commissionRate, 0.08f);
    EXPECT_FLOAT_EQ(state.orders[0].penaltyRate, 0.05f);
}

TEST(AuctionEndTurn, IncomeAgainstTheTurnsStartCash) {
    TevModelState state;
    state.turnStartCash = 1500;
    EndTurn(state, 1, 1, 2100);
    EXPECT_EQ(state.auction.turnIncome, 600);
    EXPECT_EQ(state.turnStartCash, 2100);
    EndTurn(state, 1, 0, 1700);
    EXPECT_EQ(state.auction.turnIncome, -400);
    ExpectRows(state, 0, {1, 1, 1, 0, 600, 0, 2100, 0});
    ExpectRows(state, 1, {1, 1, 0, 0, 0, 400, 1700, 0});
}

TEST(BlockEnd, SavedLeavesAnEmptySlotReplayedReusesTheSlots) {
    // Three turns of block 1 in slots 0..2: T[2] = 3.
    TevModelState saved;
    for (int i = 0; i < 3; ++i) EndTurn(saved, 1, 1, 1000);
    EXPECT_EQ(saved.blockTable[2], 3);
    TevModelState replayed = saved;

    // Saved: block 2 starts in slot 4; its first turn sets T[3] = 5.
    BlockEndSaved(saved);
    EXPECT_EQ(saved.blockNumber, 2);
    EXPECT_EQ(saved.turnIndex, 4);
    EXPECT_EQ(saved.turnsInBlock, 0);
    EndTurn(saved, 2, 2, 1000);
    EXPECT_EQ(saved.blockTable[3], 5);
    EXPECT_EQ(saved.history.At(ROW_ORDERS_TAKEN, 4), 2);
    EXPECT_EQ(saved.history.At(ROW_ORDERS_TAKEN, 3), 0);  // the empty slot between the blocks

    // Not saved: block 1 again from slot 0, T[2] = 0.
    BlockEndReplayed(replayed);
    EXPECT_EQ(replayed.blockNumber, 1);
    EXPECT_EQ(replayed.turnIndex, 0);
    EXPECT_EQ(replayed.blockTable[2], 0);
    EXPECT_EQ(replayed.turnsInBlock, 0);
}

TEST(BlockEnd, BlockWithoutTurnsIsLeftAsItIs) {
    TevModelState state;
    state.turnIndex = 4;
    state.blockNumber = 2;
    state.blockTable[2] = 3;
    state.blockTable[3] = 4;
    BlockEndSaved(state);
    BlockEndReplayed(state);
    EXPECT_EQ(state.turnIndex, 4);
    EXPECT_EQ(state.blockNumber, 2);
    EXPECT_EQ(state.blockTable[3], 4);
}

TEST(HistoryCapacity, TheLastSlotIsRecordedTheNextTurnRefused) {
    // Block 20 from slot 300 on: slot 319 is the last one.
    TevModelState state;
    state.blockNumber = HISTORY_BLOCKS;
    state.blockTable[20] = 299;
    state.turnIndex = 319;
    state.turnsInBlock = 19;
    state.turnStartCash = 500;
    EndTurn(state, 1, 1, 900);
    EXPECT_EQ(state.history.At(ROW_CASH, 319), 900);
    EXPECT_EQ(state.turnIndex, 320);
    EXPECT_EQ(state.blockTable[21], 320);
    EXPECT_FALSE(HistoryHasRoom(state));

    // Refused before anything changes.
    state.cash = 1200;
    EXPECT_FALSE(AuctionEndTurn(state));
    EXPECT_FALSE(HistoryRecordTurn(state));
    EXPECT_EQ(state.turnIndex, 320);
    EXPECT_EQ(state.turnsInBlock, 20);
    EXPECT_EQ(state.turnStartCash, 900);
    EXPECT_EQ(state.blockTable[21], 320);

    // Replaying the block frees its slots again.
    BlockEndReplayed(state);
    EXPECT_EQ(state.turnIndex, 300);
    EXPECT_EQ(state.blockTable[21], 300);
    EXPECT_TRUE(HistoryHasRoom(state));
}

TEST(HistoryCapacity, ASaveWithoutRoomForTheNextBlockPlaysTheBlockAgain) {
    struct Case {
        const char* name;
        int16_t block, firstSlot, turns;
        BlockSaveOutcome outcome;
        int16_t blockAfter, turnIndexAfter;
    };
    const Case cases[] = {
        // Block 19 in slots 100..101: block 20 follows from slot 103.
        {"block 19 saved", 19, 100, 2, BlockSaveOutcome::NextBlock, 20, 103},
        // Block 20 in slots 100..101 with slots to spare: no 21st block, 20 again from slot 100.
        {"block 20 saved", 20, 100, 2, BlockSaveOutcome::Replayed, 20, 100},
        // Block 5 ends in slot 318: the next one would start in 320, past the table.
        {"no slot for the next block's first turn", 5, 310, 9, BlockSaveOutcome::Replayed, 5, 310},
        // Block 5 ends in slot 317: the next one has slot 319 for its first turn.
        {"the last slot left for the next block", 5, 310, 8, BlockSaveOutcome::NextBlock, 6, 319},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TevModelState state;
        state.blockNumber = c.block;
        state.blockTable[static_cast<std::size_t>(c.block)] = static_cast<int16_t>(c.firstSlot - 1);
        state.turnIndex = static_cast<int16_t>(c.firstSlot + c.turns);
        state.blockTable[static_cast<std::size_t>(c.block + 1)] = state.turnIndex;
        state.turnsInBlock = c.turns;
        EXPECT_EQ(BlockEndSaved(state), c.outcome);
        EXPECT_EQ(state.blockNumber, c.blockAfter);
        EXPECT_EQ(state.turnIndex, c.turnIndexAfter);
        EXPECT_EQ(state.turnsInBlock, 0);
        EXPECT_TRUE(HistoryHasRoom(state));  // the block in play can always play its first turn
        if (c.outcome == BlockSaveOutcome::Replayed) {
            EXPECT_EQ(state.blockTable[static_cast<std::size_t>(c.block + 1)], c.firstSlot);
        }
    }
}

TEST(HistoryCapacity, NoTurnPastTheTwentiethBlock) {
    // Unreachable through the block's end, guarded all the same: block 21 plays no turn.
    TevModelState state;
    state.blockNumber = HISTORY_BLOCKS + 1;
    state.blockTable[21] = 101;
    state.turnIndex = 102;
    EXPECT_FALSE(HistoryHasRoom(state));

    tev_test::TakeOrder(state, 0, 25000, 5, 1);
    tev_test::ScriptedPlayer player;
    tev_test::SeedLog seed;
    pctest::ScriptedRandom random{0};
    EXPECT_EQ(AuctionRunAmerican(state, player, seed.Over(random)), AuctionOutcome::HistoryFull);
    EXPECT_FALSE(AuctionEndTurn(state));
    EXPECT_EQ(state.turnIndex, 102);
    EXPECT_EQ(state.blockTable[21], 101);
}

TEST(GameNewBlockCash, ThousandPlusADrawAndTheFlagCleared) {
    // 1000 + ⌊1000 x 16384 / 32768⌋ = 1500; 1000 + ⌊1000 x 32767 / 32768⌋ = 1999.
    TevModelState state;
    state.blockRestartRequested = 1;
    pctest::ScriptedRandom random{16384, 32767};
    GameNewBlockCash(state, random);
    EXPECT_EQ(state.cash, 1500);
    EXPECT_EQ(state.turnStartCash, 1500);
    EXPECT_EQ(state.blockRestartRequested, 0);
    GameNewBlockCash(state, random);
    EXPECT_EQ(state.cash, 1999);
}

}  // namespace
