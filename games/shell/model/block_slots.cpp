/*
 * Keeps a history's running slot index and each block's last slot in step. A block is opened,
 * advanced turn by turn, then either followed by the next block or replayed.
 */
#include "shell/model/block_slots.h"

namespace shell {

namespace {

bool BlockValid(int blockNumber) {
    return blockNumber >= 1 && blockNumber <= BLOCK_CAPACITY;
}

}  // namespace

bool BlockSlotsHaveRoom(const BlockSlots& slots, int more) {
    // With 10 slots and index 8, one more fits (9 < 10) but two do not.
    return slots.index + more < slots.slotCount;
}

void BlockSlotsOpen(BlockSlots& slots, int blockNumber) {
    if (BlockValid(blockNumber)) slots.blockEnd[blockNumber] = slots.index;
}

bool BlockSlotsAdvance(BlockSlots& slots, int blockNumber) {
    if (!BlockValid(blockNumber) || !BlockSlotsHaveRoom(slots, 1)) return false;
    ++slots.index;
    slots.blockEnd[blockNumber] = slots.index;
    return true;
}

bool BlockSlotsNextBlock(BlockSlots& slots) {
    if (!BlockSlotsHaveRoom(slots, 1)) return false;
    // The new block's entry is not written here; BlockSlotsOpen does that for the slot now in use.
    ++slots.index;
    return true;
}

void BlockSlotsReplay(BlockSlots& slots, int blockNumber) {
    if (!BlockValid(blockNumber)) return;
    // If block 1 ended at slot 4, block 2 restarts at 5; for block 1 the entry -1 gives slot 0.
    slots.index = static_cast<int16_t>(slots.blockEnd[blockNumber - 1] + 1);
    slots.blockEnd[blockNumber] = slots.index;
}

int BlockSlotsFirst(const BlockSlots& slots, int blockNumber) {
    return BlockValid(blockNumber) ? slots.blockEnd[blockNumber - 1] + 1 : 0;
}

int BlockSlotsTurns(const BlockSlots& slots, int blockNumber) {
    if (!BlockValid(blockNumber)) return 0;
    const int turns = slots.blockEnd[blockNumber] - BlockSlotsFirst(slots, blockNumber);
    // A block not yet begun has entry 0, which would give a negative difference.
    return turns > 0 ? turns : 0;
}

}  // namespace shell
