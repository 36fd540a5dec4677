// The history of the program run: 26 indicators by column, a starting column per block and one
// column per computed turn, with the block table that locates each block's columns.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "nelb/model/model_state.h"

namespace nelb {

constexpr int HISTORY_ROWS = 26;
constexpr int HISTORY_TURNS = 300;
constexpr int HISTORY_BLOCKS = 20;
constexpr int HISTORY_COLUMNS = HISTORY_TURNS + HISTORY_BLOCKS;  // turns and the blocks' starting columns
constexpr float CHART_NO_VALUE = PRICE_OUT;                      // a competitor out of the market

// Rows; the competitors' rows are by type: row + type - 1.
constexpr int ROW_DEMAND_UNITS = 0;
constexpr int ROW_TOTAL_OFFER = 1;
constexpr int ROW_PRICE = 2;
constexpr int ROW_QUANTITY = 3;
constexpr int ROW_SALES_PERCENT = 4;
constexpr int ROW_COST = 5;
constexpr int ROW_PROFIT = 6;
constexpr int ROW_CASH = 7;
constexpr int ROW_MARKET_SHARE = 8;
constexpr int ROW_RIVAL_PRICE = 9;
constexpr int ROW_RIVAL_QUANTITY = 13;
constexpr int ROW_RIVAL_SALES_PERCENT = 17;
constexpr int ROW_MEAN_PRICE = 21;
constexpr int ROW_RIVAL_SHARE = 22;

struct CompetitionHistory {
    // Row r, column c at r x HISTORY_COLUMNS + c (the chart's row stride is HISTORY_COLUMNS).
    std::array<float, HISTORY_ROWS * HISTORY_COLUMNS> values{};
    // By block b from 1: entry b + 1 is the column of block b's last turn; entry 1 is block 1's
    // starting column 0; a later block b starts at the column after entry b.
    std::array<int16_t, HISTORY_BLOCKS + 2> blockTable{-1, 0};
    int16_t historySlot = 0;  // column of the last recorded turn (or of the block's start)
    int16_t blockCount = 1;   // the block in play
    int16_t turnsSinceBlockEnd = 0;

    float& At(int row, int column) { return values[Cell(row, column)]; }
    float At(int row, int column) const { return values[Cell(row, column)]; }

private:
    static std::size_t Cell(int row, int column) {
        return static_cast<std::size_t>(row) * HISTORY_COLUMNS + static_cast<std::size_t>(column);
    }
};

// Writes column historySlot from the state: after each turn, and at a block start (after
// GameInitState) the block's starting column. Writes nothing outside the table.
void HistoryRecordTurn(CompetitionHistory& history, const NelbModelState& state);

// A column is left for one more turn of the block in play.
bool HistoryHasRoom(const CompetitionHistory& history);

// Counts a computed turn into the history: historySlot, turnsSinceBlockEnd, the block table, and
// the column recorded. Does nothing when no column is left (HistoryHasRoom).
void HistoryCountTurn(CompetitionHistory& history, const NelbModelState& state);

enum class BlockSaveOutcome {
    NextBlock,  // the next block starts at the column after the saved one
    Replayed,   // no further block fits: the saved block is played again over its own columns
};

// The block in play was saved ("ДА" at the save question): the next block, or, with no block or
// no column left for a starting column and a turn, the replay (caller: HISTORY_REPLAY_LINES).
BlockSaveOutcome HistoryBlockSaved(CompetitionHistory& history);

// The block in play was not saved ("НЕТ"): the same block number is played again over its
// columns, the first block from column 0.
void HistoryBlockDiscarded(CompetitionHistory& history);

// Messages of the full history, in window 4 (the question window) with a bell, the lines at
// column 1 of rows 0 and 1, for 4000 ms, as the game's other failure messages. A turn refused for
// want of a column:
constexpr std::array<const char*, 2> HISTORY_FULL_LINES = {" Места для партий больше нет.",
                                                           " F9-начало блока, F10-выход"};
// A saved block that no further block can follow (BlockSaveOutcome::Replayed):
constexpr std::array<const char*, 2> HISTORY_REPLAY_LINES = {" Места для нового блока нет.",
                                                             " Блок будет сыгран заново."};

}  // namespace nelb
