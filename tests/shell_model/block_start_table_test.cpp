// Block start tables: a block played again gives its turns back, block 1 from T[1], a later block
// from the slot after T[b].
#include "shell/model/block_start_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Block 1 took slots 1 .. 3 after T[1] = 0; block 2 its empty slot 4 and turns 5, 6; block 3 its
// empty slot 7 and turn 8.
TEST(BlockStartTable, ReplayGivesTheTurnsBack) {
    std::array<int16_t, 6> table{0, 0, 3, 6, 8, 0};
    EXPECT_EQ(shell::BlockStartTableReplay(table, 3), 7) << "after the kept empty slot";
    EXPECT_EQ(table, (std::array<int16_t, 6>{0, 0, 3, 6, 7, 0}));
    EXPECT_EQ(shell::BlockStartTableReplay(table, 2), 4);
    EXPECT_EQ(table, (std::array<int16_t, 6>{0, 0, 3, 4, 7, 0})) << "only the block's own entry moves";
    EXPECT_EQ(shell::BlockStartTableReplay(table, 1), 0) << "block 1 from T[1] itself";
    EXPECT_EQ(table, (std::array<int16_t, 6>{0, 0, 0, 4, 7, 0}));
}

// Block 1 may start elsewhere than slot 0: its start is T[1], whatever T[1] is.
TEST(BlockStartTable, BlockOneStartsAtItsEntry) {
    std::array<int16_t, 4> table{9, 5, 12, 9};
    EXPECT_EQ(shell::BlockStartTableReplay(table, 1), 5);
    EXPECT_EQ(table, (std::array<int16_t, 4>{9, 5, 5, 9}));
}

}  // namespace
