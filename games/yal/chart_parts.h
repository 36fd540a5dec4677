// The pieces the game's two charts share: ranges, grid, lines and the point of a value.
#pragma once
#include <cstdint>

#include "graph_common_range.h"
#include "yal/session.h"

namespace yal {

// Colours of the charts' texts, column numbers and grid.
constexpr int CHART_TEXT_COLOR = 1;
constexpr int CHART_LABEL_COLOR = 4;
constexpr int CHART_GRID_COLOR = 9;

bool ChartOnCga(const Session& s);
// Each picked indicator's minimum, maximum and scale over the shown block, for the plot's height.
void ChartComputeSeriesRanges(Session& s);
// One range over the picked indicators' minima and maxima, scaled as an indicator's.
void ChartComputeCommonRange(Session& s);
// y of a value: chartBottom less (value - min) x scale when the range's minimum is negative, else
// chartTop plus (max - value) x scale, each to the whole number below; kept within the plot.
int ChartPointY(double value, const shell::GraphRange& range);
// Axes, their caption and the grid in the plot frame; with labels the common range's values
// ("%8.0f") beside the rows of the grid.
void ChartDrawGrid(const Session& s, bool labels);
// The picked indicators' lines on their own ranges or on the common one, one point per column
// chartXStep apart; the column numbers under the first indicator.
void ChartDrawSeries(const Session& s, bool common);
// The label step of the column numbers: every column, or every count / 10, / 8, / 6 above 10,
// 100 and 200 columns.
int ChartLabelStep(int count);
// The line style of indicator j: solid, on CGA the library's style j; three pixels thick.
void ChartSeriesLineStyle(const Session& s, int j);
// Graphics text in a colour.
void ChartText(int x, int y, int color, const char* text);

}  // namespace yal
