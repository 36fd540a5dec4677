// The history's bookkeeping over blocks and its fixed capacity.
#include "nelb/model/history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "nelb/model/turn.h"

namespace {

using namespace nelb;

// Steps of a run: S block start (its starting column), T a turn (marked with its number in the
// cash row), Y the block saved, N the block not saved.
struct PlayRun {
    std::unique_ptr<CompetitionHistory> history = std::make_unique<CompetitionHistory>();
    NelbModelState state;
    int turns = 0;
    std::vector<BlockSaveOutcome> saves;

    void Do(const std::string& steps) {
        for (char step : steps) {
            switch (step) {
                case 'S':
                    GameInitState(state);
                    HistoryRecordTurn(*history, state);
                    break;
                case 'T':
                    state.cash = static_cast<float>(++turns);
                    HistoryCountTurn(*history, state);
                    break;
                case 'Y':
                    saves.push_back(HistoryBlockSaved(*history));
                    break;
                case 'N':
                    HistoryBlockDiscarded(*history);
                    break;
            }
        }
    }
};

TEST(CompetitionHistory, BlocksAndTheirColumns) {
    struct Case {
        const char* name;
        const char* steps;
        int slot, block;
        std::vector<int16_t> table;                      // T[1] ...
        std::vector<std::pair<int, float>> cashColumns;  // column, turn marker
    };
    const Case cases[] = {
        {"one block of 3 turns", "STTT", 3, 1, {0, 3}, {{0, 2000}, {1, 1}, {2, 2}, {3, 3}}},
        // Block 2 starts at column 4 (its starting column) and plays in 5 and 6.
        {"saved: the next block after a starting column",
         "STTTYSTT",
         6,
         2,
         {0, 3, 6},
         {{3, 3}, {4, 2000}, {5, 4}, {6, 5}}},
        {"block 1 not saved: replayed from column 0", "STTTNST", 1, 1, {0, 1}, {{0, 2000}, {1, 4}, {2, 2}}},
        // Block 2 replayed over its starting column 4 and its first turn column 5.
        {"block 2 not saved: replayed over its columns",
         "STTTYSTTNST",
         5,
         2,
         {0, 3, 5},
         {{4, 2000}, {5, 6}, {6, 5}}},
        // The replayed block 2 saved: block 3 starts after its last column 5.
        {"a replayed block saved", "STTTYSTTNSTYST", 7, 3, {0, 3, 5, 7}, {{6, 2000}, {7, 7}}},
        {"a new block right after the start-up: nothing before column 0",
         "ST",
         1,
         1,
         {0, 1},
         {{0, 2000}, {1, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PlayRun run;
        run.Do(k.steps);
        const CompetitionHistory& h = *run.history;
        EXPECT_EQ(h.historySlot, k.slot);
        EXPECT_EQ(h.blockCount, k.block);
        EXPECT_EQ(h.blockTable[0], -1);
        for (std::size_t b = 0; b < k.table.size(); ++b)
            EXPECT_EQ(h.blockTable[b + 1], k.table[b]) << "T[" << b + 1 << "]";
        for (const auto& [column, marker] : k.cashColumns)
            EXPECT_EQ(h.At(ROW_CASH, column), marker) << column;
        for (BlockSaveOutcome outcome : run.saves) EXPECT_EQ(outcome, BlockSaveOutcome::NextBlock);
    }
}

TEST(CompetitionHistory, TurnsSinceTheBlockEnd) {
    PlayRun run;
    run.Do("STT");
    EXPECT_EQ(run.history->turnsSinceBlockEnd, 2);
    run.Do("Y");
    EXPECT_EQ(run.history->turnsSinceBlockEnd, 0);
    run.Do("STN");
    EXPECT_EQ(run.history->turnsSinceBlockEnd, 0);
}

TEST(CompetitionHistory, TurnRefusedWhenNoColumnIsLeft) {
    auto history = std::make_unique<CompetitionHistory>();
    NelbModelState state;
    GameInitState(state);
    state.moneyDemand = 4000;
    state.planPrice = 3;
    state.planQuantity = 100;

    // Column 318 recorded: one more turn fits, into the last column 319.
    history->historySlot = HISTORY_COLUMNS - 2;
    ASSERT_EQ(GamePlayTurn(state, *history), TurnOutcome::Played);
    EXPECT_EQ(history->historySlot, HISTORY_COLUMNS - 1);
    EXPECT_EQ(history->blockTable[2], HISTORY_COLUMNS - 1);

    const NelbModelState before = state;
    const auto values = history->values;
    EXPECT_FALSE(HistoryHasRoom(*history));
    EXPECT_EQ(GamePlayTurn(state, *history), TurnOutcome::HistoryFull);
    EXPECT_EQ(state.turn, before.turn);
    EXPECT_EQ(state.cash, before.cash);
    EXPECT_EQ(state.runSumPrice, before.runSumPrice);
    EXPECT_EQ(history->historySlot, HISTORY_COLUMNS - 1);
    EXPECT_EQ(history->blockTable[2], HISTORY_COLUMNS - 1);
    EXPECT_EQ(history->turnsSinceBlockEnd, 1);
    EXPECT_TRUE(values == history->values);

    // Counting or recording past the table writes nothing.
    HistoryCountTurn(*history, state);
    history->historySlot = HISTORY_COLUMNS;
    HistoryRecordTurn(*history, state);
    EXPECT_TRUE(values == history->values);
}

TEST(CompetitionHistory, NoFurtherBlockFitsTheSavedOneIsReplayed) {
    struct Case {
        const char* name;
        int16_t block;
        int16_t lastColumn;  // of the saved block
        BlockSaveOutcome outcome;
        int16_t slot;  // afterwards
    };
    // Block 1 ends in the last column but two: its successor starts in 318 and plays in 319.
    const Case cases[] = {
        {"room for a starting column and a turn", 1, HISTORY_COLUMNS - 3, BlockSaveOutcome::NextBlock,
         HISTORY_COLUMNS - 2},
        {"a starting column but no turn: block 1 replayed from 0", 1, HISTORY_COLUMNS - 2,
         BlockSaveOutcome::Replayed, 0},
        {"the last column used", 1, HISTORY_COLUMNS - 1, BlockSaveOutcome::Replayed, 0},
        // Block 20 began after T[20] = 100: it is replayed from its starting column 101.
        {"block 20 saved: no 21st block", HISTORY_BLOCKS, 150, BlockSaveOutcome::Replayed, 101},
        {"block 19 saved: block 20 follows", HISTORY_BLOCKS - 1, 150, BlockSaveOutcome::NextBlock, 151},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto history = std::make_unique<CompetitionHistory>();
        history->blockCount = k.block;
        if (k.block > 1) history->blockTable[static_cast<std::size_t>(k.block)] = 100;
        history->historySlot = k.lastColumn;
        history->blockTable[static_cast<std::size_t>(k.block) + 1] = k.lastColumn;
        history->turnsSinceBlockEnd = 3;
        EXPECT_EQ(HistoryBlockSaved(*history), k.outcome);
        EXPECT_EQ(history->historySlot, k.slot);
        EXPECT_EQ(history->turnsSinceBlockEnd, 0);
        const bool next = k.outcome == BlockSaveOutcome::NextBlock;
        EXPECT_EQ(history->blockCount, next ? k.block + 1 : k.block);
        if (!next) {
            EXPECT_EQ(history->blockTable[static_cast<std::size_t>(k.block) + 1], k.slot) << "as after НЕТ";
        }
    }
}

TEST(CompetitionHistory, TwentyBlocksOfOneTurn) {
    PlayRun run;
    for (int b = 0; b < HISTORY_BLOCKS; ++b) run.Do("STY");
    ASSERT_EQ(run.saves.size(), static_cast<std::size_t>(HISTORY_BLOCKS));
    for (int b = 0; b + 1 < HISTORY_BLOCKS; ++b)
        EXPECT_EQ(run.saves[static_cast<std::size_t>(b)], BlockSaveOutcome::NextBlock);
    EXPECT_EQ(run.saves.back(), BlockSaveOutcome::Replayed);
    // Block b starts in column 2b - 2 and plays in 2b - 1: block 20 in 38 and 39, after
    // T[20] = 37. Replayed, it starts again in 38.
    EXPECT_EQ(run.history->blockCount, HISTORY_BLOCKS);
    EXPECT_EQ(run.history->historySlot, 2 * HISTORY_BLOCKS - 2);
    EXPECT_EQ(run.history->blockTable[HISTORY_BLOCKS], 2 * HISTORY_BLOCKS - 3);
    EXPECT_EQ(run.history->blockTable[HISTORY_BLOCKS + 1], 2 * HISTORY_BLOCKS - 2);
    run.Do("ST");
    EXPECT_EQ(run.history->At(ROW_CASH, 2 * HISTORY_BLOCKS - 1), HISTORY_BLOCKS + 1)
        << "over block 20's column";
}

TEST(CompetitionHistory, MessagesFitTheQuestionWindow) {
    // Window 4 spans columns 24-56 with its frame: 31 interior columns, the lines from column 1.
    for (const auto* lines : {&HISTORY_FULL_LINES, &HISTORY_REPLAY_LINES})
        for (const char* line : *lines) EXPECT_LE(std::strlen(line), 30u) << line;
}

}  // namespace
