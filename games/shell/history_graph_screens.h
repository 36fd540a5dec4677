// The graph screens of the history tables: the one-window graph, shown until any key, and the
// block graph, from which the arrow keys lead to the chart's bar and line views. Each screen takes
// the game's parts; history_graph_parts.h holds the shared ones. The game binds the chart
// (tools::ChartBind) and fills its slot table (the picker) first.
#pragma once
#include <cstdint>

#include "graph_picture.h"
#include "graph_screen.h"

namespace shell {

struct DynamicsGraph {
    GraphScreen screen;
    bool flushBeforeKey = true;  // the keys typed before the graph was up are dropped
};

// When the block graph leads to the chart's views (never on CGA).
enum class GraphViews : uint8_t {
    Always,
    WithCommonScale,  // while the bound game's commonScaleFlag is 1; else any key leaves
};

struct BlockGraph {
    GraphScreen screen;
    GraphViews views = GraphViews::Always;
};

// Graphics, the parts in order (plot area, ranges, axes, lines, legend), the page shown, a key, text.
void ChartDrawDynamics(tools::ChartState& chart, const DynamicsGraph& graph, const GraphParts& parts,
                       int driver);

// Graphics; then the graph drawn afresh (the screen cleared, background 7, the parts in order) and
// keys read raw: Esc leaves, Left opens the line view and Right the bar view (tools::ChartShowLines,
// ChartShowBars), which lead to each other; a view that comes back draws the graph again, one left
// with Esc leaves it. Without views any key leaves. Then text.
void ChartDrawIndicators(tools::ChartState& chart, const BlockGraph& graph, const GraphParts& parts,
                         int driver);

}  // namespace shell
