// The statistics of F4: the menu of indicator groups, the table of a group over the exchange days
// of a block, the indicator picker and the two graphs of the picked indicators.
#pragma once
#include <cstdint>

#include "chart.h"
#include "graph_picture.h"
#include "kvl/session.h"

namespace kvl {

constexpr int16_t WIN_STATISTICS = 26;  // the hatched backdrop of the statistics menus
constexpr int16_t WIN_STATISTICS_MENU = 37;
constexpr int16_t WIN_TABLE_LOWER = 27;  // the table of a group within rows 22 to 88
constexpr int16_t WIN_TABLE = 28;        // the table of the other groups
constexpr int16_t WIN_FEW_POINTS = 16;   // also the block chooser's
constexpr int16_t WIN_GRAPH_COVER = 36;  // keeps the text screen while a graph is shown
constexpr int16_t WIN_PICKED_TWICE = 46;
constexpr int16_t MENU_STATISTICS = 5;
constexpr int16_t MENU_SECURITIES_STATISTICS = 6;
constexpr int TABLE_PAGE_COLUMNS = 4;

// A block's columns in the history: its opening state and its exchange days.
struct BlockColumns {
    int16_t first = 0;
    int16_t count = 0;
};
// Block b's columns: from the column after the previous block's last, up to its own last, or
// turn + 1 columns for the block in play; kept within the history.
BlockColumns HistoryBlockColumns(const Session& s, int16_t block);

// The menu's securities group.
void ShowSecuritiesStatisticsMenu(Session& s);
// The table of history rows first to last over the shown block, four exchange days a page, with the
// block chooser (F4) and the graphs (F6, F7); returns on Esc with the block in play shown again.
void HistoryShowTable(Session& s, int16_t first, int16_t last);
// Picks up to four indicators (three on the alternate display) among rows first to last, each once,
// into the chart's slot table; 0 when at least one was picked, -1 else.
int16_t ChartPickIndicators(Session& s, int16_t first, int16_t last);

// The chart bound to the history, its views to the shown block's columns (viewBlockTable written).
tools::ChartBinding HistoryChartBinding(Session& s);
// The series' look: the session's colours; on CGA each series its own line style.
shell::GraphLook HistoryGraphLook(const Session& s);
// The one-window graph (each series on its own scale) and the multi-view graph (one common scale,
// the chart's bar and line views from it) of the picked indicators over the shown block.
void ChartDrawDynamics(Session& s);
void ChartDrawIndicators(Session& s);

}  // namespace kvl
