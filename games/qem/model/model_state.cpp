/*
 * Runs the steps of a block across the month state, the ledger and the history, keeping counters
 * and slots in step. GameStartBlock resets the model and stores the start state, GameComputeMonth
 * adds one month at a time, and GameEndBlock picks the slots for the block that GameStartBlock
 * opens next.
 */
#include "qem/model/model_state.h"

namespace qem {

// The demand shift, the journal and the history are left alone, so they outlast a block.
void GameInitState(AccountingModelState& model) {
    model.month = AccountingMonthState{};
    model.taxes = TaxRates{};
    model.operations = BusinessOperations{};
    model.ledger = LedgerStart();
}

void GameStartBlock(AccountingModelState& model) {
    GameInitState(model);
    AccountingHistory& history = model.history;
    HistoryRecordTurn(history, model.month);
    HistoryRecordQuarter(history, model.ledger);
    shell::BlockSlotsOpen(history.turnSlots, history.blockNumber);
    shell::BlockSlotsOpen(history.quarterSlots, history.blockNumber);
}

MonthOutcome GameComputeMonth(AccountingModelState& model) {
    // Checked before computing, so a computed month has its slot; a third month also needs a free
    // quarter slot.
    if (!HistoryMonthFits(model.history, model.month)) {
        model.month.postingPending = 0;
        return MonthOutcome::noHistorySlot;
    }
    const MonthOutcome outcome = MonthCompute(model.month, model.taxes, model.demandShift,
                                              model.ledger[ACCOUNT_51].openingDebit, model.operations);
    // Any other outcome leaves the month uncounted and the history unchanged.
    if (outcome != MonthOutcome::computed) return outcome;
    ++model.month.monthsInBlock;
    // Advancing comes before recording, or the new month would overwrite the previous one.
    shell::BlockSlotsAdvance(model.history.turnSlots, model.history.blockNumber);
    HistoryRecordTurn(model.history, model.month);
    return outcome;
}

shell::BlockEndOutcome GameEndBlock(AccountingModelState& model, bool saved) {
    AccountingHistory& history = model.history;
    shell::BlockEndOutcome outcome = shell::BlockEndOutcome::replayed;
    if (saved && HistoryNextBlockFits(history)) {
        shell::BlockSlotsNextBlock(history.turnSlots);
        shell::BlockSlotsNextBlock(history.quarterSlots);
        ++history.blockNumber;
        outcome = shell::BlockEndOutcome::nextBlock;
    } else {
        // The block number stays, so the replay reuses the block's own slots and overwrites its
        // entries.
        shell::BlockSlotsReplay(history.turnSlots, history.blockNumber);
        shell::BlockSlotsReplay(history.quarterSlots, history.blockNumber);
        if (saved) outcome = shell::BlockEndOutcome::replayedTablesFull;
    }
    model.month.monthsInBlock = 0;
    model.month.quarterInBlock = 0;
    return outcome;
}

}  // namespace qem
