// History slots by block: a block's start slot, its turns, the next block, a replay, the limit.
#include "shell/model/block_slots.h"

#include <gtest/gtest.h>

namespace {

using shell::BlockSlots;

TEST(BlockSlots, BlocksTurnsAndReplay) {
    BlockSlots slots{10};
    shell::BlockSlotsOpen(slots, 1);  // block 1 starts in slot 0
    EXPECT_EQ(shell::BlockSlotsFirst(slots, 1), 0);
    EXPECT_EQ(shell::BlockSlotsTurns(slots, 1), 0);
    // Each advance takes one more slot for the block: from start slot 0, two advances put its end
    // at slot 2, which counts as 2 - 0 = 2 turns.
    ASSERT_TRUE(shell::BlockSlotsAdvance(slots, 1));  // turns in slots 1, 2
    ASSERT_TRUE(shell::BlockSlotsAdvance(slots, 1));
    EXPECT_EQ(shell::BlockSlotsTurns(slots, 1), 2);

    ASSERT_TRUE(shell::BlockSlotsNextBlock(slots));  // block 2 starts in slot 3
    shell::BlockSlotsOpen(slots, 2);
    EXPECT_EQ(shell::BlockSlotsFirst(slots, 2), 3);
    EXPECT_EQ(shell::BlockSlotsTurns(slots, 2), 0);
    ASSERT_TRUE(shell::BlockSlotsAdvance(slots, 2));
    ASSERT_TRUE(shell::BlockSlotsAdvance(slots, 2));
    ASSERT_TRUE(shell::BlockSlotsAdvance(slots, 2));
    EXPECT_EQ(slots.blockEnd[2], 6);

    // The replay drops turns 4 to 6 but keeps start slot 3, one past block 1's end, so block 1's
    // entry must stay at 2.
    shell::BlockSlotsReplay(slots, 2);  // block 2 again from slot 3
    EXPECT_EQ(slots.index, 3);
    EXPECT_EQ(shell::BlockSlotsTurns(slots, 2), 0);
    EXPECT_EQ(slots.blockEnd[1], 2);
}

TEST(BlockSlots, NeverPastTheTable) {
    BlockSlots slots{3};
    shell::BlockSlotsOpen(slots, 1);
    // Three slots are 0 to 2 and the block's start already holds slot 0, so two turns fit and a
    // third does not.
    EXPECT_TRUE(shell::BlockSlotsHaveRoom(slots, 2));
    EXPECT_FALSE(shell::BlockSlotsHaveRoom(slots, 3));
    ASSERT_TRUE(shell::BlockSlotsAdvance(slots, 1));
    ASSERT_TRUE(shell::BlockSlotsAdvance(slots, 1));
    EXPECT_FALSE(shell::BlockSlotsAdvance(slots, 1));
    EXPECT_FALSE(shell::BlockSlotsNextBlock(slots));
    // The refused calls must change nothing: index and block end stay on the last slot, 2.
    EXPECT_EQ(slots.index, 2);
    EXPECT_EQ(slots.blockEnd[1], 2);
}

TEST(BlockSlots, BlockNumbersOutsideTheTable) {
    BlockSlots slots{10};
    // Nine slots are still free, so these refusals come from the block number alone.
    EXPECT_FALSE(shell::BlockSlotsAdvance(slots, 0));
    EXPECT_FALSE(shell::BlockSlotsAdvance(slots, shell::BLOCK_CAPACITY + 1));
    EXPECT_EQ(shell::BlockSlotsTurns(slots, shell::BLOCK_CAPACITY + 1), 0);
    EXPECT_EQ(slots.index, 0);
    EXPECT_TRUE(shell::BlockNextFits(shell::BLOCK_CAPACITY - 1));
    EXPECT_FALSE(shell::BlockNextFits(shell::BLOCK_CAPACITY));
}

}  // namespace
