// F4 on the decision form: the history table of a block (its start state and every computed turn),
// the block chooser, and the graphs of picked indicators with the chart's views.
#pragma once
#include <cstdint>

#include "chart.h"
#include "firma/session.h"
#include "graph_picture.h"

namespace firma {

// What the chart is bound for: the table (turns 0 .. n) or the graphs and views (turns 1 .. n).
enum class HistoryUse : uint8_t { Table, Chart };

// Fills the session's block table of the use (entry b: the last slot of block b - 1, one further
// for the chart) and binds the chart to the history with the viewed block shown.
void HistoryBind(Session& s, HistoryUse use);

// The viewed block's first slot (its start state) and its count n of computed turns.
tools::ChartBlockSpan HistoryViewedBlock(const Session& s);

// The table of the block in play until Esc.
void HistoryShowTable(Session& s);

// The F4 entry: help topic " hlpf4  ", the table, key line 1 again.
void HistoryShow(Session& s);

// The graph of the picked indicators of the viewed block: a scale per line (0) or one common scale
// (1), from which the arrow keys lead to the chart's views. The chart is bound for them first.
void HistoryDrawGraph(Session& s, int16_t commonScale);

// The graph's parts: the shell's numbered parts in this game's form over a plot area of its own
// (width 639, height 349 or 479 on the alternate display or the driver's on CGA, top 10, right 489,
// bottom 68 above the height, 100 more on the alternate display).
shell::GraphParts HistoryGraphParts(const Session& s, int16_t commonScale);

}  // namespace firma
