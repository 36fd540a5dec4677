// The line view's drawing: 3-D ribbons joining the turns on every depth plane.
#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"

namespace tools {

void ChartDrawLines() {
    using chart_detail::IsMissing;
    const int count = chart_detail::SlotCount();
    ChartComputeBlockRange();
    const int turns = chartTurnCount;
    // A block without turns has no step to divide into.
    chartTurnStep =
        turns > 0 ? static_cast<int16_t>((chartRight - CHART_DEPTH * count - chartLeft) / turns) : 0;
    for (int s = count - 1; s >= 0; --s) {
        const auto slot = static_cast<std::size_t>(s);
        const int indicator = ChartSlotTable.indicator[slot];
        const int x0 = chartLeft + CHART_DEPTH * s;
        float previous = 0;
        for (int j = 0; j < turns; ++j) {
            const float v = chart_detail::Value(indicator, chartFirstColumn + j);
            if (j > 0 && !IsMissing(v) && !IsMissing(previous)) {
                ChartDrawRibbon(x0 + (j - 1) * chartTurnStep, chart_detail::ValueY(previous, s),
                                x0 + j * chartTurnStep, chart_detail::ValueY(v, s), 20, 20,
                                ChartEdgeColors[slot], ChartFillColors[slot]);
            }
            previous = v;
        }
    }
    chart_detail::DrawTurnLabels();
}

void ChartDrawRibbon(int x1, int y1, int x2, int y2, int dx, int dy, int edgeColor, int fillColor) {
    chart_detail::Trace(ChartTraceKind::Ribbon, {x1, y1, x2, y2, dx, dy, edgeColor, fillColor});
    const int previous = pc::getcolor();
    chart_detail::SetThickness(pc::THICK_WIDTH);
    pc::setcolor(fillColor);
    for (int k = 0; y1 - 1 - k >= y1 - dy + 1; ++k) pc::line(x1 + k + 1, y1 - 1 - k, x2 + k, y2 - k);
    pc::setcolor(edgeColor);
    pc::line(x1, y1, x2, y2);
    pc::line(x1, y1, x1 + dx, y1 - dy);
    pc::line(x2, y2, x2 + dx, y2 - dy);
    pc::line(x1 + dx, y1 - dy, x2 + dx, y2 - dy);
    pc::setcolor(previous);
}

}  // namespace tools
