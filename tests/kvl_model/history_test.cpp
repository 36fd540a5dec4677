// The history table: one recorded column, the row captions, the block table and the table's limit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "kvl/model/history_table.h"
#include "kvl/model/model_state.h"
#include "kvl/model/turn_calc.h"
#include "scripted_random.h"

namespace {

using namespace kvl;

// The table is large: keep it off the stack.
std::unique_ptr<KvlModelState> NewModel() {
    auto m = std::make_unique<KvlModelState>();
    HistoryBuildRowNames(m->history, m->config);
    return m;
}

// A state whose values tell the rows apart.
//   currency value = 3 x 1500 + 4 x 900 = 8100
//   securities value = 2 x 1000 (fund 1) + 5 x 2000 (enterprise 2) + 1 x 9000 (bonds) = 21000
//   liquidity = 21000 + 8100 + 700 (account) + 400 (deposit) = 30200
//   client loans = 250 + 50 = 300; total assets = 30500
TEST(InvestmentHistory, RecordsOneColumn) {
    auto m = NewModel();
    PortfolioState& s = m->portfolio;
    s.currentAccount = 700;
    s.deposit = 400;
    s.depositRate = 12;
    s.dividends = 33;
    s.currency[USD] = {3, 0, 0, 1500, 1600};
    s.currency[DM] = {4, 0, 0, 900, 950};
    s.funds[1].holding = 2;
    s.funds[1].buyingPrice = 1000;
    s.funds[1].sellingPrice = 1040;
    s.enterprises[2].holding = 5;
    s.enterprises[2].buyingPrice = 2000;
    s.enterprises[2].sellingPrice = 2100;
    s.bonds.holding = 1;
    s.bonds.buyingPrice = 9000;
    s.bonds.sellingPrice = 9300;
    s.clients[0] = ClientLoan{250, 10, 7, 0};
    s.clients[4] = ClientLoan{50, 20, 9, 0};
    s.clients[5] = ClientLoan{0, 15, 0, 0};  // no debt: its rate is recorded as 0
    s.banks[3].credit = 1234;
    s.banks[3].dueTurn = NO_DUE_TURN;
    s.banks[3].rate = 60;
    s.bankDebt = 1234;
    m->history.lastSlot = 5;

    ASSERT_TRUE(HistoryRecordTurn(m->history, s));
    const auto& t = m->history.HistoryTable;
    for (int row : {0, 3, 11, 30, 52, 68}) EXPECT_EQ(t[row][5], 700) << "account in row " << row;
    EXPECT_EQ(t[1][5], 400);
    EXPECT_EQ(t[2][5], 12);
    EXPECT_EQ(t[10][5], 12);
    EXPECT_EQ(t[4][5], 3);
    EXPECT_EQ(t[8][5], 900);
    EXPECT_EQ(t[9][5], 950);
    EXPECT_EQ(t[12][5], 250);
    EXPECT_EQ(t[13][5], 10);
    EXPECT_EQ(t[14][5], 7);
    EXPECT_EQ(t[24][5], 50);
    EXPECT_EQ(t[28][5], 0) << "client 6 without debt";
    EXPECT_EQ(t[34][5], 2);
    EXPECT_EQ(t[36][5], 1040);
    EXPECT_EQ(t[46][5], 5);
    EXPECT_EQ(t[47][5], 2000);
    EXPECT_EQ(t[50][5], 9000);
    EXPECT_EQ(t[62][5], 1234);
    EXPECT_EQ(t[63][5], NO_DUE_TURN) << "flagged overdue";
    EXPECT_EQ(t[64][5], 60);
    EXPECT_EQ(t[69][5], 33);
    EXPECT_EQ(t[70][5], 8100);
    EXPECT_EQ(t[71][5], 400);
    EXPECT_EQ(t[72][5], 21000);
    EXPECT_EQ(t[73][5], 30200);
    EXPECT_EQ(t[74][5], 300);
    EXPECT_EQ(t[75][5], 1234);
    EXPECT_EQ(t[76][5], 30500);
    EXPECT_EQ(s.currencyValue, 8100) << "stored in the state as well";
    EXPECT_EQ(s.clientLoans, 300);
    EXPECT_EQ(t[73][4], 0) << "other columns untouched";
    EXPECT_EQ(t[73][6], 0);
}

TEST(InvestmentHistory, RowCaptionsTakeTheNames) {
    auto m = NewModel();
    const InvestmentHistory& h = m->history;
    EXPECT_STREQ(HistoryRowName(h, 0), "Расчетный счет    ");
    EXPECT_STREQ(HistoryRowName(h, 14), "  Срок выплаты    ");
    EXPECT_STREQ(HistoryRowName(h, 27), "Долг КЛИЕНТА 6    ");
    EXPECT_STREQ(HistoryRowName(h, 31), "Нал.      СТРЕЛЕЦ");
    EXPECT_STREQ(HistoryRowName(h, 39), "Курс прод.БЛИЗНЕЦЫ");
    EXPECT_STREQ(HistoryRowName(h, 42), "Курс прод.АВТОМАЗ");
    EXPECT_STREQ(HistoryRowName(h, 48), "Курс прод.ЭЛЕКТРОН");
    EXPECT_STREQ(HistoryRowName(h, 49), "Наличие     ");
    EXPECT_STREQ(HistoryRowName(h, 52), "Расчетный счет");
    EXPECT_STREQ(HistoryRowName(h, 53), "Сумма     КОМБАНК");
    EXPECT_STREQ(HistoryRowName(h, 67), "Процент   НАШБАНК");
    EXPECT_STREQ(HistoryRowName(h, 76), " Итого активов    ");
    EXPECT_STREQ(HistoryRowName(h, 77), "");

    ConfigSetName(m->config, NAME_ENTERPRISES + 1, "ЗАВОД");
    HistoryBuildRowNames(m->history, m->config);
    EXPECT_STREQ(HistoryRowName(h, 43), "Нал.      ЗАВОД");
    EXPECT_STREQ(HistoryRowName(h, 31), "Нал.      СТРЕЛЕЦ") << "built anew, not appended twice";
}

// F2 needs its own column and, after it, the next block's opening column.
TEST(InvestmentHistory, TurnRefusedWhenTheTableIsFull) {
    auto m = NewModel();
    pctest::ScriptedRandom random({16384});
    GameInitState(m->portfolio, random);
    ConfigApply(m->config, m->portfolio);
    m->history.lastSlot = HISTORY_COLUMNS - 3;
    m->history.BlockEndTable[0] = HISTORY_COLUMNS - 4;  // the block opened in column COLUMNS - 3
    ASSERT_TRUE(HistoryRecordTurn(m->history, m->portfolio));

    EXPECT_EQ(GamePlayTurn(*m, random).outcome, TurnOutcome::computed);
    EXPECT_EQ(m->history.lastSlot, HISTORY_COLUMNS - 2);

    const PortfolioState before = m->portfolio;
    const std::size_t draws = random.DrawCount();
    const std::size_t seeds = random.SeedCount();
    const TurnResult refused = GamePlayTurn(*m, random);
    EXPECT_EQ(refused.outcome, TurnOutcome::historyFull);
    EXPECT_EQ(m->history.lastSlot, HISTORY_COLUMNS - 2);
    EXPECT_EQ(m->portfolio.turn, before.turn);
    EXPECT_EQ(m->portfolio.currentAccount, before.currentAccount);
    EXPECT_EQ(random.DrawCount(), draws) << "nothing computed";
    EXPECT_EQ(random.SeedCount(), seeds) << "nor seeded";
    EXPECT_EQ(m->history.HistoryTable[0][HISTORY_COLUMNS - 1], 0) << "nothing written";

    // F9 with saving: a block opening in the last column could play no turn, so none opens there.
    const int16_t blocks = m->history.blockCount;
    EXPECT_FALSE(BlockStartNext(m->history, m->portfolio)) << "no room left for another block";
    EXPECT_EQ(m->history.lastSlot, HISTORY_COLUMNS - 2);
    EXPECT_EQ(m->history.blockCount, blocks);

    m->history.lastSlot = HISTORY_COLUMNS - 3;
    EXPECT_FALSE(BlockStartNext(m->history, m->portfolio));
    // From column COLUMNS - 4 the next block opens in COLUMNS - 3 and has room for its turn.
    m->history.lastSlot = HISTORY_COLUMNS - 4;
    ASSERT_TRUE(BlockStartNext(m->history, m->portfolio));
    EXPECT_EQ(m->history.lastSlot, HISTORY_COLUMNS - 3);
    EXPECT_TRUE(HistoryRecordTurn(m->history, m->portfolio));
    EXPECT_EQ(GamePlayTurn(*m, random).outcome, TurnOutcome::computed);

    m->history.lastSlot = HISTORY_COLUMNS;
    EXPECT_FALSE(HistoryRecordTurn(m->history, m->portfolio)) << "never past the table";
}

// Saved, a block leaves its columns and the next starts after them; not saved, it starts again in
// its own first column.
TEST(InvestmentHistory, BlockTable) {
    auto m = NewModel();
    InvestmentHistory& h = m->history;
    pctest::ScriptedRandom random({16384});
    EXPECT_TRUE(BlockNothingPlayed(h));
    GamePlayTurn(*m, random);
    GamePlayTurn(*m, random);
    EXPECT_FALSE(BlockNothingPlayed(h));
    EXPECT_EQ(h.BlockEndTable[1], 2);

    ASSERT_TRUE(BlockStartNext(h, m->portfolio));
    EXPECT_EQ(h.lastSlot, 3);
    EXPECT_EQ(h.blockCount, 2);
    EXPECT_EQ(h.currentBlock, 2);
    EXPECT_EQ(m->portfolio.turn, 0);
    EXPECT_EQ(h.BlockEndTable[1], 2) << "block 1 ends where it did";
    EXPECT_TRUE(BlockNothingPlayed(h));

    GamePlayTurn(*m, random);
    GamePlayTurn(*m, random);
    GamePlayTurn(*m, random);
    EXPECT_EQ(h.lastSlot, 6);
    EXPECT_EQ(h.BlockEndTable[2], 6);
    BlockRestart(h);
    EXPECT_EQ(h.lastSlot, 3);
    EXPECT_EQ(h.BlockEndTable[2], 3);
    EXPECT_EQ(h.blockCount, 2);
    EXPECT_TRUE(BlockNothingPlayed(h));
}

}  // namespace
