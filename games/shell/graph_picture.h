// What the parts of a history graph share while one graph is drawn, and how a graph screen takes
// its parts: the plot area, the ranges, the axes, the lines and the legend, each a game's routine
// or one of the shared ones (history_graph_parts.h). The history is the chart's bound table
// (tools/chart.h) with the picked indicators in its slot table.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "chart.h"
#include "graph_common_range.h"

namespace shell {

// The shared graphs' plot area: right edge, and left edge on the common scale.
constexpr int16_t GRAPH_RIGHT = 489;
constexpr int16_t GRAPH_COMMON_LEFT = 70;

struct GraphPicture {
    tools::ChartState& chart;                                 // the bound table, the slots, the turn step
    tools::ChartBlockSpan block;                              // the shown block's first column and turns
    std::array<GraphRange, tools::CHART_MAX_SLOTS> ranges{};  // by slot of the picked series
    GraphCommon common;
};

// How the series lines look: a colour by slot, and on CGA a line style by slot (slot + the base as
// the style: 0 solid, 1 dotted, 2 centre, 3 dashed, 4 and on solid and thin) so that they differ.
struct GraphLook {
    std::span<const int16_t> colors;
    bool lineStyles = false;
    int16_t lineStyleBase = 0;
};

using GraphPart = std::function<void(GraphPicture&)>;

struct GraphParts {
    GraphPart frame;  // the plot area (empty: as it stands)
    GraphPart ranges;
    GraphPart axes;
    GraphPart lines;
    GraphPart legend;
};

// The picked series (the chart's slot count within its slots).
int GraphSeriesCount(const tools::ChartState& chart);
// A series that holds a value: its range's minimum is not the bound game's marker.
bool GraphSeriesShown(const GraphPicture& picture, int slot);
int GraphSeriesColor(const GraphLook& look, int slot);
// The slot's colour and line: solid and 3 pixels wide, or by the look's styles.
void GraphSetSeriesLine(const GraphLook& look, int slot);
// The program's graphics text in a colour.
void GraphText(int x, int y, int color, const char* text);
// A pixel coordinate of a computed position, kept within 16 bits.
int GraphPixel(double position);

}  // namespace shell
