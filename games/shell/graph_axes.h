// The axes and grid of a history line graph in the plot area (tools/chart.h's plot globals), and
// the value labels of a common scale beside them.
#pragma once
#include <cstdint>

#include "graph_common_range.h"

namespace shell {

struct GraphAxesStyle {
    const char* xCaption = "N партии";
    int16_t captionX = 510;
    int gridColor = 9;
    bool tenColumnsOnAlt = false;  // ten grid columns on the alternate display too (else five)
};

// The y and x axes, 3 pixels wide, in colour 1 (9 on the alternate display); the x caption under
// the x axis; the grid: 10 columns (5 on the alternate display) and as many rows, 5 on a layout
// lower than 340 pixels, each row doubled one pixel lower on the alternate display.
void GraphDrawAxes(const GraphAxesStyle& style);

// A graph area of a game's own (left, right, top, bottom of the plot; the layout's last column
// and row, whose height decides the grid rows).
struct GraphArea {
    int16_t left = 0, right = 0, top = 0, bottom = 0;
    int16_t maxX = 0, maxY = 0;
};
// The chart's plot globals as an area.
GraphArea GraphAreaOfChart();
// The same axes and grid in the area.
void GraphDrawAxes(const GraphAxesStyle& style, const GraphArea& area);
// In colour 4 at x 0 beside each grid row of the style's grid from the x axis up:
// min + i x (max - min) / rows.
void GraphDrawValueLabels(const GraphAxesStyle& style, const GraphCommon& common, const char* format);

}  // namespace shell
