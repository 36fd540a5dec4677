// Where play stands: turn, move, block and history column.
#pragma once
#include <array>
#include <cstdint>

namespace yal {

constexpr int MAX_BLOCKS = 20;
constexpr int BLOCK_TABLE_SIZE = MAX_BLOCKS + 2;  // entries 1 to MAX_BLOCKS + 1 are used

struct TurnState {
    int16_t turn = 0;             // turns completed in the block
    int16_t moveStep = 1;         // 1: the first player is to move, 2: the second
    int16_t currentPlayer = 0;    // 0 or 1: whose portfolio an operation uses
    bool resetRequested = false;  // a new block or a replay was decided; every loop returns
    int16_t historySlot = 0;      // history column of the current turn's starting state
    int16_t shownBlock = 1;       // block the history screen shows; blockCount outside it
    int16_t blockCount = 1;       // number of the block in play
    // Entry b: the history column just before block b's first; entry b + 1: the column holding
    // block b's latest state.
    std::array<int16_t, BLOCK_TABLE_SIZE> blockTable = {0, -1};
};

}  // namespace yal
