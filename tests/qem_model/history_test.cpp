// The accounting game's history stores: the block's start, the capacities, the end of a block.
#include <gtest/gtest.h>

#include "qem/model/model_state.h"

namespace {

using namespace qem;

// Computes and posts one month with the start plan; a completed quarter is closed and stored.
MonthOutcome PlayMonth(AccountingModelState& model) {
    model.month.postingPending = 1;
    const MonthOutcome outcome = GameComputeMonth(model);
    if (outcome != MonthOutcome::computed) return outcome;
    model.month.postingPending = 0;
    if (++model.month.monthInQuarter == 3) {
        model.month.monthInQuarter = 0;
        ++model.month.quarterInBlock;
        EXPECT_TRUE(HistoryAddQuarter(model.history, model.ledger))
            << "quarter slot " << model.history.quarterSlots.index;
    }
    return outcome;
}

void PlayMonths(AccountingModelState& model, int months) {
    for (int i = 0; i < months; ++i) ASSERT_EQ(PlayMonth(model), MonthOutcome::computed) << "month " << i;
}

TEST(AccountingHistoryStart, StartStateInTheFirstSlots) {
    AccountingModelState model;
    GameStartBlock(model);
    const AccountingHistory& h = model.history;
    const std::array<float, MONTH_ROWS> month = {64, 60, 0, 40, 47, 31};
    for (int row = 0; row < MONTH_ROWS; ++row) EXPECT_FLOAT_EQ(h.monthHistory[row][0], month[row]) << row;
    // 01 890, 40 465, 51 645: assets 2000; 85 2000: liabilities 2000.
    const std::array<float, QUARTER_ROWS> quarter = {890,  0,    0, 0, 465, 0, 645, 0,   0,
                                                     2000, 2000, 0, 0, 0,   0, 0,   2000};
    for (int row = 0; row < QUARTER_ROWS; ++row)
        EXPECT_FLOAT_EQ(h.quarterBalanceHistory[row][0], quarter[row]) << row;
    EXPECT_EQ(h.turnSlots.blockEnd[0], -1);
    EXPECT_EQ(h.turnSlots.blockEnd[1], 0);
    EXPECT_EQ(h.quarterSlots.blockEnd[1], 0);
    EXPECT_EQ(h.blockNumber, 1);
}

// A closed quarter stores the opening balances of the accounts (after carrying) in the next slot.
TEST(AccountingHistoryStart, QuarterRowsFromTheOpeningBalances) {
    AccountingModelState model;
    GameStartBlock(model);
    Ledger& l = model.ledger;
    l[ACCOUNT_08].openingDebit = 1;
    l[ACCOUNT_10].openingDebit = 2;
    l[ACCOUNT_20].openingDebit = 3;
    l[ACCOUNT_50].openingDebit = 4;
    l[ACCOUNT_68].openingDebit = 5;
    l[ACCOUNT_80].openingDebit = 6;
    l[ACCOUNT_02].openingCredit = 10;
    l[ACCOUNT_60].openingCredit = 20;
    l[ACCOUNT_68].openingCredit = 30;
    l[ACCOUNT_69].openingCredit = 40;
    l[ACCOUNT_80].openingCredit = 50;
    l[ACCOUNT_70].openingCredit = 999;  // not a balance row
    ASSERT_TRUE(HistoryAddQuarter(model.history, l));
    const std::array<float, QUARTER_ROWS> quarter = {890,  1,    2,  3,  465, 4,  645, 5,   6,
                                                     2021, 2000, 10, 20, 30,  40, 50,  2150};
    for (int row = 0; row < QUARTER_ROWS; ++row)
        EXPECT_FLOAT_EQ(model.history.quarterBalanceHistory[row][1], quarter[row]) << row;
    EXPECT_EQ(model.history.quarterSlots.blockEnd[1], 1);
}

// ДА moves on to fresh slots, НЕТ replays the block in its own slots; earlier blocks stay.
TEST(AccountingBlockEnd, SavedAndNotSaved) {
    AccountingModelState model;
    GameStartBlock(model);
    PlayMonths(model, 3);  // slots 1 - 3, quarter slot 1
    EXPECT_EQ(GameEndBlock(model, true), shell::BlockEndOutcome::nextBlock);
    EXPECT_EQ(model.month.monthsInBlock, 0);
    EXPECT_EQ(model.month.quarterInBlock, 0);
    EXPECT_EQ(model.history.blockNumber, 2);
    EXPECT_EQ(model.history.turnSlots.index, 4);
    EXPECT_EQ(model.history.quarterSlots.index, 2);
    GameStartBlock(model);
    EXPECT_EQ(model.history.turnSlots.blockEnd[2], 4);
    EXPECT_EQ(model.history.quarterSlots.blockEnd[2], 2);

    model.month.price = 44;
    PlayMonths(model, 4);  // slots 5 - 8, quarter slot 3
    EXPECT_EQ(GameEndBlock(model, false), shell::BlockEndOutcome::replayed);
    EXPECT_EQ(model.history.blockNumber, 2);
    EXPECT_EQ(model.history.turnSlots.index, 4);
    EXPECT_EQ(model.history.turnSlots.blockEnd[2], 4);
    EXPECT_EQ(model.history.quarterSlots.index, 2);
    EXPECT_EQ(model.history.quarterSlots.blockEnd[2], 2);
    GameStartBlock(model);
    EXPECT_FLOAT_EQ(model.month.price, 40);
    EXPECT_FLOAT_EQ(model.history.monthHistory[3][5], 44);
    PlayMonths(model, 1);  // the replay's first month overwrites slot 5
    EXPECT_FLOAT_EQ(model.history.monthHistory[3][5], 40);
    EXPECT_EQ(model.history.turnSlots.blockEnd[2], 5);
    EXPECT_EQ(model.history.turnSlots.blockEnd[1], 3);
    EXPECT_EQ(model.history.quarterSlots.blockEnd[1], 1);
}

// The start of a block puts the tax rates back to their defaults.
TEST(AccountingBlockEnd, NewBlockStartsFromTheDefaults) {
    AccountingModelState model;
    GameStartBlock(model);
    model.taxes.vat = 0.5f;
    model.ledger[ACCOUNT_51].openingDebit = 7;
    model.operations[3].quarterAmount = 12;
    PlayMonths(model, 1);
    GameEndBlock(model, true);
    GameStartBlock(model);
    EXPECT_FLOAT_EQ(model.taxes.vat, 0.2f);
    EXPECT_FLOAT_EQ(model.ledger[ACCOUNT_51].openingDebit, 645);
    EXPECT_FLOAT_EQ(model.operations[3].quarterAmount, 0);
    EXPECT_FLOAT_EQ(model.month.fixedCapital, 1000);
}

// The last month slot is 299; a month without a slot is refused before anything is computed.
TEST(AccountingHistoryCapacity, MonthWithoutASlotIsRefused) {
    AccountingModelState model;
    GameStartBlock(model);
    model.history.turnSlots.index = MONTH_SLOTS - 2;
    ASSERT_EQ(PlayMonth(model), MonthOutcome::computed);
    EXPECT_EQ(model.history.turnSlots.index, MONTH_SLOTS - 1);
    const AccountingMonthState before = model.month;
    model.month.postingPending = 1;
    EXPECT_EQ(GameComputeMonth(model), MonthOutcome::noHistorySlot);
    EXPECT_EQ(model.month.postingPending, 0);
    EXPECT_EQ(model.month.monthsInBlock, before.monthsInBlock);
    EXPECT_FLOAT_EQ(model.month.fixedCapital, before.fixedCapital);
    EXPECT_FLOAT_EQ(model.month.cash, before.cash);
    EXPECT_EQ(model.history.turnSlots.index, MONTH_SLOTS - 1);
    EXPECT_STRNE(MSG_MONTH_HISTORY_FULL.line1, "");
}

// The third month of a quarter needs the quarter's slot too.
TEST(AccountingHistoryCapacity, MonthEndingAQuarterNeedsAQuarterSlot) {
    AccountingModelState model;
    GameStartBlock(model);
    model.history.quarterSlots.index = QUARTER_SLOTS - 1;
    PlayMonths(model, 2);
    EXPECT_EQ(PlayMonth(model), MonthOutcome::noHistorySlot);
    EXPECT_EQ(model.month.monthsInBlock, 2);
}

// The worst case for the quarter table: 19 blocks of one quarter each, then a block that fills the
// month table with closed quarters. Blocks 1 - 19 take 4 month slots and 2 quarter slots each
// (76 and 38); block 20 starts at month slot 76 and plays 223 months (slots 77 - 299) closing
// 74 quarters: 38 + 1 + 74 = 113 quarter slots. The quarter table never refuses first.
TEST(AccountingHistoryCapacity, QuarterTableNeverFillsFirst) {
    AccountingModelState model;
    GameStartBlock(model);
    for (int block = 1; block < shell::BLOCK_CAPACITY; ++block) {
        PlayMonths(model, 3);
        ASSERT_EQ(GameEndBlock(model, true), shell::BlockEndOutcome::nextBlock);
        GameStartBlock(model);
    }
    EXPECT_EQ(model.history.turnSlots.index, 76);
    EXPECT_EQ(model.history.quarterSlots.index, 38);
    PlayMonths(model, 223);
    EXPECT_EQ(model.history.turnSlots.index, MONTH_SLOTS - 1);
    EXPECT_EQ(model.history.quarterSlots.index, 38 + 74);
    EXPECT_EQ(PlayMonth(model), MonthOutcome::noHistorySlot);
    EXPECT_EQ(QUARTER_SLOTS, 113);
}

// Block 20 is the last: saving it replays it in its own slots.
TEST(AccountingHistoryCapacity, NoBlockAfterTheTwentieth) {
    AccountingModelState model;
    GameStartBlock(model);
    for (int block = 1; block < shell::BLOCK_CAPACITY; ++block) {
        PlayMonths(model, 1);
        ASSERT_EQ(GameEndBlock(model, true), shell::BlockEndOutcome::nextBlock);
        GameStartBlock(model);
    }
    EXPECT_EQ(model.history.blockNumber, 20);
    PlayMonths(model, 2);
    const int start = model.history.turnSlots.blockEnd[19] + 1;
    EXPECT_EQ(GameEndBlock(model, true), shell::BlockEndOutcome::replayedTablesFull);
    EXPECT_EQ(model.history.blockNumber, 20);
    EXPECT_EQ(model.history.turnSlots.index, start);
    EXPECT_EQ(model.history.turnSlots.blockEnd[20], start);
    EXPECT_EQ(GameEndBlock(model, false), shell::BlockEndOutcome::replayed);
}

// A further block needs its start slot and one month: with the current block ending in slot 297
// the next starts at 298 and can play one month; ending in slot 298 it cannot.
TEST(AccountingHistoryCapacity, NextBlockNeedsRoomForAMonth) {
    struct Case {
        int lastSlot;
        shell::BlockEndOutcome outcome;
    };
    const Case cases[] = {{MONTH_SLOTS - 3, shell::BlockEndOutcome::nextBlock},
                          {MONTH_SLOTS - 2, shell::BlockEndOutcome::replayedTablesFull},
                          {MONTH_SLOTS - 1, shell::BlockEndOutcome::replayedTablesFull}};
    for (const Case& c : cases) {
        AccountingModelState model;
        GameStartBlock(model);
        model.history.turnSlots.index = static_cast<int16_t>(c.lastSlot - 1);
        PlayMonths(model, 1);
        EXPECT_EQ(GameEndBlock(model, true), c.outcome) << c.lastSlot;
        GameStartBlock(model);
        if (c.outcome == shell::BlockEndOutcome::nextBlock) {
            EXPECT_EQ(PlayMonth(model), MonthOutcome::computed);
        }
    }
}

}  // namespace
