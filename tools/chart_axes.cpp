// The chart's plot area: front axes, depth planes, grid and y labels.
#include <cstdio>

#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"
#include "video.h"

namespace tools {

namespace {

constexpr int GRID_COLOR = 57;
constexpr int LABEL_COLOR = 63;

}  // namespace

// Sets the plot bounds that ChartDrawBars and ValueY read, so bars and grid line up when this has
// run first. The common minimum and maximum must be known by then, because the y labels are
// computed from them.
void ChartDrawAxes(ChartState& chart) {
    using chart_detail::Line;
    using chart_detail::SetThickness;
    const int a = altDisplay;
    // Number of grid divisions on both axes: 10 normally, 5 with altDisplay 1.
    const int p = 10 - 5 * a;
    const int n = chart_detail::SlotCount(chart);
    const int depth = CHART_DEPTH;
    const int axisColor = 8 * a + 1;
    chartRight = 489;
    chartLeft = 70;
    chartTop = 10;
    chartBottom = ChartViewBottom(chart);

    SetThickness(chart, pc::THICK_WIDTH);
    pc::setcolor(axisColor);
    Line(chart, chartLeft, chartTop + depth * n - 5, chartLeft, chartBottom);
    Line(chart, chartLeft, chartBottom, chartRight - depth * n + 5, chartBottom);

    // Integer division drops the remainder, so the last grid line can fall short of the axis end.
    // With four slots and p = 10, stepX is (489 - 100 - 70) / 10 = 31.
    const int stepX = (chartRight - depth * n - chartLeft) / p;
    const int stepY = (chartBottom - chartTop - depth * n) / p;

    int x0 = chartLeft;
    int y0 = chartBottom;
    // A pass goes one depth plane back, 25 pixels right and 25 up, and draws that plane's outline
    // and the grid lines joining it to the plane in front.
    for (int i = 1; i <= n; ++i) {
        const int x1 = x0 + depth;
        const int y1 = y0 - depth;
        Line(chart, x0, y0, x1, y1);
        SetThickness(chart, pc::NORM_WIDTH);
        pc::setcolor(GRID_COLOR);
        Line(chart, x1, y1, x1, chartTop + depth * (n - i) - 5);
        const int planeRight = chartRight - depth * (n - i) + 5;
        Line(chart, x1, y1, planeRight, y1);
        if (a == 1) Line(chart, x1, y1 + 1, planeRight, y1 + 1);
        for (int d = 1; d <= p; ++d) {
            Line(chart, x0 + d * stepX, y0, x1 + d * stepX, y1);
            Line(chart, x0, y0 - d * stepY, x1, y1 - d * stepY);
        }
        // Back to the axis style, because the next pass starts with its slanted axis and the back
        // plane's axes follow the last pass.
        SetThickness(chart, pc::THICK_WIDTH);
        pc::setcolor(axisColor);
        x0 = x1;
        y0 = y1;
    }

    // The back plane at the last corner.
    Line(chart, x0, y0, x0, chartTop - 5);
    Line(chart, x0, y0, chartRight + 5, y0);
    SetThickness(chart, pc::NORM_WIDTH);
    pc::setcolor(GRID_COLOR);
    for (int d = 1; d <= p; ++d) {
        Line(chart, x0 + d * stepX, y0, x0 + d * stepX, chartTop - 5);
        Line(chart, x0, y0 - d * stepY, chartRight + 5, y0 - d * stepY);
        if (a == 1) Line(chart, x0, y0 - d * stepY + 1, chartRight + 5, y0 - d * stepY + 1);
    }

    pc::setcolor(LABEL_COLOR);
    const double low = chart.chartCommonMin;
    const double high = chart.chartCommonMax;
    // Runs from 0 to p inclusive, so both ends of the scale get a label. From 0 to 50 with p = 10,
    // the label at d = 3 is 15.
    for (int d = 0; d <= p; ++d) {
        std::array<char, 64> text{};
        std::snprintf(text.data(), text.size(), ChartSpec(chart).yLabelFormat, low + d * (high - low) / p);
        chart_detail::Text(chart, 0, chartBottom - d * stepY, text.data());
    }
}

}  // namespace tools
