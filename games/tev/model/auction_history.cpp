/*
 * Writes each finished turn into its slot of the history and moves the turn index on or back when
 * a block ends. AuctionEndTurn records first and then advances the index and the block table, on
 * which a replay relies to find the block's start.
 */
#include "tev/model/auction_history.h"

#include "tev/model/model_state.h"

namespace tev {

namespace {

std::size_t BlockEntry(int block) {
    return static_cast<std::size_t>(block);
}

}  // namespace

bool HistoryHasRoom(const TevModelState& state) {
    // The lower bounds matter too, since the slot is cast to an unsigned index and a negative one
    // would land far outside the table.
    return state.turnIndex >= 0 && state.turnIndex < HISTORY_SLOTS && state.blockNumber >= 1 &&
           state.blockNumber <= HISTORY_BLOCKS;
}

bool HistoryRecordTurn(TevModelState& state) {
    if (!HistoryHasRoom(state)) return false;
    AuctionHistory& history = state.history;
    const AuctionState& auction = state.auction;
    if (state.turnsInBlock == 0) history.ordersFilledTotal = history.ordersTakenTotal = 0;
    history.ordersFilledTotal = static_cast<int16_t>(history.ordersFilledTotal + auction.ordersFulfilled);
    history.ordersTakenTotal = static_cast<int16_t>(history.ordersTakenTotal + auction.ordersTaken);

    const int t = state.turnIndex;
    const int32_t income = auction.turnIncome;
    history.At(ROW_KIND, t) = state.auctionKind;
    history.At(ROW_ORDERS_TAKEN, t) = auction.ordersTaken;
    history.At(ROW_ORDERS_FULFILLED, t) = auction.ordersFulfilled;
    history.At(ROW_CONTRIBUTION, t) = static_cast<float>(auction.playerContribution);
    // Income and loss share one signed figure: -700 is stored as income 0 and loss 700.
    history.At(ROW_INCOME, t) = income >= 0 ? static_cast<float>(income) : 0.0f;
    history.At(ROW_LOSS, t) = income < 0 ? -static_cast<float>(income) : 0.0f;
    history.At(ROW_CASH, t) = state.cash >= 0 ? static_cast<float>(state.cash) : 0.0f;
    history.At(ROW_DEBT, t) = state.cash < 0 ? -static_cast<float>(state.cash) : 0.0f;
    return true;
}

BlockSaveOutcome BlockEndSaved(TevModelState& state) {
    if (state.turnsInBlock == 0) return BlockSaveOutcome::NextBlock;
    // The next block's first turn goes into the slot after the empty one.
    if (state.blockNumber >= HISTORY_BLOCKS || state.turnIndex + 1 >= HISTORY_SLOTS) {
        // The replay must run while turnsInBlock is still above 0, or it would return without
        // moving the index.
        BlockEndReplayed(state);
        return BlockSaveOutcome::Replayed;
    }
    ++state.turnIndex;
    ++state.blockNumber;
    state.turnsInBlock = 0;
    return BlockSaveOutcome::NextBlock;
}

void BlockEndReplayed(TevModelState& state) {
    if (state.turnsInBlock == 0) return;
    const int b = state.blockNumber;
    if (b >= 1 && b + 1 < BLOCK_TABLE_SIZE) {
        // Skips the empty slot before the block. If block 2 has entry 4 - 1 = 3 and filled slots 4
        // and 5, the index returns from 6 to 4, and entry 3 follows it.
        state.turnIndex = static_cast<int16_t>(state.blockTable[BlockEntry(b)] + 1);
        state.blockTable[BlockEntry(b + 1)] = state.turnIndex;
    }
    state.turnsInBlock = 0;
}

}  // namespace tev
