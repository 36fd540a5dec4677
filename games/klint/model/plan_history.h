// The plan history: twenty indicators per recorded plan, and the bookkeeping of the plan blocks.
#pragma once
#include <array>
#include <cstdint>

#include "klint/model/plan.h"

namespace klint {

constexpr int PLAN_MAX_TURNS = 300;  // plans one run records
constexpr int PLAN_MAX_BLOCKS = 20;  // plan blocks the history keeps
// The run after the kept blocks: recorded, shown and reported, never kept.
constexpr int PLAN_LAST_BLOCK = PLAN_MAX_BLOCKS + 1;
constexpr int PLAN_HISTORY_ROWS = 20;
// Rows of a plan's column: prices, marketing, technology, production costs, orders and profits of
// А, В, С (three rows each), then all orders and all profits.
constexpr int PLAN_ROW_ALL_ORDERS = 18, PLAN_ROW_ALL_PROFIT = 19;
// Slot 0 is never used; the blocks follow each other without an empty slot.
constexpr int PLAN_HISTORY_SLOTS = 1 + PLAN_LAST_BLOCK * PLAN_MAX_TURNS;
static_assert(PLAN_HISTORY_SLOTS <= INT16_MAX);

struct PlanHistory {
    // Row k, slot s at values[k * PLAN_HISTORY_SLOTS + s].
    std::array<float, PLAN_HISTORY_ROWS * PLAN_HISTORY_SLOTS> values{};
    int16_t slotCounter = 0;  // slot of the last recorded plan
    int16_t block = 1;        // the plan block in play, from 1
    // Block b holds slots blockStartTable[b] + 1 .. blockStartTable[b + 1].
    std::array<int16_t, PLAN_LAST_BLOCK + 2> blockStartTable{};
    int16_t runTurns = 0;  // plans recorded in the run in play
};

float PlanHistoryAt(const PlanHistory& history, int row, int slot);

// Entry into the mode: the run has no plan yet.
void PlanRunStart(PlanHistory& history);

enum class PlanRecordOutcome {
    recorded,
    runFull,  // the run holds PLAN_MAX_TURNS plans: nothing recorded; show PLAN_MSG_RUN_FULL
};
// F7: the sheet as the run's next plan, into the next slot.
PlanRecordOutcome HistoryRecordPlanTurn(PlanHistory& history, const PlanSheet& sheet);

// The first slot and the count of the plan block in play.
int PlanRunFirstSlot(const PlanHistory& history);
int PlanRunCount(const PlanHistory& history);

enum class PlanBlockOutcome {
    nothing,    // no plan recorded in the run
    saved,      // the block is kept; the next starts after it
    notKept,    // the history is full: dropped as after no; show RESEARCH_MSG_NOT_KEPT
    discarded,  // the run's plans are given back
};
// Call after the report was appended (it reads the block's first slot).
PlanBlockOutcome PlanBlockSave(PlanHistory& history);
PlanBlockOutcome PlanBlockDiscard(PlanHistory& history);

// F7 at a full run: window 13, a bell, 2000 ms.
extern const char PLAN_MSG_RUN_FULL[];  // "  Записано 300 планов: больше нет места"

}  // namespace klint
