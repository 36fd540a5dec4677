// History graphs of the enterprise game: the indicator graph (a scale per line or one common
// scale, with the way into the dynamics chart's 3-D views), the subject graph of one good in one
// market and the pie diagram of the markets' shares in one turn.
#pragma once
#include <array>
#include <cstdint>

#include "graph_common_range.h"
#include "graph_screen.h"
#include "key_cap.h"
#include "zemb/game.h"
#include "zemb/graphs/graph_series.h"
#include "zemb/model/enterprise_config.h"

namespace zemb {

// Plot frame of the indicator graph: left 25 and right 489, or 70 and 444 in common-scale form.
constexpr int16_t GRAPH_LEFT = 25, GRAPH_RIGHT = 489;
constexpr int16_t GRAPH_COMMON_LEFT = 70, GRAPH_COMMON_RIGHT = 444;
constexpr int16_t GRAPH_TOP = 10;

// The slots of the chosen block the indicator graph shows: first .. first + lastIndex.
struct GraphBlockSlots {
    int first = 0;
    int lastIndex = -1;  // number of turns - 1; below 1 there is nothing to draw
};
GraphBlockSlots GraphBlockSlotsOf(Session& s, int block);

// The three graphs; each switches to graphics, waits for its keys and comes back to text mode.
void ChartDrawIndicators(Session& s);
void ChartDrawSubject(Session& s, int good, int market);
void ChartDrawPie(Session& s);

// The pie's shares of the markets in play in a turn (0 when their sum is 0) and the end angle of
// each market's sector, the sectors starting at 0 degrees.
std::array<double, MAX_MARKETS> PieShares(Session& s, int turn);
std::array<int, MAX_MARKETS> PieSectorEnds(Session& s, int turn);

// The graph screens over the full-screen backdrop (window 6), background 7.
inline constexpr shell::GraphScreen GRAPH_SCREEN{.backdrop = WIN_BACKDROP};
// The key caps' labels in colour 1.
inline constexpr tools::KeyCapStyle GRAPH_KEY_CAP{.labelColor = 1};

// Pieces shared by the graphs (graphs_frame.cpp).
bool GraphOnCga(Session& s);
// Left, right, top and bottom of the plot into the chart's plot-area globals.
void GraphSetFrame(int16_t left, int16_t right);
// Ranges of the listed rows over slots first .. first + count - 1 of a table; with common the
// common range follows and every series takes its scale.
void GraphComputeRanges(Session& s, const shell::GraphValues& table, int first, int count, bool common);
// Grid and axes; with labels the common range's values beside the horizontal grid lines.
void GraphDrawGrid(Session& s, bool labels);
// y of a value on the plot: bottom - whole part of ((value - base) x scale), kept within the frame.
int GraphPointY(double value, double base, double scale);
// The series' polylines over the points 0 .. lastIndex (value(s, j) the value of series s at point
// j), the turn numbers under the first series.
void GraphDrawLines(Session& s, const shell::GraphValues& table, int first, int lastIndex, bool common);
// Legend rows of the series: sample line, name, min= and max=.
void GraphDrawLegend(Session& s, const std::array<const char*, GRAPH_MAX_SERIES>& names);
// Graphics text in a colour.
void GraphText(int x, int y, int color, const char* text);

}  // namespace zemb
