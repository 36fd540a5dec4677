// The block tables the history screens bind the chart to: the shell's tables derived from the
// month and quarter slots (shell/model/block_slots_table.h).
#pragma once
#include "shell/model/block_slots_table.h"

namespace qem {

using HistoryBlockTable = shell::BlockSlotsTable;
constexpr int16_t HISTORY_TABLE_SHIFT = shell::BLOCK_TABLE_SHIFT_TABLE;
constexpr int16_t HISTORY_CHART_SHIFT = shell::BLOCK_TABLE_SHIFT_CHART;

inline HistoryBlockTable HistoryBlockTableOf(const shell::BlockSlots& slots, int blockNumber, int16_t shift) {
    return shell::BlockSlotsTableOf(slots, blockNumber, shift);
}

}  // namespace qem
