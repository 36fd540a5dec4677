/*
 * Keeps the history's column counter, block table and values in step. A counted turn moves to the
 * next column, marks it as the block's last and then writes it. Saving a block moves on to the
 * next block's starting column, and discarding one goes back to its own; neither writes values, so
 * the caller records the starting column afterwards with HistoryRecordTurn.
 */
#include "nelb/model/history.h"

#include "shell/model/block_start_table.h"

namespace nelb {

void HistoryRecordTurn(CompetitionHistory& history, const NelbModelState& state) {
    const int c = history.historySlot;
    if (c < 0 || c >= HISTORY_COLUMNS) return;
    const CompetingFirm& player = FirmOfType(state.firms, STRATEGY_PLAYER);
    history.At(ROW_DEMAND_UNITS, c) = state.demandUnits;
    history.At(ROW_TOTAL_OFFER, c) = state.totalOffer;
    history.At(ROW_MEAN_PRICE, c) = state.meanPrice;
    history.At(ROW_PRICE, c) = player.price;
    history.At(ROW_QUANTITY, c) = player.quantity;
    history.At(ROW_SALES_PERCENT, c) = player.salesPercent;
    history.At(ROW_COST, c) = state.playerCost;
    history.At(ROW_PROFIT, c) = state.playerProfit;
    history.At(ROW_CASH, c) = state.cash;
    history.At(ROW_MARKET_SHARE, c) = state.marketShare;
    // Firms are looked up by type, so a competitor keeps its rows however the array is sorted:
    // type 3's price goes to row 9 + 2 = 11.
    for (int16_t type = 1; type < STRATEGY_COUNT; ++type) {
        const CompetingFirm& firm = FirmOfType(state.firms, type);
        const int k = type - 1;
        history.At(ROW_RIVAL_PRICE + k, c) = firm.price;
        history.At(ROW_RIVAL_QUANTITY + k, c) = firm.quantity;
        history.At(ROW_RIVAL_SALES_PERCENT + k, c) = firm.salesPercent;
        // The percentage sold is already in salesPercent: 80 units at 50 percent in a demand of
        // 200 give a share of 20. Zero demand gives 0 instead of a division by zero.
        history.At(ROW_RIVAL_SHARE + k, c) = state.demandUnits == 0
                                                 ? 0.0f
                                                 : static_cast<float>(static_cast<double>(firm.quantity) *
                                                                      firm.salesPercent / state.demandUnits);
    }
}

bool HistoryHasRoom(const CompetitionHistory& history) {
    // With 320 columns, slot 318 still has room for column 319, while slot 319 has none.
    return history.historySlot + 1 < HISTORY_COLUMNS;
}

void HistoryCountTurn(CompetitionHistory& history, const NelbModelState& state) {
    if (!HistoryHasRoom(history)) return;
    ++history.historySlot;
    ++history.turnsSinceBlockEnd;
    // Needs the advanced slot: the first turn of block 1 is column 1, and entry 2 becomes 1.
    history.blockTable[static_cast<std::size_t>(history.blockCount) + 1] = history.historySlot;
    HistoryRecordTurn(history, state);
}

// Slot 317 is the last that allows another block, with 318 as its starting column and 319 for one
// turn. From slot 318 on, or in block 20, the block is replayed.
BlockSaveOutcome HistoryBlockSaved(CompetitionHistory& history) {
    // The next block needs its starting column and a column for its first turn.
    const bool fits = history.blockCount < HISTORY_BLOCKS && history.historySlot + 2 < HISTORY_COLUMNS;
    if (!fits) {
        HistoryBlockDiscarded(history);
        return BlockSaveOutcome::Replayed;
    }
    // Only the counters move here; the new block's own table entry is written with its first
    // counted turn.
    ++history.historySlot;
    ++history.blockCount;
    history.turnsSinceBlockEnd = 0;
    return BlockSaveOutcome::NextBlock;
}

void HistoryBlockDiscarded(CompetitionHistory& history) {
    // blockCount stays, so the turns played next overwrite the same block's columns and its table
    // entry.
    history.historySlot = shell::BlockStartTableReplay(history.blockTable, history.blockCount);
    history.turnsSinceBlockEnd = 0;
}

}  // namespace nelb
