// The line view's drawing: 3-D ribbons joining the turns on every depth plane.
#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"

namespace tools {

void ChartDrawLines(ChartState& chart) {
    using chart_detail::IsMissing;
    const int count = chart_detail::SlotCount(chart);
    ChartComputeBlockRange(chart);
    const int turns = chart.chartTurnCount;
    // A block without turns has no step to divide into.
    chart.chartTurnStep =
        turns > 0 ? static_cast<int16_t>((chartRight - CHART_DEPTH * count - chartLeft) / turns) : 0;
    // Back to front, so that nearer planes paint over farther ones.
    for (int s = count - 1; s >= 0; --s) {
        const auto slot = static_cast<std::size_t>(s);
        const int indicator = chart.ChartSlotTable.indicator[slot];
        const int x0 = chartLeft + CHART_DEPTH * s;
        float previous = 0;
        for (int j = 0; j < turns; ++j) {
            const float v = chart_detail::Value(chart, indicator, chart.chartFirstColumn + j);
            // A ribbon needs both its ends. Since previous also takes a missing value, the values
            // 3, missing, 5 give no ribbon at all rather than one bridging the gap.
            if (j > 0 && !IsMissing(chart, v) && !IsMissing(chart, previous)) {
                ChartDrawRibbon(chart, x0 + (j - 1) * chart.chartTurnStep,
                                chart_detail::ValueY(chart, previous, s), x0 + j * chart.chartTurnStep,
                                chart_detail::ValueY(chart, v, s), 20, 20, chart.ChartEdgeColors[slot],
                                chart.ChartFillColors[slot]);
            }
            previous = v;
        }
    }
    chart_detail::DrawTurnLabels(chart);
}

// Recorded as one Ribbon entry, since the lines below bypass chart_detail::Line. The colour is put
// back at the end; the thick line style stays.
void ChartDrawRibbon(ChartState& chart, int x1, int y1, int x2, int y2, int dx, int dy, int edgeColor,
                     int fillColor) {
    chart_detail::Trace(chart, ChartTraceKind::Ribbon, {x1, y1, x2, y2, dx, dy, edgeColor, fillColor});
    const int previous = pc::getcolor();
    chart_detail::SetThickness(chart, pc::THICK_WIDTH);
    pc::setcolor(fillColor);
    // Fills the slanted face with dy - 1 lines, 19 for dy 20, each one pixel right of and above
    // the last. That is a 45-degree slant, so the fill follows the outline when dx equals dy. The
    // edges are drawn afterwards, or the fill would cover them.
    for (int k = 0; y1 - 1 - k >= y1 - dy + 1; ++k) pc::line(x1 + k + 1, y1 - 1 - k, x2 + k, y2 - k);
    pc::setcolor(edgeColor);
    pc::line(x1, y1, x2, y2);
    pc::line(x1, y1, x1 + dx, y1 - dy);
    pc::line(x2, y2, x2 + dx, y2 - dy);
    pc::line(x1 + dx, y1 - dy, x2 + dx, y2 - dy);
    pc::setcolor(previous);
}

}  // namespace tools
