// The manager game's model state of the program run: the firm, the turn history and its slots by
// block; the turn counted into the history, the block's start and end.
#pragma once
#include <array>
#include <cstdint>

#include "firma/model/manager_state.h"
#include "firma/model/turn_model.h"
#include "shell/model/block_slots.h"
#include "shell/model/model_message.h"

namespace firma {

constexpr int HISTORY_ROWS = 20;
constexpr int TURN_SLOTS = 300;
constexpr int DEMAND_ROW = 16;        // rows 16 - 18: demand of A, B, C to the nearest whole number
constexpr int DEMAND_TOTAL_ROW = 19;  // their sum

using ManagerHistory = std::array<std::array<float, TURN_SLOTS>, HISTORY_ROWS>;

struct ManagerModelState {
    ManagerTurnState state;
    ManagerHistory history{};
    int16_t blockNumber = 1;
    // turnIndex is turnSlots.index, blockEndTurn is turnSlots.blockEnd.
    shell::BlockSlots turnSlots{TURN_SLOTS};
};

// No turn slot is left: the block can be started again or the game left.
constexpr shell::ModelMessage MSG_TURN_HISTORY_FULL = {"   История игры заполнена !",
                                                       " F9 - начало игры, F10 - выход", 2000, true};

// The turn into the history slot of the turn index: 0 capacity, 1 production, 2 costs, 3 unit
// cost, 4 depreciation, 5 innovation, 6 marketing, 7 capital investment, 8 price, 9 sold,
// 10 stock, 11 storage cost, 12 profit, 13 cash, 14 K', 15 assets, 16 - 19 the demand rows.
void HistoryRecordTurn(ManagerModelState& model);

// A block begins: the start values, the bankrupt flag cleared, the start state stored in the slot
// in use, which becomes the block's entry of the block table.
void GameStartBlock(ManagerModelState& model);

// F2: the model step over state.decision. A computed turn and the bankruptcy turn are counted
// (turnsInBlock + 1, the next slot becomes the block's last) and stored; the bankruptcy sets the
// bankrupt flag, after which no model step runs until the block starts again.
TurnResult GameComputeTurn(ManagerModelState& model);

// The counters after the restart question: saved (3) starts the next block in fresh slots when it
// fits, else plays this block again in its own slots (replayedTablesFull: show
// shell::MSG_BLOCK_TABLES_FULL); not saved (-3) plays it again. The caller then calls
// GameStartBlock.
shell::BlockEndOutcome GameEndBlock(ManagerModelState& model, bool saved);

}  // namespace firma
