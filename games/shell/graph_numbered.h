// The graph parts of a block's history with a scale per line or one common scale, whose points are
// numbered under the x axis: the ranges over the block's slots, the scaled axes, the numbered
// polylines and the legend with the view keys. The accounting game draws its month and quarter
// graphs with them, the auction and manager games theirs; each game's differences are its
// GraphNumberedStyle. The history is the bound chart's table; the picture's block is the shown
// block's first slot and its count n of turns.
#pragma once
#include <cstdint>

#include "graph_picture.h"

namespace shell {

struct GraphNumberedStyle {
    // Slot first of the block is its start state, numbered 0: n + 1 points at steps of
    // (right - left) / n. Without it: n points from 1 at steps of (right - left) / (n - 1).
    bool startState = true;
    const char* xCaption = "N партии";  // at (500, bottom + 10); nullptr: none
    int16_t captionX = 460;             // the legend's indicator caption
    int16_t titleAltDy = 70;            // the title at screenMaxY - titleAltDy x alt - 30
    bool numbersInLineColor = false;    // the point numbers in the first line's colour (else 4)
    const char* valueLabels = "%8.1f";  // the common scale's labels
    const char* minMaxFormat = "%.2f";
};

// Per picked indicator the minimum and maximum over the block's points and the scale for the plot's
// height (GraphSeriesScale); with common, the common range (GraphCommonRule::HalfForZero), whose
// scale every series takes.
void GraphComputeBlockRanges(GraphPicture& picture, const GraphNumberedStyle& style, bool common);

// Right 489, left 25 (70 with common) into the plot globals; the axes and the grid; with common the
// value labels at x 0 beside the grid rows.
void GraphDrawAxesScaled(const GraphPicture& picture, const GraphNumberedStyle& style, bool common);

// Each picked indicator's polyline, from the common minimum (common) or its own, y = bottom -
// floor((v - base) x scale); the first point's number under the left end and, under the first
// line, every point whose index is a multiple of the label step (1; n / 10, n / 8, n / 6 beyond
// 10, 100, 200 turns). The x step into tools::chartTurnStep.
void GraphDrawLinesNumbered(const GraphPicture& picture, const GraphLook& look,
                            const GraphNumberedStyle& style, bool common);

// Per picked indicator a sample line, its caption, minimum and maximum; the title with the shown
// block's number, the x caption; the keys of the chart's views and ESC (viewKeys), or the note
// "( Для выхода нажмите любую клавишу )".
void GraphDrawLegendKeys(const GraphPicture& picture, const GraphLook& look, const GraphNumberedStyle& style,
                         bool viewKeys);

// The four as a graph screen's parts over the block given (its first slot and n).
GraphParts NumberedGraphParts(const GraphNumberedStyle& style, const GraphLook& look,
                              tools::ChartBlockSpan block, bool common, bool viewKeys);

}  // namespace shell
