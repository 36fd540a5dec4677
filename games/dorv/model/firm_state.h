// The firm of the firm mode: its plan, the turn's results, the estimates and the turn counters.
#pragma once
#include <array>
#include <cstdint>

#include "dorv/model/firm_history.h"

namespace dorv {

constexpr int16_t DEMAND_LINEAR = 0;
constexpr int16_t DEMAND_NONLINEAR = 1;

constexpr float FIRM_START_CASH = 500.0f;
constexpr int16_t FIRM_START_CAPACITY = 5000;
constexpr int16_t FIRM_CAPACITY_STEP = 30;  // added to the capacity every turn
constexpr int16_t FIRM_COST_DIVISOR = 160;

// 5000 + 30 a turn over the longest block stays a 16-bit number.
static_assert(FIRM_START_CAPACITY + FIRM_CAPACITY_STEP * FIRM_HISTORY_SLOTS <= INT16_MAX);

struct FirmState {
    // The plan as last entered; kept from turn to turn.
    float enteredPrice = 0;
    float enteredOutput = 0;

    float price = 0, prevPrice = 0;
    float output = 0, prevOutput = 0;
    float demand = 0;
    float stockStart = 0;  // unsold units carried into the turn
    float stockEnd = 0, prevStockEnd = 0;
    float soldFraction = 0;  // 0 .. 1
    float realisationPercent = 0, prevRealisationPercent = 0;
    float sales = 0, prevSales = 0;
    float costs = 0, prevCosts = 0;
    float profit = 0, prevProfit = 0;
    float cash = FIRM_START_CASH, prevCash = FIRM_START_CASH;
    float marketShare = 0, prevMarketShare = 0;  // percent

    int16_t capacityB = FIRM_START_CAPACITY;
    int16_t demandModel = DEMAND_NONLINEAR;  // the forecast mode's model menu may change it

    // Estimates of the forecast parameters; FIRM_NO_VALUE: none.
    float estA1 = FIRM_NO_VALUE;
    float estA2 = FIRM_NO_VALUE;
    float estB1 = FIRM_NO_VALUE;
    float estSb = FIRM_NO_VALUE;
    float demandSlope = FIRM_NO_VALUE;
    float supplySlope = FIRM_NO_VALUE;
    float slopeFresh = FIRM_NO_VALUE;  // 1 measured this turn, 0 carried over, -1 none

    int16_t costDivisor = FIRM_COST_DIVISOR;

    // Turns computed since the firm mode was entered; below 0 (program start, block 1 discarded):
    // no firm block has been recorded.
    int16_t firmTurns = -1;
    int16_t turnSlot = 0;      // slot of the last recorded turn, over all blocks
    int16_t turnsInBlock = 0;  // turns of the block in play
    int16_t currentBlock = 1;
    // T[b] by block b from 1: T[1] = 0; T[b + 1] is the slot of block b's last turn. Block 1 holds
    // slots T[1] + 1 .. T[2]; a later block b holds T[b] + 2 .. T[b + 1] after one empty slot.
    std::array<int16_t, FIRM_BLOCK_TABLE_SIZE> blockTable{};
};

// demandModel = nonlinear.
void SelectNonlinearDemand(FirmState& state);

// A new block's firm: every float 0, no turn, cash 500, no estimates. The counters of the history
// (turnSlot, turnsInBlock, currentBlock, blockTable) are kept.
void GameInitState(FirmState& state);

// What the firm mode does with the model when it starts: the nonlinear demand, capacity 5000,
// GameInitState and the cost divisor 160.
void FirmModeStart(FirmState& state);

}  // namespace dorv
