/*
 * Ties the chart to the session's own history, so the table and the graphs show the same turns.
 */
#include "tev/history_binding.h"

#include "tev/profile.h"

namespace tev {

void HistoryBind(Session& s) {
    tools::ChartBinding b;
    b.spec = &kChartSpec;
    b.values = s.model.history.values;
    b.rowStride = HISTORY_SLOTS;
    b.captions = HISTORY_CAPTIONS;
    b.blockTable = s.model.blockTable;
    // Bound by address, as is the scale flag, so the session must outlive the chart's use.
    b.blockNumber = &s.viewedBlock;
    b.commonScaleFlag = &s.commonScaleFlag;
    tools::ChartBind(s.historyChart, b);
}

tools::ChartBlockSpan HistoryViewedBlock(const Session& s) {
    return tools::ChartBlockRangeOf(kChartSpec.blockRule, s.model.blockTable, s.viewedBlock);
}

}  // namespace tev
