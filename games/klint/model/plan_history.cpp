/*
 * Stores each recorded plan as one column of a flat table and groups the columns into blocks by
 * slot ranges. slotCounter names the last used slot, and blockStartTable[block + 1] is moved along
 * with it, so the block in play has a valid range after each plan. Saving opens the next block at
 * that point; discarding winds both back to the block's start.
 */
#include "klint/model/plan_history.h"

#include <cstddef>

namespace klint {

const char PLAN_MSG_RUN_FULL[] = "  Записано 300 планов: больше нет места";

namespace {

// Unchecked access for the writer, which has tested its slot first; PlanHistoryAt is the checked
// reader.
float& At(PlanHistory& history, int row, int slot) {
    return history
        .values[static_cast<std::size_t>(row) * PLAN_HISTORY_SLOTS + static_cast<std::size_t>(slot)];
}

}  // namespace

float PlanHistoryAt(const PlanHistory& history, int row, int slot) {
    // A row or slot outside the table reads as 0.
    if (row < 0 || row >= PLAN_HISTORY_ROWS || slot < 0 || slot >= PLAN_HISTORY_SLOTS) return 0;
    return history
        .values[static_cast<std::size_t>(row) * PLAN_HISTORY_SLOTS + static_cast<std::size_t>(slot)];
}

void PlanRunStart(PlanHistory& history) {
    history.runTurns = 0;
}

PlanRecordOutcome HistoryRecordPlanTurn(PlanHistory& history, const PlanSheet& sheet) {
    // The tests come before the first change, so a refusal leaves the history as it was. The block
    // test also keeps block + 1 inside blockStartTable.
    if (history.runTurns >= PLAN_MAX_TURNS || history.slotCounter + 1 >= PLAN_HISTORY_SLOTS ||
        history.block < 1 || history.block > PLAN_LAST_BLOCK) {
        return PlanRecordOutcome::runFull;
    }
    ++history.runTurns;
    const int s = ++history.slotCounter;
    history.blockStartTable[static_cast<std::size_t>(history.block) + 1] = history.slotCounter;
    // Each indicator takes three neighbouring rows: for market 1 the production cost lands in row
    // 9 + 1 = 10.
    for (int m = 0; m < PLAN_MARKETS; ++m) {
        At(history, 0 + m, s) = sheet.price[m];
        At(history, 3 + m, s) = sheet.marketing[m];
        At(history, 6 + m, s) = sheet.technology[m];
        At(history, 9 + m, s) = sheet.productionCost[m];
        At(history, 12 + m, s) = sheet.orders[m];
        At(history, 15 + m, s) = sheet.profit[m];
    }
    At(history, PLAN_ROW_ALL_ORDERS, s) = sheet.allOrders;
    At(history, PLAN_ROW_ALL_PROFIT, s) = sheet.allProfit;
    return PlanRecordOutcome::recorded;
}

int PlanRunFirstSlot(const PlanHistory& history) {
    // With 5 plans saved in block 1, blockStartTable[2] is 5 and block 2 begins at slot 6.
    return history.blockStartTable[static_cast<std::size_t>(history.block)] + 1;
}

int PlanRunCount(const PlanHistory& history) {
    const auto b = static_cast<std::size_t>(history.block);
    return history.blockStartTable[b + 1] - history.blockStartTable[b];
}

PlanBlockOutcome PlanBlockSave(PlanHistory& history) {
    if (history.runTurns == 0) return PlanBlockOutcome::nothing;
    if (history.block >= PLAN_LAST_BLOCK) {
        // Block 21 is emptied but its number stays, so the next run records into the same slots
        // again.
        PlanBlockDiscard(history);
        return PlanBlockOutcome::notKept;
    }
    ++history.block;
    // The new block gets an end equal to its start, which makes PlanRunCount give 0 until a plan
    // is recorded.
    history.blockStartTable[static_cast<std::size_t>(history.block) + 1] = history.slotCounter;
    history.runTurns = 0;
    return PlanBlockOutcome::saved;
}

PlanBlockOutcome PlanBlockDiscard(PlanHistory& history) {
    if (history.runTurns == 0) return PlanBlockOutcome::nothing;
    const auto b = static_cast<std::size_t>(history.block);
    // The values stay in the table; moving the counter and the block's end back lets later plans
    // overwrite them.
    history.slotCounter = history.blockStartTable[b];
    history.blockStartTable[b + 1] = history.slotCounter;
    history.runTurns = 0;
    return PlanBlockOutcome::discarded;
}

}  // namespace klint
