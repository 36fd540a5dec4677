// The chart bound to the month or the quarter history: for the tables (a block's start state and
// its months or quarters) or for the graphs and the chart's views (its months or quarters 1 .. n).
#pragma once
#include "chart.h"
#include "qem/session.h"

namespace qem {

enum class HistoryKind : uint8_t { Months, Quarters };
enum class HistoryUse : uint8_t { Table, Chart };

// Fills the session's derived block table of the use and binds the chart to the history of the
// kind, the viewed block shown.
void HistoryBind(Session& s, HistoryKind kind, HistoryUse use);

// The viewed block's first slot (its start state) and its count n of months or closed quarters.
tools::ChartBlockSpan HistoryViewedBlock(const Session& s, HistoryKind kind);

}  // namespace qem
