// The polylines of the picked series over the turns of the shown block.
#pragma once
#include "graph_picture.h"

namespace shell {

enum class GraphScale : uint8_t {
    Own,     // each series on its range
    Common,  // every series on the common range
};

// The pixels between two turns: the plot's width over the gaps between the turns (the last turn at
// the right edge), or over the turns (one step left over at the right).
enum class GraphTurnStep : uint8_t {
    BetweenEnds,  // (right - left) / (turns - 1)
    PerTurn,      // (right - left) / turns
};

// "1" under the left end of the x axis; the turn step into the chart's
// chartTurnStep; for each series that holds a
// value its line, a segment only between two values that are not the marker, and under the first series'
// points their turn numbers (every turn, or every tenth, eighth or sixth part of the turns beyond 10, 100 or
// 200 turns). A value's y: bottom - (v - min) x scale when min is below 0, else top + (max - v) x scale.
void GraphDrawLines(const GraphPicture& picture, const GraphLook& look, GraphScale scale,
                    GraphTurnStep step = GraphTurnStep::BetweenEnds);

}  // namespace shell
