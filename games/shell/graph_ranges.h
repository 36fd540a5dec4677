// The ranges of the picked series over the shown block of the chart's bound table.
#pragma once
#include "graph_picture.h"

namespace shell {

// The shown block (the chart's rule on the bound block number) and each picked series' minimum,
// maximum and scale for the plot's height, on its own scale (GraphSeriesRange; a series without
// any value keeps the marker).
void GraphComputeRanges(GraphPicture& picture);
// The same, then the common range of the series that hold a value (GraphCommonRule::TenForZero);
// with none, it stays the marker.
void GraphComputeRangesGaps(GraphPicture& picture);

}  // namespace shell
