// The graphs of the game's histories: the chart bound to a history, the picker over its captions
// and the one-window and block graphs of the picked indicators.
#pragma once
#include <array>
#include <cstdint>

#include "chart.h"
#include "dorv/model/firm_history.h"
#include "dorv/session.h"
#include "graph_picture.h"

namespace dorv {

// The captions of the firm history's rows 0 .. 13 as the table, the picker and the graphs show them.
extern const std::array<const char*, FIRM_SHOWN_ROWS> FIRM_CAPTIONS;

// The chart bound to the firm history of chosenBlock (the game's chart row, the table's slot
// capacity as its row stride, the block table).
tools::ChartBinding FirmHistoryBinding(const Session& s);

// The series' look: the session's colours, line styles on CGA.
shell::GraphLook GraphLookOf(const Session& s);

// The picked indicators of the bound history: the one-window graph (each on its own scale), and
// the block graph (one common scale, the chart's views from it).
void HistoryDrawDynamics(Session& s, const tools::ChartBinding& binding);
void HistoryDrawBlockGraph(Session& s, const tools::ChartBinding& binding);

}  // namespace dorv
