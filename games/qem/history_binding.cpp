/*
 * Points the session's one history chart at the month or the quarter arrays and finds the viewed
 * block's slots in them. Tables and graphs each keep their own block table in the session, but the
 * chart holds one binding at a time, so a caller must bind again after another kind or use has
 * been bound.
 */
#include "qem/history_binding.h"

#include "qem/profile.h"

namespace qem {

void HistoryBind(Session& s, HistoryKind kind, HistoryUse use) {
    const AccountingHistory& h = s.model.history;
    const bool months = kind == HistoryKind::Months;
    const bool table = use == HistoryUse::Table;
    HistoryBlockTable& blocks = table ? s.tableBlocks : s.chartBlocks;
    blocks = HistoryBlockTableOf(months ? h.turnSlots : h.quarterSlots, h.blockNumber,
                                 table ? HISTORY_TABLE_SHIFT : HISTORY_CHART_SHIFT);
    tools::ChartBinding b;
    if (months) {
        b.spec = table ? &kTableMonths : &kChartMonths;
        // One span over all rows, starting at row 0: the value of row r and slot c lies at r *
        // MONTH_SLOTS + c, so the rows must follow each other without gaps.
        b.values = std::span<const float>(h.monthHistory[0].data(), MONTH_ROWS * MONTH_SLOTS);
        b.rowStride = MONTH_SLOTS;
        b.captions = MONTH_CAPTION;
    } else {
        b.spec = table ? &kTableQuarters : &kChartQuarters;
        b.values = std::span<const float>(h.quarterBalanceHistory[0].data(), QUARTER_ROWS * QUARTER_SLOTS);
        b.rowStride = QUARTER_SLOTS;
        b.captions = QUARTER_CAPTION;
    }
    b.blockTable = blocks;
    // Addresses, not values: the session has to stay in place while the chart is bound to it.
    b.blockNumber = &s.viewedBlock;
    b.commonScaleFlag = &s.commonScaleFlag;
    tools::ChartBind(s.historyChart, b);
}

tools::ChartBlockSpan HistoryViewedBlock(const Session& s, HistoryKind kind) {
    const AccountingHistory& h = s.model.history;
    const shell::BlockSlots& slots = kind == HistoryKind::Months ? h.turnSlots : h.quarterSlots;
    return {shell::BlockSlotsFirst(slots, s.viewedBlock), shell::BlockSlotsTurns(slots, s.viewedBlock)};
}

}  // namespace qem
