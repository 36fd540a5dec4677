/*
 * Rewinds a block's last-turn entry to its starting point: with table[2] = 7, replaying block 2
 * stores 8 in table[3].
 */
#include "shell/model/block_start_table.h"

#include <cstddef>

namespace shell {

int16_t BlockStartTableReplay(std::span<int16_t> table, int block) {
    const auto b = static_cast<std::size_t>(block);
    const int16_t slot = b == 1 ? table[1] : static_cast<int16_t>(table[b] + 1);
    table[b + 1] = slot;
    return slot;
}

}  // namespace shell
