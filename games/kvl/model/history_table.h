// The course of play: 77 indicators by exchange day over all blocks of a program run, the row
// captions, and the table of where each block ends.
#pragma once
#include <array>
#include <cstdint>

#include "kvl/model/investment_config.h"
#include "kvl/model/portfolio_state.h"

namespace kvl {

constexpr int HISTORY_ROWS = 77;
constexpr int HISTORY_COLUMNS = 400;  // shared by all blocks: an opening column and one per turn each
constexpr int HISTORY_CAPTION_SIZE = 50;
constexpr int BLOCK_TABLE_SIZE = HISTORY_COLUMNS + 1;  // every block takes a column at least

// First rows of the groups whose captions take the institutions' names.
constexpr int HISTORY_ROW_FUNDS = 31;        // 31 + 3f: holding, buying price, selling price
constexpr int HISTORY_ROW_ENTERPRISES = 40;  // 40 + 3e: the same
constexpr int HISTORY_ROW_BANKS = 53;        // 53 + 3b: credit, due turn (NO_DUE_TURN: none), rate

using HistoryCaption = std::array<char, HISTORY_CAPTION_SIZE>;  // code page 866, ends with 0

struct InvestmentHistory {
    // HistoryTable[row][column]: a row holds HISTORY_COLUMNS columns, one after the other.
    std::array<std::array<float, HISTORY_COLUMNS>, HISTORY_ROWS> HistoryTable{};
    std::array<HistoryCaption, HISTORY_ROWS> rowNames{};
    // Entry b: the column of the last turn of block b; entry 0 is -1, so block b's opening state
    // lies in column BlockEndTable[b - 1] + 1.
    std::array<int16_t, BLOCK_TABLE_SIZE> BlockEndTable{-1};
    int16_t lastSlot = 0;  // the column written last
    int16_t currentBlock = 1;
    int16_t blockCount = 1;  // always equal to currentBlock in this game
};

// Writes the 77 values of the state into column lastSlot (the currency value, securities value and
// client loans are stored into the state as well). Returns false, writing nothing, when lastSlot
// lies outside the table.
bool HistoryRecordTurn(InvestmentHistory& h, PortfolioState& s);

// The captions of the 77 rows, with the current institution names appended.
void HistoryBuildRowNames(InvestmentHistory& h, const InvestmentConfig& config);
// Appends the fund, enterprise and bank names to the captions of rows 31 to 48 and 53 to 67.
void HistoryAppendInstitutionNames(InvestmentHistory& h, const InvestmentConfig& config);
const char* HistoryRowName(const InvestmentHistory& h, int row);

// One more turn fits: its column and the next block's opening column after it are free.
bool HistoryTurnAvailable(const InvestmentHistory& h);

// Shown in window 8 when a turn is refused because the table is full.
extern const char HISTORY_FULL_LINE1[];  // " История игры заполнена. "
extern const char HISTORY_FULL_LINE2[];  // " Нажмите F9 - начало игры. "
constexpr int HISTORY_FULL_SECONDS = 3;

// Nothing has been played in the current block yet.
bool BlockNothingPlayed(const InvestmentHistory& h);

// The block was saved: the next block starts in the next free column with the next number and
// turn 0. Returns false, changing nothing, when the table has no room left for a block that can
// play a turn (its opening column, the turn's and the next opening's).
bool BlockStartNext(InvestmentHistory& h, PortfolioState& s);

// The block was not saved: it starts again in its own first column.
void BlockRestart(InvestmentHistory& h);

}  // namespace kvl
