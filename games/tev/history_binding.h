// The chart bound to the turn history: its eight rows by slot, the block table, the block viewed
// and the graph kind. The table, the graphs and the chart's views read it.
#pragma once
#include "chart.h"
#include "tev/session.h"

namespace tev {

void HistoryBind(Session& s);

// The viewed block's first slot and its number of turns.
tools::ChartBlockSpan HistoryViewedBlock(const Session& s);

}  // namespace tev
