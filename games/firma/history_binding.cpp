/*
 * Hands the session's history to the shared chart, bound either for the table or for the graphs.
 * The use picks the spec and the slot table together, because each spec reads the block limits its
 * own table holds; changing use therefore means binding again.
 */
#include "firma/history.h"
#include "firma/history_captions.h"
#include "firma/profile.h"

namespace firma {

void HistoryBind(Session& s, HistoryUse use) {
    const ManagerModelState& m = s.model;
    const bool table = use == HistoryUse::Table;
    shell::BlockSlotsTable& blocks = table ? s.tableBlocks : s.chartBlocks;
    blocks = shell::BlockSlotsTableOf(
        m.turnSlots, m.blockNumber, table ? shell::BLOCK_TABLE_SHIFT_TABLE : shell::BLOCK_TABLE_SHIFT_CHART);
    tools::ChartBinding b;
    b.spec = table ? &kTableSpec : &kChartSpec;
    // The rows lie one after another, so a value is at row * 300 + slot, however few slots are
    // filled.
    b.values = std::span<const float>(m.history[0].data(), HISTORY_ROWS * TURN_SLOTS);
    b.rowStride = TURN_SLOTS;
    b.captions = HISTORY_CAPTIONS;
    b.blockTable = blocks;
    b.blockNumber = &s.viewedBlock;
    b.commonScaleFlag = &s.commonScaleFlag;
    tools::ChartBind(s.historyChart, b);
}

tools::ChartBlockSpan HistoryViewedBlock(const Session& s) {
    const shell::BlockSlots& slots = s.model.turnSlots;
    return {shell::BlockSlotsFirst(slots, s.viewedBlock), shell::BlockSlotsTurns(slots, s.viewedBlock)};
}

}  // namespace firma
