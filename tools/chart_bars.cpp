// The bar view's drawing: one 3-D bar per turn on every depth plane.
#include <cmath>

#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"

namespace tools {

// Draws the planes from the back slot to the front one, so nearer bars cover those behind them.
// The block range is recomputed first because the turn count sets the bar spacing.
void ChartDrawBars(ChartState& chart) {
    using chart_detail::IsMissing;
    const int count = chart_detail::SlotCount(chart);
    ChartComputeBlockRange(chart);
    const int turns = chart.chartTurnCount;
    // Dividing by turns + 1 leaves a spare step at the right end and keeps the divisor above 0 for
    // an empty block.
    chart.chartTurnStep = static_cast<int16_t>((chartRight - CHART_DEPTH * count - chartLeft) / (turns + 1));
    const bool hasMarker = ChartSpec(chart).hasMarker;
    for (int s = count - 1; s >= 0; --s) {
        const auto slot = static_cast<std::size_t>(s);
        if (hasMarker && IsMissing(chart, chart.ChartSeriesRange[slot].min)) continue;
        const int x0 = chartLeft + CHART_DEPTH * s;
        const int y0 = chartBottom - CHART_DEPTH * s;
        for (int j = 0; j < turns; ++j) {
            const float v =
                chart_detail::Value(chart, chart.ChartSlotTable.indicator[slot], chart.chartFirstColumn + j);
            if (IsMissing(chart, v)) continue;
            const int x = x0 + j * chart.chartTurnStep;
            // The front face takes 70% of the step. With a step of 31, a bar at x = 70 ends at 91;
            // its side face reaches 101, just where the next bar begins.
            const int x2 = static_cast<int>(std::trunc(x + 0.7 * chart.chartTurnStep));
            ChartDrawBox3D(chart, x, y0, x2, chart_detail::ValueY(chart, v, s), 10, 10,
                           chart.ChartEdgeColors[slot], chart.ChartFillColors[slot]);
        }
    }
    chart_detail::DrawTurnLabels(chart);
}

void ChartDrawBox3D(ChartState& chart, int x1, int yB, int x2, int yT, int dx, int dy, int edgeColor,
                    int fillColor) {
    chart_detail::Trace(chart, ChartTraceKind::Box, {x1, yB, x2, yT, dx, dy, edgeColor, fillColor});
    const int previous = pc::getcolor();
    chart_detail::SetThickness(chart, pc::THICK_WIDTH);
    pc::setcolor(fillColor);
    // Boxes less than two pixels tall get no front or side fill, just edges and top. The offsets
    // of 2 and 3 pixels keep the fill inside the thick outline.
    if (yT + 1 < yB) {
        for (int x = x1 + 3; x <= x2 - 3; ++x) pc::line(x, yB - 2, x, yT + 2);
    }
    if (x1 + 1 < x2) {
        for (int x = x1 + 3; x <= x2 - 3; ++x) pc::line(x + 2, yT - 2, x + dx - 1, yT - dy + 2);
    }
    if (yT + 1 < yB) {
        for (int y = yT + 3; y <= yB - 3; ++y) pc::line(x2 + 3, y - 1, x2 + dx - 3, y - dy);
    }
    // The edges come after the fills so that the outline stays on top.
    pc::setcolor(edgeColor);
    pc::line(x1, yB, x2, yB);
    pc::line(x1, yB, x1, yT);
    pc::line(x1, yT, x2, yT);
    pc::line(x2, yT, x2, yB);
    pc::line(x1, yT, x1 + dx, yT - dy);
    pc::line(x2, yT, x2 + dx, yT - dy);
    pc::line(x2, yB, x2 + dx, yB - dy);
    pc::line(x1 + dx, yT - dy, x2 + dx, yT - dy);
    pc::line(x2 + dx, yT - dy, x2 + dx, yB - dy);
    pc::setcolor(previous);
}

}  // namespace tools
