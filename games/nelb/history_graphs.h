// The history's graphs: the chart bound to the history of the shown block, the one-window graph
// (F6, each series on its own scale) and the block graph (F7, one common scale, the chart's bar and
// line views from it).
#pragma once
#include <array>
#include <cstdint>

#include "chart.h"
#include "nelb/session.h"

namespace nelb {

// The colours of the picked series by slot.
constexpr std::array<int16_t, 5> SERIES_COLORS = {10, 12, 1, 13, 8};

// Block b's first column and turn count: block 1 from blockTable[1] + 1 with blockTable[2] -
// blockTable[1] turns; a later block from blockTable[b] + 2 with blockTable[b + 1] - blockTable[b]
// - 1 turns; the block in play has the turns played so far.
tools::ChartBlockSpan HistoryBlockSpan(const Session& s, int16_t block);

// The chart bound to the history of shownBlock: the game's chart row, the column capacity as the
// row stride, the chart captions, the block table with the block in play ending after its turns.
void HistoryBindChart(Session& s);

// The picked indicators (the chart's slot table) of shownBlock on a layout 639 wide and 349 high
// (479 on the alternate display, the mode's own on CGA), plot top 10 and bottom 68 above the
// layout's (168 on the alternate display); F6 drawn on the hidden page and shown, lines always
// solid; F7 with the plot from x 70 to 489, up to five series, lines by style on CGA.
void HistoryDrawDynamics(Session& s);
void HistoryDrawBlockGraph(Session& s);

}  // namespace nelb
