// Block tables T by block number b from 1 whose entry b + 1 is the slot of block b's last turn:
// block 1's turns follow T[1] at once, a later block's follow the slot T[b] + 1 (an empty slot, or
// the block's starting state).
#pragma once
#include <cstdint>
#include <span>

namespace shell {

// Block b is played again over its own slots: its turns are given back. Returns the slot counter
// to go on from, T[1] for block 1 and T[b] + 1 for a later block; T[b + 1] becomes it too.
// Takes 1 <= b with b + 1 inside the table.
int16_t BlockStartTableReplay(std::span<int16_t> table, int block);

}  // namespace shell
