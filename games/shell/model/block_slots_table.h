// The block tables a history screen binds the chart to. A history's BlockSlots hold each block's
// last slot at its own entry; the chart's rules read a block's entry as the slot before its first,
// so the screens bind tables derived from them: entry b is the last slot of block b - 1 plus a shift.
#pragma once
#include <array>
#include <cstdint>

#include "shell/model/block_slots.h"

namespace shell {

// Entries 0 .. the block in play + 1, as far as the blocks go.
using BlockSlotsTable = std::array<int16_t, BLOCK_CAPACITY + 2>;

// Shift 0 under the rule "to the next entry": a block's start state and its turns 0 .. n, as the
// tables show them. Shift 1 (entry b: block b's start slot) under the rule "before the next entry":
// its turns 1 .. n, as the chart's views show them.
constexpr int16_t BLOCK_TABLE_SHIFT_TABLE = 0;
constexpr int16_t BLOCK_TABLE_SHIFT_CHART = 1;

// Entry b for b = 1 .. blockNumber + 1 (entry blockNumber + 1 follows the block in play's last
// slot); the entries beyond repeat it; entry 0 is not read.
BlockSlotsTable BlockSlotsTableOf(const BlockSlots& slots, int blockNumber, int16_t shift);

}  // namespace shell
