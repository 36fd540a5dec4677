/*
 * Stores turns as columns of one flat array and keeps the slot and block counters in step with it.
 * Recording fills the column at turnSlot. Saving or discarding then ends the block and sets where
 * the next turn will go.
 */
#include "dorv/model/firm_history.h"

#include <cstddef>

#include "dorv/model/firm_state.h"
#include "shell/model/block_start_table.h"

namespace dorv {

// Row 1, slot 3 is element 1 * 500 + 3 = 503. Callers keep row and slot in range.
float& FirmHistoryAt(FirmHistory& history, int row, int slot) {
    return history.values[static_cast<std::size_t>(row) * FIRM_HISTORY_SLOTS + slot];
}

float FirmHistoryAt(const FirmHistory& history, int row, int slot) {
    return history.values[static_cast<std::size_t>(row) * FIRM_HISTORY_SLOTS + slot];
}

// From turnSlot 498 the next turn takes slot 499, the last; from 499 it is refused. The block test
// keeps entry currentBlock + 1 inside the table.
bool FirmHistoryHasRoom(const FirmState& state) {
    return state.turnSlot + 1 <= FIRM_LAST_SLOT && state.currentBlock >= 1 &&
           state.currentBlock + 1 < FIRM_BLOCK_TABLE_SIZE;
}

void HistoryRecordTurn(FirmState& state, FirmHistory& history) {
    const int s = state.turnSlot;
    if (s < 1 || s > FIRM_LAST_SLOT) return;
    // The order here is the row order: marketShare, the tenth value, lands in FIRM_ROW_SHARE = 9.
    const float column[FIRM_HISTORY_ROWS] = {
        state.demand,      state.price,      state.output,
        state.stockEnd,    state.sales,      state.realisationPercent,
        state.costs,       state.profit,     state.cash,
        state.marketShare, state.estA1,      state.estA2,
        state.estB1,       state.estSb,      state.demandSlope,
        state.supplySlope, state.slopeFresh, static_cast<float>(state.demandModel)};
    for (int row = 0; row < FIRM_HISTORY_ROWS; ++row) FirmHistoryAt(history, row, s) = column[row];
    // Must follow the copy, or rows 10 to 16 would store FIRM_NO_VALUE.
    state.estA1 = state.estA2 = state.estB1 = state.estSb = FIRM_NO_VALUE;
    state.demandSlope = state.supplySlope = state.slopeFresh = FIRM_NO_VALUE;
}

// The next block's entry is set as it opens, so its turn count reads 0 until it has turns.
static void FirmBlockOpen(FirmState& state) {
    if (state.currentBlock + 1 < FIRM_BLOCK_TABLE_SIZE)
        state.blockTable[state.currentBlock + 1] = state.turnSlot;
}

bool FirmBlockSave(FirmState& state) {
    if (state.turnsInBlock == 0) return false;
    // With three turns in block 1, turnSlot goes from 3 to 4 and T[3] becomes 4, so block 2's
    // first turn takes slot 5, which is T[2] + 2.
    ++state.turnSlot;  // the empty slot before the next block
    ++state.currentBlock;
    state.turnsInBlock = 0;
    state.firmTurns = 1;
    FirmBlockOpen(state);
    return true;
}

bool FirmBlockDiscard(FirmState& state) {
    if (state.turnsInBlock == 0) return false;
    state.turnSlot = shell::BlockStartTableReplay(state.blockTable, state.currentBlock);
    state.firmTurns = state.currentBlock == 1 ? -1 : 1;
    state.turnsInBlock = 0;
    return true;
}

}  // namespace dorv
