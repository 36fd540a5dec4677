// The history graph's layout: each picked series on its own scale over the viewed block's turns.
#pragma once
#include <span>

#include "graph_common_range.h"

namespace klint {

// Minimum and maximum of the values, and pixels per unit over the plot's height: the height over
// (M - min), M the maximum or 10 when it is 0; over M alone when M - min is below 0.001.
shell::GraphRange GraphTurnRangeOf(std::span<const float> values, int top, int bottom);
// From the top when the minimum is 0 or more, else from the bottom.
int GraphTurnValueY(const shell::GraphRange& range, double v, int top, int bottom);
// Every turn labelled up to 10 turns; count div 10, div 8 above 100, div 6 above 200.
int GraphTurnLabelInterval(int count);

}  // namespace klint
