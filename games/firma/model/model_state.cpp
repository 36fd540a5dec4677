/*
 * Runs a block turn by turn and keeps the history in step with the slot counters. GameStartBlock
 * stores the start state, GameComputeTurn appends a column for each counted turn, and GameEndBlock
 * only moves the counters, so a start must follow it.
 */
#include "firma/model/model_state.h"

#include <cmath>

namespace firma {

void HistoryRecordTurn(ManagerModelState& model) {
    const int slot = model.turnSlots.index;
    if (slot < 0 || slot >= TURN_SLOTS) return;
    const ManagerTurnState& s = model.state;
    // The order is the row order of HISTORY_CAPTIONS; the last four entries start at 0 and are
    // filled below.
    std::array<float, HISTORY_ROWS> values = {
        s.capacity,
        s.production,
        s.costs,
        s.unitCost,
        s.depreciation,
        s.decision.innovation,
        s.decision.marketing,
        s.decision.capitalInvestment,
        s.decision.price,
        s.sold,
        s.stock,
        s.storageCost,
        s.profit,
        s.cash,
        s.newFixedCapital,
        s.assets,
    };
    // The total adds the rounded values so that it agrees with the rows shown: three demands of
    // 2.4 give 2 + 2 + 2 = 6, not 7.
    float total = 0;
    for (int i = 0; i < MARKET_COUNT; ++i) {
        const auto rounded =
            static_cast<float>(std::floor(static_cast<double>(s.demand[static_cast<std::size_t>(i)]) + 0.5));
        values[static_cast<std::size_t>(DEMAND_ROW + i)] = rounded;
        total += rounded;
    }
    values[DEMAND_TOTAL_ROW] = total;
    for (std::size_t row = 0; row < values.size(); ++row)
        model.history[row][static_cast<std::size_t>(slot)] = values[row];
}

void GameStartBlock(ManagerModelState& model) {
    GameInitState(model.state);
    // GameInitState keeps the flag, so it is cleared here; otherwise the new block would refuse
    // its first turn.
    model.state.bankrupt = 0;
    HistoryRecordTurn(model);
    shell::BlockSlotsOpen(model.turnSlots, model.blockNumber);
}

TurnResult GameComputeTurn(ManagerModelState& model) {
    TurnResult result;
    if (model.state.bankrupt) {
        result.outcome = TurnOutcome::bankruptAgain;
        return result;
    }
    // Checked before the model step, which changes the state in place and cannot be undone.
    if (!shell::BlockSlotsHaveRoom(model.turnSlots, 1)) {
        result.outcome = TurnOutcome::noHistorySlot;
        return result;
    }
    result = TurnCompute(model.state);
    if (result.outcome != TurnOutcome::computed && result.outcome != TurnOutcome::bankrupt) return result;
    // Raised only after the step, whose demand trend counts the turns before this one. The slot
    // advances before recording, since HistoryRecordTurn writes to the current index and would
    // overwrite the previous turn.
    ++model.state.turnsInBlock;
    shell::BlockSlotsAdvance(model.turnSlots, model.blockNumber);
    HistoryRecordTurn(model);
    if (result.outcome == TurnOutcome::bankrupt) model.state.bankrupt = 1;
    return result;
}

shell::BlockEndOutcome GameEndBlock(ManagerModelState& model, bool saved) {
    // Two slots cover the start state of the next block and one turn. If any test fails, a saved
    // block is replayed too.
    if (saved && shell::BlockNextFits(model.blockNumber) && shell::BlockSlotsHaveRoom(model.turnSlots, 2)) {
        shell::BlockSlotsNextBlock(model.turnSlots);
        ++model.blockNumber;
        return shell::BlockEndOutcome::nextBlock;
    }
    shell::BlockSlotsReplay(model.turnSlots, model.blockNumber);
    return saved ? shell::BlockEndOutcome::replayedTablesFull : shell::BlockEndOutcome::replayed;
}

}  // namespace firma
