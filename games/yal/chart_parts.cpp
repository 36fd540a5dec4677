/*
 * Turns rows of the history table into scaled lines on a grid. The work passes through shared
 * state: the caller sets the plot frame, the series ranges are computed from the frame's height,
 * the common range is merged from them, and the grid and lines then read both. After a change of
 * frame the ranges have to be computed again, or the scale no longer fits the plot. Drawing
 * changes the graphics library's current colour and line style, which later drawing inherits.
 */
#include "yal/chart_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "chart.h"
#include "graphics.h"
#include "video.h"

namespace yal {
namespace {

constexpr int GRID_DIVISIONS = 10;
constexpr int GRID_DIVISIONS_LOW = 5;  // rows of the grid on a layout lower than 340 pixels
constexpr int LOW_LAYOUT = 340;
constexpr int CAPTION_X = 510;

// A negative count becomes 0 and a large one stops at the number of series colours, so the loops
// over slots keep to that limit.
int SlotCount(const Session& s) {
    return std::clamp<int>(s.dynamicsChart.ChartSlotTable.count, 0, static_cast<int>(SERIES_COLORS.size()));
}

// A row or column outside the table reads as 0, so a slot with a bad row number is drawn as a line
// of zeros.
float Value(const Session& s, int row, int column) {
    if (row < 0 || row >= HISTORY_ROWS || column < 0 || column >= HISTORY_COLUMNS) return 0;
    return s.model.history.value[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// The table is seen as one flat run of floats, row r and column c at r * HISTORY_COLUMNS + c. The
// span only refers to the session's table, so it must not outlive it.
shell::GraphValues HistoryValues(const Session& s) {
    const auto& table = s.model.history.value;
    return {std::span<const float>(table[0].data(), table.size() * table[0].size()), HISTORY_COLUMNS,
            std::nullopt};
}

// A screenMaxY of 199 gives 5 rows, 349 gives 10.
int GridRows() {
    return tools::screenMaxY < LOW_LAYOUT ? GRID_DIVISIONS_LOW : GRID_DIVISIONS;
}

}  // namespace

bool ChartOnCga(const Session& s) {
    return s.graphDriver == pc::CGA;
}

void ChartText(int x, int y, int color, const char* text) {
    pc::setcolor(color);
    tools::VideoDrawText(x, y, text);
}

// On CGA the style tells the lines apart. The remainder keeps to the library's four predefined
// styles, so a fifth line would look like the first. The style stays set, and callers put the
// normal one back.
void ChartSeriesLineStyle(const Session& s, int j) {
    pc::setlinestyle(ChartOnCga(s) ? j % 4 : pc::SOLID_LINE, 0, pc::THICK_WIDTH);
}

void ChartComputeSeriesRanges(Session& s) {
    const shell::GraphValues table = HistoryValues(s);
    const int height = tools::chartBottom - tools::chartTop;
    for (int j = 0; j < SlotCount(s); ++j) {
        s.chart.range[static_cast<std::size_t>(j)] = shell::GraphSeriesRange(
            table, s.dynamicsChart.ChartSlotTable.indicator[static_cast<std::size_t>(j)], s.chart.chartBase,
            s.chart.chartCount, height);
    }
}

// Needs ChartComputeSeriesRanges first. Ranges of -20 to 50 and 10 to 200 merge into -20 to 200,
// and the scale is worked out anew because neither series' own scale fits the wider range. With no
// indicator picked it starts from a default range.
void ChartComputeCommonRange(Session& s) {
    const int n = SlotCount(s);
    shell::GraphRange& c = s.chart.common;
    c = n > 0 ? s.chart.range[0] : shell::GraphRange{};
    for (int j = 1; j < n; ++j) {
        c.min = std::min(c.min, s.chart.range[static_cast<std::size_t>(j)].min);
        c.max = std::max(c.max, s.chart.range[static_cast<std::size_t>(j)].max);
    }
    c.scale = shell::GraphSeriesScale(c.min, c.max, tools::chartBottom - tools::chartTop);
}

// With a plot from 10 to 110 and a scale of 0.5, value 50 in a range of 0 to 200 gives 10 + 75 =
// 85; in a range of -100 to 100 it gives 110 - 75 = 35.
int ChartPointY(double value, const shell::GraphRange& range) {
    const double y = range.min < 0 ? tools::chartBottom - std::floor((value - range.min) * range.scale)
                                   : tools::chartTop + std::floor((range.max - value) * range.scale);
    // Clamping does not remove a NaN, and converting one to int is undefined, so such a value goes
    // to the bottom edge.
    if (!std::isfinite(y)) return tools::chartBottom;
    return static_cast<int>(std::clamp<double>(y, tools::chartTop, tools::chartBottom));
}

// The later tests override the earlier ones: 120 columns first give 12, then 120 / 8 = 15. The
// result is at least 1, so it can be used as a divisor.
int ChartLabelStep(int count) {
    int step = 1;
    if (count > 10) step = count / 10;
    if (count > 100) step = count / 8;
    if (count > 200) step = count / 6;
    return std::max(step, 1);
}

void ChartDrawGrid(const Session& s, bool labels) {
    const int a = tools::altDisplay;
    const int left = tools::chartLeft, right = tools::chartRight;
    const int top = tools::chartTop, bottom = tools::chartBottom;
    pc::setcolor(8 * a + 1);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(left, top - 5, left, bottom);
    pc::line(left, bottom, right + 5, bottom);
    ChartText(CAPTION_X, bottom + 5, CHART_TEXT_COLOR, "N партии");

    const int rows = GridRows();
    // The vertical lines divide the frame's width into tenths; they do not follow chartXStep, so
    // they need not meet the columns' points.
    const int stepX = (right - left) / GRID_DIVISIONS;
    const int stepY = (bottom - top) / rows;
    pc::setcolor(CHART_GRID_COLOR);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    // A frame lower than the number of rows gives a step of 0, which would never end the loop,
    // hence the test. The division's remainder is left at the top: a height of 121 in 5 rows gives
    // steps of 24 and 1 pixel over.
    for (int y = bottom - stepY; stepY > 0 && y > top; y -= stepY) {
        pc::line(left + 1, y, right - 2, y);
        if (a == 1) pc::line(left + 1, y + 1, right - 2, y + 1);
    }
    for (int x = left + 1 + stepX; stepX > 0 && x <= right; x += stepX) pc::line(x, bottom - 1, x, top);

    if (!labels) return;
    // From here the common range must already be computed. Labels run from the minimum at the
    // bottom to the maximum: 0 to 500 in 5 rows gives 0, 100, 200 and so on.
    const shell::GraphRange& c = s.chart.common;
    char text[64];
    for (int i = 0; i <= rows; ++i) {
        const double value = c.min + i * (static_cast<double>(c.max) - c.min) / rows;
        std::snprintf(text, sizeof text, "%8.0f", value);
        ChartText(0, bottom - i * stepY, CHART_LABEL_COLOR, text);
    }
}

void ChartDrawSeries(const Session& s, bool common) {
    const int count = s.chart.chartCount;
    const int labelStep = ChartLabelStep(count);
    char text[16];
    for (int j = 0; j < SlotCount(s); ++j) {
        const auto slot = static_cast<std::size_t>(j);
        const shell::GraphRange& range = common ? s.chart.common : s.chart.range[slot];
        const int row = s.dynamicsChart.ChartSlotTable.indicator[slot];
        int px = 0, py = 0;
        for (int k = 0; k < count; ++k) {
            const int x = tools::chartLeft + k * s.chart.chartXStep;
            const int y = ChartPointY(Value(s, row, s.chart.chartBase + k), range);
            // The first point only starts the line, so a block of one column shows no line. The
            // colour is set again for each piece because the column numbers change it.
            if (k > 0) {
                pc::setcolor(s.seriesColors[slot]);
                ChartSeriesLineStyle(s, j);
                pc::line(px, py, x, y);
            }
            // Numbers count from 1 within the block, whatever chartBase is. They are drawn with
            // the first indicator only, so with none picked there are none.
            if (j == 0 && k % labelStep == 0) {
                std::snprintf(text, sizeof text, "%d", k + 1);
                ChartText(x, tools::chartBottom + 5, CHART_LABEL_COLOR, text);
            }
            px = x;
            py = y;
        }
    }
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
}

}  // namespace yal
