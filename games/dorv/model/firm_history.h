// The firm history: one column of 18 indicators per turn slot, and the block bookkeeping.
#pragma once
#include <array>
#include <cstdint>

namespace dorv {

struct FirmState;

constexpr float FIRM_NO_VALUE = -1.0f;  // a missing value: charts skip it, tables show "-"

// Rows of a turn's column.
constexpr int FIRM_ROW_DEMAND = 0;
constexpr int FIRM_ROW_PRICE = 1;
constexpr int FIRM_ROW_OUTPUT = 2;
constexpr int FIRM_ROW_STOCK = 3;  // stock at the end of the turn
constexpr int FIRM_ROW_SALES = 4;
constexpr int FIRM_ROW_REALISATION = 5;
constexpr int FIRM_ROW_COSTS = 6;
constexpr int FIRM_ROW_PROFIT = 7;
constexpr int FIRM_ROW_CASH = 8;
constexpr int FIRM_ROW_SHARE = 9;
constexpr int FIRM_ROW_EST_A1 = 10;
constexpr int FIRM_ROW_EST_A2 = 11;
constexpr int FIRM_ROW_EST_B1 = 12;
constexpr int FIRM_ROW_EST_SB = 13;
constexpr int FIRM_ROW_DEMAND_SLOPE = 14;
constexpr int FIRM_ROW_SUPPLY_SLOPE = 15;
constexpr int FIRM_ROW_SLOPE_FRESH = 16;
constexpr int FIRM_ROW_MODEL = 17;  // 0 linear, 1 nonlinear demand
constexpr int FIRM_HISTORY_ROWS = 18;
constexpr int FIRM_SHOWN_ROWS = 14;  // rows 0 .. 13 have captions

// Columns of the table; slot 0 is never written, so turns lie in slots 1 .. FIRM_LAST_SLOT.
constexpr int FIRM_HISTORY_SLOTS = 500;
constexpr int FIRM_LAST_SLOT = FIRM_HISTORY_SLOTS - 1;
// Block 1 takes at least one slot, every later block two (its empty slot and a turn), so no block
// number reachable within the slots runs past the block table.
constexpr int FIRM_BLOCK_TABLE_SIZE = FIRM_HISTORY_SLOTS / 2 + 3;

struct FirmHistory {
    // Row k, slot s at values[k * FIRM_HISTORY_SLOTS + s]: the row stride is the slot capacity.
    std::array<float, FIRM_HISTORY_ROWS * FIRM_HISTORY_SLOTS> values{};
};

float& FirmHistoryAt(FirmHistory& history, int row, int slot);
float FirmHistoryAt(const FirmHistory& history, int row, int slot);

// Whether the next turn has a slot of its own; when not, the turn is refused.
bool FirmHistoryHasRoom(const FirmState& state);

// Column turnSlot from the state: rows 0 .. 16 from demand .. slopeFresh, row 17 the demand model;
// then the seven estimates become FIRM_NO_VALUE.
void HistoryRecordTurn(FirmState& state, FirmHistory& history);

// The block's end. Both do nothing (and return false) when the block has no turn.
// Saved: the block keeps its slots, the next block starts after one empty slot, firmTurns = 1.
bool FirmBlockSave(FirmState& state);
// Discarded: the block's slots are given back (a later block keeps its empty slot); firmTurns = 1,
// or -1 when block 1 is discarded (no firm block recorded). The block number stays.
bool FirmBlockDiscard(FirmState& state);

}  // namespace dorv
