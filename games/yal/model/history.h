// The securities history: 52 indicators by history column, one column per turn start.
#pragma once
#include <array>

#include "yal/model/market_state.h"
#include "yal/model/turn_state.h"

namespace yal {

constexpr int HISTORY_ROWS = 52;
constexpr int HISTORY_COLUMNS = 320;  // 300 turns in 20 blocks, with each block's starting column

// Row layout: seven rows per company, the bank rate and the total profit, eleven rows per player.
constexpr int HISTORY_COMPANY_ROWS = 7;
constexpr int ROW_PROFIT = 0;  // + HISTORY_COMPANY_ROWS x company
constexpr int ROW_SHARE_PRICE = 1;
constexpr int ROW_SHARE_DEMAND = 2;
constexpr int ROW_SHARE_OFFER = 3;
constexpr int ROW_BOND_PRICE = 4;
constexpr int ROW_BOND_DEMAND = 5;
constexpr int ROW_BOND_OFFER = 6;
constexpr int ROW_BANK_RATE = 28;
constexpr int ROW_TOTAL_PROFIT = 29;
constexpr int HISTORY_PLAYER_FIRST_ROW = 30;
constexpr int HISTORY_PLAYER_ROWS = 11;
constexpr int ROW_CASH = 0;  // + HISTORY_PLAYER_FIRST_ROW + HISTORY_PLAYER_ROWS x player
constexpr int ROW_SHARE_INCOME = 1;
constexpr int ROW_BOND_INCOME = 2;
constexpr int ROW_SHARES_HELD = 3;  // + company
constexpr int ROW_BONDS_HELD = 7;   // + company

constexpr int HistoryCompanyRow(int company, int row) {
    return HISTORY_COMPANY_ROWS * company + row;
}
constexpr int HistoryPlayerRow(int player, int row) {
    return HISTORY_PLAYER_FIRST_ROW + HISTORY_PLAYER_ROWS * player + row;
}

// Captions of the rows: in the table and the results report (28 characters), and in the legend of
// the one-window chart (20 or 21 characters).
extern const std::array<const char*, HISTORY_ROWS> HISTORY_TABLE_CAPTIONS;
extern const std::array<const char*, HISTORY_ROWS> HISTORY_CHART_CAPTIONS;

// SecuritiesHistory: value[row][column]; a row's columns lie side by side for the charts.
struct SecuritiesHistory {
    std::array<std::array<float, HISTORY_COLUMNS>, HISTORY_ROWS> value{};
};

enum class HistoryRecordResult { recorded, noColumn };

// Writes the market's state into column historySlot. Nothing is written when that column lies past
// the table or the block is past the last one the block table holds.
HistoryRecordResult HistoryRecordTurn(const SecuritiesMarket& market, const TurnState& state,
                                      SecuritiesHistory& history);

// Whether the turn at historySlot may be played: its starting column and the column its result goes
// to both lie in the table, and the block is one the block table holds.
bool HistoryHasRoomForTurn(const TurnState& state);

// The columns of a block (1 to blockCount): its first column and how many it has, counting only
// columns that lie in the table; count 0 for a block with none.
struct HistoryColumns {
    int first = 0;
    int count = 0;
};
HistoryColumns HistoryBlockColumns(const TurnState& state, int block);

}  // namespace yal
