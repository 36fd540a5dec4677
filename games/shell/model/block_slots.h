// The slots of one history table by block. The slot index runs on across blocks; each block first
// takes a slot for its start state, then one slot per turn. A block played again takes its own
// slots once more. Entry 0 of the block table is -1, so block 1 begins at slot 0; entry b is the
// last slot of block b (its start slot while no turn has been played).
#pragma once
#include <array>
#include <cstdint>

#include "shell/model/model_message.h"

namespace shell {

constexpr int BLOCK_CAPACITY = 20;  // blocks a history holds

struct BlockSlots {
    int16_t slotCount = 0;  // size of the table
    int16_t index = 0;      // slot in use
    std::array<int16_t, BLOCK_CAPACITY + 1> blockEnd{-1};
};

// What the end of a block did with the counters.
enum class BlockEndOutcome {
    nextBlock,           // saved: the next block starts in fresh slots
    replayed,            // not saved: the block is played again in its own slots
    replayedTablesFull,  // saved, but no further block fits: played again in its own slots
};

// True when the slots index + 1 .. index + more exist.
bool BlockSlotsHaveRoom(const BlockSlots& slots, int more);
// A block starts in the slot in use: its entry points there.
void BlockSlotsOpen(BlockSlots& slots, int blockNumber);
// A turn of the block takes the next slot. Refused (false, nothing changed) when there is none.
bool BlockSlotsAdvance(BlockSlots& slots, int blockNumber);
// The next block takes the slot after the ended block's last. Refused when there is none.
bool BlockSlotsNextBlock(BlockSlots& slots);
// The block is played again from the slot after the previous block's last.
void BlockSlotsReplay(BlockSlots& slots, int blockNumber);
// First slot of a block (its start state) and the number of turns it holds; 0 turns for a block
// number outside 1 .. BLOCK_CAPACITY or a block not yet begun.
int BlockSlotsFirst(const BlockSlots& slots, int blockNumber);
int BlockSlotsTurns(const BlockSlots& slots, int blockNumber);

// Saved, but no further block fits: the block is played again in its own slots.
constexpr ModelMessage MSG_BLOCK_TABLES_FULL = {" Места для нового блока нет:", " блок будет сыгран заново.",
                                                2500, true};

// A further block fits into the block tables after block blockNumber.
constexpr bool BlockNextFits(int blockNumber) {
    return blockNumber < BLOCK_CAPACITY;
}

}  // namespace shell
