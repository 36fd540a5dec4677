// The shared parts of the history graphs as a game's two sets: the one-window graph with each
// series on its own scale, and the block graph with all series on one common scale.
#pragma once
#include "graph_axes.h"
#include "graph_legend.h"
#include "graph_lines.h"
#include "graph_picture.h"
#include "graph_ranges.h"

namespace shell {

// A game's look of both graphs.
struct HistoryGraphStyle {
    GraphAxesStyle axes;       // the one-window graph's
    GraphLegendStyle legend;   // the one-window graph's
    GraphAxesStyle blockAxes;  // the block graph's
    const char* valueLabels = "%8.1f";
    GraphLegendIntStyle legendInt;
};

// The parts keep the style by reference (a game's record, which lives for the run) and the look by value.
// Right edge GRAPH_RIGHT, the left edge as it stands; GraphComputeRanges, GraphDrawAxes,
// GraphDrawLines on each series' range, GraphDrawLegend.
GraphParts DynamicsGraphParts(const HistoryGraphStyle& style, const GraphLook& look);
// GraphComputeRangesGaps; the plot area GRAPH_COMMON_LEFT to GRAPH_RIGHT with GraphDrawAxes and the
// value labels; GraphDrawLines on the common range; GraphDrawLegendInt.
GraphParts BlockGraphParts(const HistoryGraphStyle& style, const GraphLook& look);

}  // namespace shell
