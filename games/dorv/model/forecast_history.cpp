/*
 * Keeps the forecasts of all blocks in one table of columns, addressed by row and slot.
 * ForecastRecord copies the entry in play into the next slot and moves on to the next entry; the
 * block functions then either keep the block's slots or hand them back. The slot, the block
 * number, the block table and the per-block counts must change together, as each is used to find
 * the others' place.
 */
#include "dorv/model/forecast_history.h"

#include <cstddef>

#include "shell/model/block_start_table.h"

namespace dorv {

const char FORECAST_MSG_FULL_1[] = " Таблица прогнозов заполнена.";
const char FORECAST_MSG_FULL_2[] = " Закончите блок: F9 или F7.";

float& ForecastHistoryAt(ForecastState& state, int row, int slot) {
    return state
        .values[static_cast<std::size_t>(row) * FORECAST_HISTORY_SLOTS + static_cast<std::size_t>(slot)];
}

float ForecastHistoryAt(const ForecastState& state, int row, int slot) {
    return state
        .values[static_cast<std::size_t>(row) * FORECAST_HISTORY_SLOTS + static_cast<std::size_t>(slot)];
}

bool ForecastHasRoom(const ForecastState& state) {
    // Index 0, as left by discarding block 1, fails too, so nothing is recorded until the index is
    // set again.
    return state.index >= 1 && state.index <= FORECAST_VISIT_MAX && state.slot + 1 <= FORECAST_LAST_SLOT &&
           state.block >= 1 && state.block + 1 < FORECAST_BLOCK_TABLE_SIZE;
}

void ForecastRecord(ForecastState& state, int16_t demandModel) {
    if (!ForecastHasRoom(state)) return;
    ++state.slot;
    ++state.inBlock[static_cast<std::size_t>(state.block)];
    state.blockTable[static_cast<std::size_t>(state.block + 1)] = state.slot;
    const ForecastEntry& e = state.table[static_cast<std::size_t>(state.index)];
    // The order must match the FORECAST_ROW_ constants, because the position in this array is the
    // row number.
    const float column[FORECAST_HISTORY_ROWS] = {e.a1,         e.a2,
                                                 e.b1,         state.sb,
                                                 e.price,      static_cast<float>(e.deals),
                                                 state.profit, static_cast<float>(demandModel)};
    for (int row = 0; row < FORECAST_HISTORY_ROWS; ++row)
        ForecastHistoryAt(state, row, state.slot) = column[row];
    // Last, because e refers to the entry at the old index. After forecast 99 the index is 100,
    // still inside the table but refused by ForecastHasRoom.
    ++state.index;
}

bool ForecastBlockSave(ForecastState& state) {
    const auto b = static_cast<std::size_t>(state.block);
    if (state.inBlock[b] == 0) return false;
    ++state.slot;  // the empty slot before the next block
    ++state.block;
    state.inBlock[b + 1] = 0;
    // If block 1 held three forecasts, slot is now 4, block is 2 and blockTable[3] is 4; the next
    // record takes slot 5 and updates that same entry.
    if (b + 2 < state.blockTable.size()) state.blockTable[b + 2] = state.slot;
    state.index = 1;
    return true;
}

bool ForecastBlockDiscard(ForecastState& state) {
    const auto b = static_cast<std::size_t>(state.block);
    if (state.inBlock[b] == 0) return false;
    state.slot = shell::BlockStartTableReplay(state.blockTable, state.block);
    state.index = state.block == 1 ? 0 : 1;
    // A second discard now finds an empty block and returns false. The old column values are not
    // erased here.
    state.inBlock[b] = 0;
    return true;
}

}  // namespace dorv
