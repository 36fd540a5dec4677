// The graphs of the indicators picked from the history table: a scale per line (F6) or one common
// scale (F7), from which the arrow keys lead to the chart's bar and line views.
#pragma once
#include <cstdint>

#include "tev/session.h"

namespace tev {

// The viewed block's graph of the picked indicators; commonScale 0 or 1 becomes commonScaleFlag.
void HistoryDrawGraph(Session& s, int16_t commonScale);

}  // namespace tev
