/*
 * Moves the game through turns, moves and blocks by changing YalModelState, leaving the market
 * arithmetic to the market functions. moveStep says whose prompt is next, and resetRequested
 * carries a restart decision to the next GameStartTurn, which does the actual reset.
 */
#include "yal/model/turn_engine.h"

namespace yal {

void GameInitState(YalModelState& state) {
    MarketInitBlock(state.market);
    state.engine.currentPlayer = 0;
    state.engine.turn = 0;
    state.engine.moveStep = 1;
}

void GameStartTurn(YalModelState& state, pc::RandomSource& random) {
    // The reset precedes the draw because the counts depend on the profits it restores.
    if (state.engine.resetRequested) {
        GameInitState(state);
        state.engine.resetRequested = false;
    }
    MarketDrawCounts(state.market, random);
}

HistoryRecordResult GameRecordTurnStart(YalModelState& state) {
    PlayersComputeIncome(state.market);
    return HistoryRecordTurn(state.market, state.engine, state.history);
}

PromptOutcome GameAcceptPrompt(YalModelState& state) {
    TurnState& e = state.engine;
    // Step 1 comes once a turn, so the second player's Enter does not credit again.
    if (e.moveStep == 1) {
        if (!HistoryHasRoomForTurn(e)) return PromptOutcome::historyFull;
        PlayersCreditIncome(state.market);
    }
    e.currentPlayer = static_cast<int16_t>(e.moveStep - 1);
    return PromptOutcome::move;
}

bool ExchangeEndMove(YalModelState& state, pc::RandomSource& random) {
    if (state.engine.currentPlayer != 1) return false;
    // engine.turn counts completed turns, so the one now ending is one higher.
    ExchangeUpdatePrices(state.market, state.engine.turn + 1, random);
    return true;
}

MoveOutcome GameFinishMove(YalModelState& state) {
    TurnState& e = state.engine;
    MarketClearTrades(state.market);
    // Returns before the counters advance, since GameApplyRestart has already set historySlot for
    // the new block.
    if (e.resetRequested) return MoveOutcome::restart;
    if (e.moveStep == 1) {
        e.moveStep = 2;
        return MoveOutcome::secondPlayer;
    }
    ++e.turn;
    e.moveStep = 1;
    ++e.historySlot;
    // Keeps the next block's entry at the latest column reached. An entry is the column before its
    // block's first: 12 means the block starts at 13.
    if (e.blockCount >= 1 && e.blockCount + 1 < BLOCK_TABLE_SIZE)
        e.blockTable[e.blockCount + 1] = e.historySlot;
    return MoveOutcome::turnComplete;
}

bool GameRestartAllowed(const YalModelState& state) {
    return state.engine.turn != 0;
}

RestartOutcome GameApplyRestart(YalModelState& state, int restartResult) {
    TurnState& e = state.engine;
    if (!GameRestartAllowed(state) || restartResult == RESTART_NO_TURN) return RestartOutcome::notStarted;
    if (restartResult == RESTART_SAVED) {
        ++e.historySlot;
        ++e.blockCount;
        e.shownBlock = e.blockCount;
        e.resetRequested = true;
        return RestartOutcome::newBlock;
    }
    // Replays the shown block, which need not be the last one. A block outside the table falls
    // through to cancelled.
    if (restartResult == RESTART_NOT_SAVED && e.shownBlock >= 1 && e.shownBlock + 1 < BLOCK_TABLE_SIZE) {
        e.historySlot = static_cast<int16_t>(e.blockTable[e.shownBlock] + 1);
        e.blockTable[e.shownBlock + 1] = e.historySlot;
        e.resetRequested = true;
        return RestartOutcome::replay;
    }
    return RestartOutcome::cancelled;
}

}  // namespace yal
