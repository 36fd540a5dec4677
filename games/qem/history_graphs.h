// The graphs of the indicators picked from a history table: a scale per line (F6) or one common
// scale (F7), from which the arrow keys lead to the chart's views.
#pragma once
#include <cstdint>

#include "graph_numbered.h"
#include "qem/history_binding.h"
#include "qem/session.h"

namespace qem {

// The chart bound for the views; the viewed block's graph of the picked indicators, its kind the
// common-scale flag (0 or 1).
void HistoryDrawGraph(Session& s, HistoryKind kind, int16_t commonScale);

}  // namespace qem
