// The manager game's history: the block's start slot, the restart, the capacities.
#include <gtest/gtest.h>

#include "firma/model/model_state.h"

namespace {

using namespace firma;

void PlayTurns(ManagerModelState& model, int turns) {
    for (int i = 0; i < turns; ++i)
        ASSERT_EQ(GameComputeTurn(model).outcome, TurnOutcome::computed) << "turn " << i;
}

TEST(ManagerHistoryStart, StartStateInTheBlocksFirstSlot) {
    ManagerModelState model;
    GameStartBlock(model);
    const std::array<float, HISTORY_ROWS> expected = {64, 60,  900, 15,  0,   0,    100, 140, 40, 47,
                                                      31, 264, 343, 743, 890, 2873, 2,   22,  23, 47};
    for (int row = 0; row < HISTORY_ROWS; ++row) EXPECT_FLOAT_EQ(model.history[row][0], expected[row]) << row;
    EXPECT_EQ(model.turnSlots.blockEnd[0], -1);
    EXPECT_EQ(model.turnSlots.blockEnd[1], 0);
}

// Restart answers: saved (3) goes on in fresh slots, and the new block's entry points at its start
// slot at once; not saved (-3) replays in the block's own slots.
TEST(ManagerRestart, SavedAndNotSaved) {
    ManagerModelState model;
    GameStartBlock(model);
    PlayTurns(model, 3);
    EXPECT_EQ(GameEndBlock(model, true), shell::BlockEndOutcome::nextBlock);
    GameStartBlock(model);
    EXPECT_EQ(model.blockNumber, 2);
    EXPECT_EQ(model.turnSlots.index, 4);
    EXPECT_EQ(model.turnSlots.blockEnd[2], 4);
    EXPECT_EQ(shell::BlockSlotsTurns(model.turnSlots, 2), 0);
    EXPECT_EQ(model.state.turnsInBlock, 0);

    model.state.decision.price = 45;
    PlayTurns(model, 2);
    EXPECT_FLOAT_EQ(model.history[8][5], 45);
    EXPECT_EQ(GameEndBlock(model, false), shell::BlockEndOutcome::replayed);
    GameStartBlock(model);
    EXPECT_EQ(model.blockNumber, 2);
    EXPECT_EQ(model.turnSlots.index, 4);
    EXPECT_FLOAT_EQ(model.state.decision.price, 40);
    PlayTurns(model, 1);
    EXPECT_FLOAT_EQ(model.history[8][5], 40);
    EXPECT_EQ(shell::BlockSlotsTurns(model.turnSlots, 1), 3);
    EXPECT_EQ(shell::BlockSlotsTurns(model.turnSlots, 2), 1);
}

// Slot 299 is the last: a turn without a slot is refused before anything changes.
TEST(ManagerHistoryCapacity, TurnWithoutASlotIsRefused) {
    ManagerModelState model;
    GameStartBlock(model);
    model.turnSlots.index = TURN_SLOTS - 2;
    PlayTurns(model, 1);
    model.state.decision.innovation = 50;
    const ManagerTurnState before = model.state;
    EXPECT_EQ(GameComputeTurn(model).outcome, TurnOutcome::noHistorySlot);
    EXPECT_FLOAT_EQ(model.state.cumulativeInnovation, before.cumulativeInnovation);
    EXPECT_FLOAT_EQ(model.state.cash, before.cash);
    EXPECT_EQ(model.state.turnsInBlock, 1);
    EXPECT_EQ(model.turnSlots.index, TURN_SLOTS - 1);
}

// After block 20, or without a start slot and a turn for another block, the saved block is
// played again in its own slots.
TEST(ManagerHistoryCapacity, NoFurtherBlockReplaysTheSavedOne) {
    ManagerModelState model;
    GameStartBlock(model);
    for (int block = 1; block < shell::BLOCK_CAPACITY; ++block) {
        PlayTurns(model, 1);
        ASSERT_EQ(GameEndBlock(model, true), shell::BlockEndOutcome::nextBlock);
        GameStartBlock(model);
    }
    PlayTurns(model, 2);
    EXPECT_EQ(GameEndBlock(model, true), shell::BlockEndOutcome::replayedTablesFull);
    GameStartBlock(model);
    EXPECT_EQ(model.blockNumber, 20);
    EXPECT_EQ(model.turnSlots.index, 38);  // 19 blocks of 2 slots before it

    struct Case {
        int lastSlot;
        shell::BlockEndOutcome outcome;
    };
    const Case cases[] = {{TURN_SLOTS - 3, shell::BlockEndOutcome::nextBlock},
                          {TURN_SLOTS - 2, shell::BlockEndOutcome::replayedTablesFull},
                          {TURN_SLOTS - 1, shell::BlockEndOutcome::replayedTablesFull}};
    for (const Case& c : cases) {
        ManagerModelState m;
        GameStartBlock(m);
        m.turnSlots.index = static_cast<int16_t>(c.lastSlot - 1);
        PlayTurns(m, 1);
        EXPECT_EQ(GameEndBlock(m, true), c.outcome) << c.lastSlot;
    }
}

}  // namespace
