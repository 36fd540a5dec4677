// The turn engine: two turns of play worked by hand, restarts and the history's capacity.
#include "yal/model/turn_engine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "scripted_random.h"

namespace yal {
namespace {

// The tests drive the engine by the same sequence of calls a game makes: GameStartTurn,
// GameRecordTurnStart, then for each of the two players GameAcceptPrompt, the trades,
// ExchangeEndMove and GameFinishMove. All state sits in one YalModelState: the market, the
// engine's counters and the history table, where each turn start fills one column. blockTable[b]
// holds the column before block b's first one, so blockTable[b + 1] is the last column of block b.
// Scripted draws make the prices and counts repeatable. The later tests cover restarts and what
// happens when columns or blocks run out.
constexpr int JUPITER = 0, SATURN = 1, VENUS = 2, MARS = 3;

// The table is indexed by row first, then by column.
float Column(const YalModelState& s, int row, int column) {
    return s.history.value[row][column];
}

// The program's start: block start values and the opening column.
std::unique_ptr<YalModelState> StartProgram() {
    auto s = std::make_unique<YalModelState>();
    GameInitState(*s);
    // This fills column 0 before any counts are drawn. GameRecordTurnStart writes the same column
    // again once the first turn has started, because historySlot moves on only when a turn is
    // complete.
    HistoryRecordTurn(s->market, s->engine, s->history);
    return s;
}

// One turn without trades; every draw 0.
void PlayQuietTurn(YalModelState& s) {
    pctest::ScriptedRandom random{0};
    GameStartTurn(s, random);
    GameRecordTurnStart(s);
    ASSERT_EQ(GameAcceptPrompt(s), PromptOutcome::move);
    ExchangeEndMove(s, random);
    ASSERT_EQ(GameFinishMove(s), MoveOutcome::secondPlayer);
    ASSERT_EQ(GameAcceptPrompt(s), PromptOutcome::move);
    ExchangeEndMove(s, random);
    ASSERT_EQ(GameFinishMove(s), MoveOutcome::turnComplete);
}

// Turn 1, draws 16384 at the turn start: rising profits give share demand 10 + 4, share offer 1 + 4,
// bond offer 5 + 5, bond demand 1 + 4.
// Player 1 buys 3 ЮПИТЕР shares at 82: cash 500 - 246 = 254, offer 5 - 3 = 2. Player 2 finds 2
// left, buys 2 САТУРН bonds at 87: cash 500 - 174 = 326.
// Price update, draws 0 (divisor = shares held + 5):
//   ЮПИТЕР profit 2201.1373 + 3 x 82 = 2447.1373, dividend 1.5 x sqrt(2447.1373 / 8) = 26.23466;
//     untraded in the second move: 3 x (46.17240 + 26.23466) / 2.25 = 96.5427
//   САТУРН profit 1794.6321 + 2 x 87 = 1968.6321; bonds bought in the second move: 87 x 1.1 = 95.7
// Turn 2's column: cash before the credit, the incomes apart: player 1 3 x 26.23466 = 78.70398,
// player 2 2 x 200 x 0.10 = 40; credited at the first player's Enter: 332.70398 and 366.
TEST(TurnEngine, TwoTurnsWithTradesByBothPlayers) {
    auto s = StartProgram();
    EXPECT_EQ(s->engine.turn, 0);
    EXPECT_EQ(s->engine.moveStep, 1);

    pctest::ScriptedRandom counts{16384};
    GameStartTurn(*s, counts);
    // Four counts for each of the four companies, with the generator seeded once before the first
    // draw.
    EXPECT_EQ(counts.DrawCount(), 16u);
    EXPECT_EQ(counts.SeedsAtDraws(), std::vector<std::size_t>{0});
    EXPECT_EQ(s->market.companies[JUPITER].shareDemand, 14);
    EXPECT_EQ(s->market.companies[JUPITER].shareOffer, 5);
    EXPECT_EQ(s->market.companies[SATURN].bondOffer, 10);
    EXPECT_EQ(s->market.companies[SATURN].bondDemand, 5);

    ASSERT_EQ(GameRecordTurnStart(*s), HistoryRecordResult::recorded);
    EXPECT_EQ(Column(*s, HistoryCompanyRow(JUPITER, ROW_SHARE_OFFER), 0), 5);
    // No price update has run yet, so column 0 shows the profit a block starts with.
    EXPECT_EQ(Column(*s, HistoryCompanyRow(MARS, ROW_PROFIT), 0), 2300);
    EXPECT_EQ(Column(*s, HistoryPlayerRow(1, ROW_CASH), 0), 500);

    ASSERT_EQ(GameAcceptPrompt(*s), PromptOutcome::move);
    EXPECT_EQ(s->engine.currentPlayer, 0);
    ASSERT_EQ(TradeBuy(s->market, 0, MarketKind::shares, JUPITER, 3), TradeOutcome::accepted);
    EXPECT_FLOAT_EQ(s->market.players[0].cash, 254);
    // An empty script: the first move must neither draw nor seed, which the two checks after the
    // call confirm.
    pctest::ScriptedRandom none{};
    EXPECT_FALSE(ExchangeEndMove(*s, none));  // no update after the first move
    EXPECT_EQ(none.DrawCount(), 0u);
    EXPECT_EQ(none.SeedCount(), 0u);
    ASSERT_EQ(GameFinishMove(*s), MoveOutcome::secondPlayer);
    EXPECT_EQ(s->market.companies[JUPITER].sharePurchases, 0);  // counters cleared after each move
    EXPECT_EQ(s->market.companies[JUPITER].shareOffer, 2);      // what was bought is gone for the second

    ASSERT_EQ(GameAcceptPrompt(*s), PromptOutcome::move);
    EXPECT_EQ(s->engine.currentPlayer, 1);
    EXPECT_FLOAT_EQ(s->market.players[0].cash, 254);  // nothing credited at the second prompt
    // Player 1 left 2 shares on offer, so 3 are refused. The offer is shared by both players
    // within a turn and is drawn again only at the next turn start.
    EXPECT_EQ(TradeBuy(s->market, 1, MarketKind::shares, JUPITER, 3), TradeOutcome::notOffered);
    ASSERT_EQ(TradeBuy(s->market, 1, MarketKind::bonds, SATURN, 2), TradeOutcome::accepted);
    pctest::ScriptedRandom update{0};
    EXPECT_TRUE(ExchangeEndMove(*s, update));
    // One draw for each company; it goes into the divisor of the dividend.
    EXPECT_EQ(update.DrawCount(), 4u);
    EXPECT_EQ(update.SeedsAtDraws(), std::vector<std::size_t>{0});
    // Player 1's shares count here because profit uses what is held, while the share price below
    // uses only the trades of the second move. The 3 shares are valued at 82, the price before
    // this update.
    EXPECT_NEAR(s->market.companies[JUPITER].profit, 2447.1373, 1e-2);
    EXPECT_NEAR(s->market.companies[JUPITER].dividend, 26.23466, 1e-3);
    EXPECT_NEAR(s->market.companies[JUPITER].sharePrice, 96.5427, 1e-2);
    EXPECT_NEAR(s->market.companies[SATURN].profit, 1968.6321, 1e-2);
    EXPECT_NEAR(s->market.companies[SATURN].bondPrice, 95.7, 1e-3);
    ASSERT_EQ(GameFinishMove(*s), MoveOutcome::turnComplete);
    EXPECT_EQ(s->engine.turn, 1);
    EXPECT_EQ(s->engine.moveStep, 1);
    // Completing the turn moves historySlot on to column 1, and blockTable[2], the last column of
    // block 1, moves with it.
    EXPECT_EQ(s->engine.historySlot, 1);
    EXPECT_EQ(s->engine.blockTable[2], 1);
    EXPECT_EQ(s->market.companies[SATURN].bondPurchases, 0);

    pctest::ScriptedRandom counts2{0};
    GameStartTurn(*s, counts2);
    // Recorded after the turn start and before the prompt, so the column shows the incomes while
    // they are still apart from the cash. Recording after the prompt would show them already added
    // and set back to 0.
    ASSERT_EQ(GameRecordTurnStart(*s), HistoryRecordResult::recorded);
    EXPECT_NEAR(Column(*s, HistoryPlayerRow(0, ROW_CASH), 1), 254, 1e-3);
    EXPECT_NEAR(Column(*s, HistoryPlayerRow(0, ROW_SHARE_INCOME), 1), 78.70398, 1e-3);
    EXPECT_NEAR(Column(*s, HistoryPlayerRow(1, ROW_CASH), 1), 326, 1e-3);
    EXPECT_NEAR(Column(*s, HistoryPlayerRow(1, ROW_BOND_INCOME), 1), 40, 1e-4);
    // The held rows are one for each company in company order, so the company index is added to
    // the first of them.
    EXPECT_EQ(Column(*s, HistoryPlayerRow(0, ROW_SHARES_HELD + JUPITER), 1), 3);
    EXPECT_EQ(Column(*s, HistoryPlayerRow(1, ROW_BONDS_HELD + SATURN), 1), 2);
    EXPECT_NEAR(Column(*s, HistoryCompanyRow(JUPITER, ROW_SHARE_PRICE), 1), 96.5427, 1e-2);
    EXPECT_NEAR(Column(*s, HistoryCompanyRow(SATURN, ROW_BOND_PRICE), 1), 95.7, 1e-3);

    ASSERT_EQ(GameAcceptPrompt(*s), PromptOutcome::move);
    EXPECT_NEAR(s->market.players[0].cash, 332.70398, 1e-3);
    EXPECT_NEAR(s->market.players[1].cash, 366, 1e-3);
    // The incomes are cleared when they are credited; otherwise the same money could be paid again
    // at a later prompt.
    EXPECT_EQ(s->market.players[0].shareIncome, 0);
    EXPECT_EQ(s->market.players[1].bondIncome, 0);
}

TEST(TurnEngine, FirstTurnIncomesAreZero) {
    auto s = StartProgram();
    pctest::ScriptedRandom random{0};
    GameStartTurn(*s, random);
    GameRecordTurnStart(*s);
    EXPECT_EQ(Column(*s, HistoryPlayerRow(0, ROW_SHARE_INCOME), 0), 0);
    EXPECT_EQ(Column(*s, HistoryPlayerRow(1, ROW_BOND_INCOME), 0), 0);
}

// Each field gets a value of its own, so two swapped rows would be noticed. A company takes 7
// rows, which puts ВЕНЕРА, index 2, at 2 x 7 = 14. Rows 28 and 29 are the bank rate and the total
// profit, and a player takes 11 rows from row 30 on, which puts the second player at 41.
TEST(TurnEngine, ColumnRowsHoldTheirValues) {
    YalModelState s;
    s.engine.historySlot = 7;
    CompanyState& venus = s.market.companies[VENUS];
    venus.profit = 11;
    venus.sharePrice = 12;
    venus.shareDemand = 13;
    venus.shareOffer = 14;
    venus.bondPrice = 15;
    venus.bondDemand = 16;
    venus.bondOffer = 17;
    s.market.bankRate = 28.5f;
    s.market.totalProfit = 29.5f;
    s.market.players[1] = {.cash = 41,
                           .shareIncome = 42,
                           .bondIncome = 43,
                           .sharesHeld = {44, 45, 46, 47},
                           .bondsHeld = {48, 49, 50, 51}};
    ASSERT_EQ(HistoryRecordTurn(s.market, s.engine, s.history), HistoryRecordResult::recorded);
    const float venusRows[] = {11, 12, 13, 14, 15, 16, 17};
    // The rows are written as plain numbers and not through HistoryCompanyRow, so that a mistake
    // in that function could not hide itself.
    for (int r = 0; r < 7; ++r) EXPECT_EQ(Column(s, 14 + r, 7), venusRows[r]) << 14 + r;
    EXPECT_EQ(Column(s, 28, 7), 28.5f);
    EXPECT_EQ(Column(s, 29, 7), 29.5f);
    // The second player's fields were given their own row numbers as values, so the row serves as
    // the expected value.
    for (int r = 41; r <= 51; ++r) EXPECT_EQ(Column(s, r, 7), r) << r;
    EXPECT_EQ(Column(s, 30, 7), 500);  // the first player's cash
    EXPECT_EQ(Column(s, 14, 6), 0);    // other columns untouched
}

// strlen counts bytes. The table captions share a single width, while the chart captions may have
// either of two.
TEST(TurnEngine, CaptionsHaveTheirWidths) {
    for (int r = 0; r < HISTORY_ROWS; ++r) {
        EXPECT_EQ(std::strlen(HISTORY_TABLE_CAPTIONS[r]), 28u) << r;
        const std::size_t chart = std::strlen(HISTORY_CHART_CAPTIONS[r]);
        EXPECT_TRUE(chart == 20 || chart == 21) << r;
    }
}

// With the turn counter still at 0 a restart is refused even when saving is chosen, and the slot,
// the block count and the reset flag stay as they were.
TEST(Restart, NotBeforeTheFirstCompletedTurn) {
    auto s = StartProgram();
    pctest::ScriptedRandom random{0};
    GameStartTurn(*s, random);
    GameRecordTurnStart(*s);
    EXPECT_FALSE(GameRestartAllowed(*s));
    const TurnState before = s->engine;
    EXPECT_EQ(GameApplyRestart(*s, RESTART_SAVED), RestartOutcome::notStarted);
    EXPECT_EQ(s->engine.historySlot, before.historySlot);
    EXPECT_EQ(s->engine.blockCount, 1);
    EXPECT_FALSE(s->engine.resetRequested);
    EXPECT_STREQ(MSG_GAME_START.text, "Начало игpы");
}

// Two turns played (columns 0, 1, 2), then F9 in the middle of turn 3, after the first move.
class RestartMidTurn : public testing::Test {
protected:
    // The two quiet turns and the third turn start fill columns 0 to 2. ExchangeEndMove is left
    // out after the purchase because it does nothing in a first move. The bought МАРС share lets
    // the tests tell a reset portfolio from a kept one.
    void SetUp() override {
        s = StartProgram();
        PlayQuietTurn(*s);
        PlayQuietTurn(*s);
        pctest::ScriptedRandom random{0};
        GameStartTurn(*s, random);
        GameRecordTurnStart(*s);
        ASSERT_EQ(GameAcceptPrompt(*s), PromptOutcome::move);
        ASSERT_EQ(TradeBuy(s->market, 0, MarketKind::shares, MARS, 1), TradeOutcome::accepted);
        ASSERT_EQ(GameFinishMove(*s), MoveOutcome::secondPlayer);
        ASSERT_TRUE(GameRestartAllowed(*s));
    }
    // The loop after the restart: the move returns, then the top of a turn.
    void ContinueAfterRestart() {
        // GameApplyRestart moves the slot and raises the flag. GameFinishMove then answers restart
        // instead of going on to the next player, and once GameStartTurn has run, the market is at
        // its start values and the flag is down. Recording must come last so that the column holds
        // the fresh values.
        EXPECT_TRUE(s->engine.resetRequested);
        EXPECT_EQ(GameFinishMove(*s), MoveOutcome::restart);
        pctest::ScriptedRandom random{0};
        GameStartTurn(*s, random);
        EXPECT_FALSE(s->engine.resetRequested);
        GameRecordTurnStart(*s);
    }
    std::unique_ptr<YalModelState> s;
};

TEST_F(RestartMidTurn, SavedStartsTheNextBlockAfterTheSavedColumns) {
    EXPECT_EQ(GameApplyRestart(*s, RESTART_SAVED), RestartOutcome::newBlock);
    EXPECT_EQ(s->engine.blockCount, 2);
    EXPECT_EQ(s->engine.shownBlock, 2);
    // The slot was 2, the column of the turn in progress. That column stays with block 1, and the
    // new block begins at the next one.
    EXPECT_EQ(s->engine.historySlot, 3);
    ContinueAfterRestart();
    EXPECT_EQ(s->engine.turn, 0);
    EXPECT_EQ(s->engine.moveStep, 1);
    EXPECT_EQ(s->market.players[0].cash, 500);
    EXPECT_EQ(s->market.players[0].sharesHeld[MARS], 0);
    EXPECT_EQ(Column(*s, HistoryPlayerRow(0, ROW_CASH), 3), 500);
    // Block 1 keeps its three columns; the half-played turn left none.
    const HistoryColumns first = HistoryBlockColumns(s->engine, 1);
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.count, 3);
    const HistoryColumns second = HistoryBlockColumns(s->engine, 2);
    EXPECT_EQ(second.first, 3);
    EXPECT_EQ(second.count, 1);
    // This starts the turn a second time, so column 3 is simply recorded again. The slot goes to 4
    // only when the turn is complete.
    PlayQuietTurn(*s);
    EXPECT_EQ(s->engine.blockTable[3], 4);
    EXPECT_EQ(HistoryBlockColumns(s->engine, 2).count, 2);
    EXPECT_EQ(HistoryBlockColumns(s->engine, 1).count, 3);
}

// The slot returns to blockTable[1] + 1 = -1 + 1 = 0, and the block count stays. blockTable[2] has
// to go back too, or block 1 would still seem to reach column 2.
TEST_F(RestartMidTurn, NotSavedPlaysTheBlockAgainFromItsFirstColumn) {
    EXPECT_EQ(GameApplyRestart(*s, RESTART_NOT_SAVED), RestartOutcome::replay);
    EXPECT_EQ(s->engine.blockCount, 1);
    EXPECT_EQ(s->engine.historySlot, 0);
    EXPECT_EQ(s->engine.blockTable[2], 0);
    ContinueAfterRestart();
    EXPECT_EQ(s->engine.turn, 0);
    const HistoryColumns block = HistoryBlockColumns(s->engine, 1);
    EXPECT_EQ(block.first, 0);
    // Only the opening column belongs to the replayed block; the columns of the dropped turns are
    // no longer counted.
    EXPECT_EQ(block.count, 1);
}

TEST_F(RestartMidTurn, NotSavedInALaterBlockGoesBackToThatBlocksFirstColumn) {
    GameApplyRestart(*s, RESTART_SAVED);
    ContinueAfterRestart();
    PlayQuietTurn(*s);  // block 2: columns 3 and 4
    EXPECT_EQ(GameApplyRestart(*s, RESTART_NOT_SAVED), RestartOutcome::replay);
    // blockTable[2] is 2, so block 2 begins again at column 3 and not at column 0.
    EXPECT_EQ(s->engine.historySlot, 3);
    EXPECT_EQ(s->engine.blockTable[3], 3);
    EXPECT_EQ(s->engine.blockTable[2], 2);  // block 1 untouched
    EXPECT_EQ(HistoryBlockColumns(s->engine, 1).count, 3);
}

TEST_F(RestartMidTurn, CancelledChangesNothing) {
    const TurnState before = s->engine;
    EXPECT_EQ(GameApplyRestart(*s, RESTART_CANCELLED), RestartOutcome::cancelled);
    EXPECT_FALSE(s->engine.resetRequested);
    EXPECT_EQ(s->engine.historySlot, before.historySlot);
    // Still the second player's move, with the first player's purchase kept, so play goes on where
    // it stopped.
    EXPECT_EQ(s->engine.moveStep, 2);
    EXPECT_EQ(s->market.players[0].sharesHeld[MARS], 1);
}

// The history holds 300 turns in 20 blocks of 15; the 301st turn and a 21st block are refused.
TEST(HistoryCapacity, TwentyBlocksOfFifteenTurnsFillItExactly) {
    // A block takes its opening column and one for each turn, 1 + 15 = 16, so 20 blocks need 320
    // columns. Block 20 runs from column 19 x 16 = 304 to 319, the last one.
    auto s = StartProgram();
    for (int block = 1; block <= MAX_BLOCKS; ++block) {
        for (int t = 0; t < 15; ++t) PlayQuietTurn(*s);
        // The last block gets no restart, so the checks after the loop see it with all its turns
        // played. Each earlier restart follows the 15th turn directly, before that turn's closing
        // column is recorded; only the column numbers matter here.
        if (block < MAX_BLOCKS) {
            ASSERT_EQ(GameApplyRestart(*s, RESTART_SAVED), RestartOutcome::newBlock);
            ASSERT_EQ(GameFinishMove(*s), MoveOutcome::restart);
        }
    }
    EXPECT_EQ(s->engine.historySlot, HISTORY_COLUMNS - 1);
    EXPECT_EQ(s->engine.blockTable[MAX_BLOCKS + 1], HISTORY_COLUMNS - 1);
    const HistoryColumns last = HistoryBlockColumns(s->engine, MAX_BLOCKS);
    EXPECT_EQ(last.first, HISTORY_COLUMNS - 16);
    EXPECT_EQ(last.count, 16);

    // The last column takes the 300th turn's state, but no further turn is played.
    pctest::ScriptedRandom random{0};
    GameStartTurn(*s, random);
    EXPECT_EQ(GameRecordTurnStart(*s), HistoryRecordResult::recorded);
    const float cash = s->market.players[0].cash;
    // A further turn would end by moving to a column that does not exist, so it is refused at the
    // prompt, before the cash or the move step changes.
    EXPECT_EQ(GameAcceptPrompt(*s), PromptOutcome::historyFull);
    EXPECT_EQ(s->market.players[0].cash, cash);
    EXPECT_EQ(s->engine.moveStep, 1);

    // A saved restart leads to block 21, which has no column and cannot be played or restarted.
    ASSERT_EQ(GameApplyRestart(*s, RESTART_SAVED), RestartOutcome::newBlock);
    EXPECT_EQ(GameFinishMove(*s), MoveOutcome::restart);
    GameStartTurn(*s, random);
    EXPECT_EQ(s->engine.blockCount, MAX_BLOCKS + 1);
    // Both limits are passed here: the slot is one past the last column and the block one past the
    // last block.
    EXPECT_EQ(GameRecordTurnStart(*s), HistoryRecordResult::noColumn);
    EXPECT_EQ(GameAcceptPrompt(*s), PromptOutcome::historyFull);
    EXPECT_FALSE(GameRestartAllowed(*s));
    EXPECT_EQ(HistoryBlockColumns(s->engine, MAX_BLOCKS + 1).count, 0);
    // The refused block 21 must not shorten the one before it.
    EXPECT_EQ(HistoryBlockColumns(s->engine, MAX_BLOCKS).count, 16);
}

// Recording and playing have different limits, so each row gives both answers for one slot and one
// block.
struct CapacityCase {
    int historySlot, blockCount;
    HistoryRecordResult record;
    PromptOutcome prompt;
};

TEST(HistoryCapacity, RefusedAtTheLastColumnAndPastTheLastBlock) {
    // In the last column a state can still be recorded, but a move needs one more column for the
    // turn's end, so HISTORY_COLUMNS - 2 is the last slot that allows play. The rows at column 100
    // show that the block limit refuses even with free columns left.
    const CapacityCase cases[] = {
        {0, 1, HistoryRecordResult::recorded, PromptOutcome::move},
        {HISTORY_COLUMNS - 2, 1, HistoryRecordResult::recorded, PromptOutcome::move},
        {HISTORY_COLUMNS - 1, 1, HistoryRecordResult::recorded, PromptOutcome::historyFull},
        {HISTORY_COLUMNS, 3, HistoryRecordResult::noColumn, PromptOutcome::historyFull},
        {100, MAX_BLOCKS, HistoryRecordResult::recorded, PromptOutcome::move},
        {100, MAX_BLOCKS + 1, HistoryRecordResult::noColumn, PromptOutcome::historyFull},
    };
    for (const CapacityCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "column " << t.historySlot << ", block " << t.blockCount);
        // StartProgram is not used because its opening column would leave values in the table, and
        // the check for a refused recording expects every cell to be 0.
        auto s = std::make_unique<YalModelState>();
        GameInitState(*s);
        s->engine.historySlot = static_cast<int16_t>(t.historySlot);
        s->engine.blockCount = static_cast<int16_t>(t.blockCount);
        s->engine.shownBlock = s->engine.blockCount;
        // An income waiting to be credited shows whether the prompt went through: 500 + 5 = 505
        // after a move, 500 after a refusal.
        s->market.players[1].shareIncome = 5;
        EXPECT_EQ(HistoryRecordTurn(s->market, s->engine, s->history), t.record);
        if (t.record == HistoryRecordResult::noColumn) {
            for (const auto& row : s->history.value)
                for (float v : row) ASSERT_EQ(v, 0);
        }
        EXPECT_EQ(GameAcceptPrompt(*s), t.prompt);
        EXPECT_EQ(s->market.players[1].cash, t.prompt == PromptOutcome::move ? 505 : 500);
    }
}

// Blocks 0 and 4 lie outside 1 to blockCount and get no columns. Block 1 runs from -1 + 1 = 0 to
// 150, which is 151 columns.
TEST(HistoryCapacity, BlockColumnsStayInsideTheTable) {
    TurnState e;
    e.blockCount = 3;
    e.blockTable = {0, -1, 150, HISTORY_COLUMNS - 1};
    e.turn = 5;  // inconsistent on purpose: block 3 would run past the table
    EXPECT_EQ(HistoryBlockColumns(e, 0).count, 0);
    EXPECT_EQ(HistoryBlockColumns(e, 4).count, 0);
    const HistoryColumns b1 = HistoryBlockColumns(e, 1);
    EXPECT_EQ(b1.first, 0);
    EXPECT_EQ(b1.count, 151);
    const HistoryColumns b3 = HistoryBlockColumns(e, 3);
    // The start is not pulled back into the table. It stands one past the last column, and only
    // the count of 0 keeps a loop over the block from reading there.
    EXPECT_EQ(b3.first, HISTORY_COLUMNS);
    EXPECT_EQ(b3.count, 0);
}

}  // namespace
}  // namespace yal
