/*
 * Keeps one column of six values per research turn and closes or reopens the block those turns
 * belong to. The code that computes a turn first advances slotCounter and the block's end, then
 * calls HistoryRecordTurn to fill that slot. At the end of a run either ResearchBlockSave or
 * ResearchBlockDiscard is called; both leave run.k alone, which ResearchModeStart sets to zero.
 */
#include "klint/model/research_history.h"

#include <cstddef>

#include "klint/model/research_run.h"
#include "shell/model/block_start_table.h"

namespace klint {

const char RESEARCH_MSG_NOT_KEPT_1[] = "  В истории уже 20 блоков:";
const char RESEARCH_MSG_NOT_KEPT_2[] = "  этот блок в нее не вошел.";

// Row and slot are not checked here; the caller keeps them in range.
float& ResearchHistoryAt(ResearchHistory& history, int row, int slot) {
    return history.values[static_cast<std::size_t>(row) * RESEARCH_HISTORY_SLOTS + slot];
}

float ResearchHistoryAt(const ResearchHistory& history, int row, int slot) {
    return history.values[static_cast<std::size_t>(row) * RESEARCH_HISTORY_SLOTS + slot];
}

bool ResearchHasSegmentation(const ResearchHistory& history, int block) {
    if (block < 1 || block > RESEARCH_LAST_BLOCK) return false;
    return history.segmentation[block][0] != SEGMENT_NONE;
}

bool ResearchHistoryHasRoom(const ResearchHistory& history) {
    // There are 1 + 300 + 20 * 301 = 6321 slots, so slotCounter 6319 still leaves room for slot
    // 6320, and 6320 leaves none.
    return history.slotCounter + 1 < RESEARCH_HISTORY_SLOTS && history.currentBlock >= 1 &&
           history.currentBlock <= RESEARCH_LAST_BLOCK;
}

void HistoryRecordTurn(const ResearchRun& run, ResearchHistory& history) {
    const int s = history.slotCounter;
    if (s < 1 || s >= RESEARCH_HISTORY_SLOTS || run.k < 1) return;
    // run.k already counts the turn being recorded, so its index is k - 1; the guard above keeps
    // that from becoming -1.
    const ResearchInputs inputs = ResearchTurnInputs(run, run.k - 1);
    ResearchHistoryAt(history, RESEARCH_ROW_PRICE, s) = inputs.price;
    ResearchHistoryAt(history, RESEARCH_ROW_MARKETING, s) = inputs.marketing;
    ResearchHistoryAt(history, RESEARCH_ROW_TECHNOLOGY, s) = inputs.technology;
    ResearchHistoryAt(history, RESEARCH_ROW_ORDERS, s) = run.orders;
    ResearchHistoryAt(history, RESEARCH_ROW_SALES, s) = run.sales;
    ResearchHistoryAt(history, RESEARCH_ROW_PROFIT, s) = run.profit;
}

ResearchBlockOutcome ResearchBlockSave(ResearchRun& run, ResearchHistory& history) {
    if (run.k == 0) return ResearchBlockOutcome::nothing;
    if (history.currentBlock > RESEARCH_MAX_BLOCKS) {
        ResearchBlockDiscard(run, history);
        return ResearchBlockOutcome::notKept;
    }
    run.blockEndAsked = true;
    const int b = history.currentBlock;
    // blockStartTable is not moved with it: after 5 turns in block 1 its entry 2 stays 5,
    // slotCounter becomes 6, and block 2 starts in slot 7.
    ++history.slotCounter;  // the empty slot after the block
    history.blockMarket[b] = run.market;
    history.blockParameter[b] = run.parameter;
    ++history.currentBlock;
    return ResearchBlockOutcome::saved;
}

ResearchBlockOutcome ResearchBlockDiscard(ResearchRun& run, ResearchHistory& history) {
    if (run.k == 0) return ResearchBlockOutcome::nothing;
    run.blockEndAsked = true;
    const int b = history.currentBlock;
    // Without this the replayed block would still pass ResearchHasSegmentation with the dropped
    // run's values.
    history.segmentation[b] = {SEGMENT_NONE, SEGMENT_NONE, SEGMENT_NONE};
    history.slotCounter = shell::BlockStartTableReplay(history.blockStartTable, b);
    return ResearchBlockOutcome::discarded;
}

}  // namespace klint
