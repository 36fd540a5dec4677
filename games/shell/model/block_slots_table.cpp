/*
 * Shifts a history's block ends by one entry into the form the chart reads.
 */
#include "shell/model/block_slots_table.h"

#include <algorithm>

namespace shell {

BlockSlotsTable BlockSlotsTableOf(const BlockSlots& slots, int blockNumber, int16_t shift) {
    BlockSlotsTable table{};
    const int last = std::clamp(blockNumber, 1, BLOCK_CAPACITY);
    for (int b = 0; b < static_cast<int>(table.size()); ++b) {
        // With block 2 in play, entries 1, 2 and 3 read ends 0, 1 and 2, and entry 4 onwards reads
        // end 2 again.
        const int previous = std::min(b, last + 1) - 1;  // the block whose last slot comes before b
        const int end = previous < 0 ? -2 : slots.blockEnd[static_cast<std::size_t>(previous)];
        table[static_cast<std::size_t>(b)] = static_cast<int16_t>(end + shift);
    }
    return table;
}

}  // namespace shell
