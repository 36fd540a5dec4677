// The bar view's drawing: one 3-D bar per turn on every depth plane.
#include <cmath>

#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"

namespace tools {

void ChartDrawBars() {
    using chart_detail::IsMissing;
    const int count = chart_detail::SlotCount();
    ChartComputeBlockRange();
    const int turns = chartTurnCount;
    chartTurnStep = static_cast<int16_t>((chartRight - CHART_DEPTH * count - chartLeft) / (turns + 1));
    const bool hasMarker = ChartSpec().hasMarker;
    for (int s = count - 1; s >= 0; --s) {
        const auto slot = static_cast<std::size_t>(s);
        if (hasMarker && IsMissing(ChartSeriesRange[slot].min)) continue;
        const int x0 = chartLeft + CHART_DEPTH * s;
        const int y0 = chartBottom - CHART_DEPTH * s;
        for (int j = 0; j < turns; ++j) {
            const float v = chart_detail::Value(ChartSlotTable.indicator[slot], chartFirstColumn + j);
            if (IsMissing(v)) continue;
            const int x = x0 + j * chartTurnStep;
            const int x2 = static_cast<int>(std::trunc(x + 0.7 * chartTurnStep));
            ChartDrawBox3D(x, y0, x2, chart_detail::ValueY(v, s), 10, 10, ChartEdgeColors[slot],
                           ChartFillColors[slot]);
        }
    }
    chart_detail::DrawTurnLabels();
}

void ChartDrawBox3D(int x1, int yB, int x2, int yT, int dx, int dy, int edgeColor, int fillColor) {
    chart_detail::Trace(ChartTraceKind::Box, {x1, yB, x2, yT, dx, dy, edgeColor, fillColor});
    const int previous = pc::getcolor();
    chart_detail::SetThickness(pc::THICK_WIDTH);
    pc::setcolor(fillColor);
    if (yT + 1 < yB) {
        for (int x = x1 + 3; x <= x2 - 3; ++x) pc::line(x, yB - 2, x, yT + 2);
    }
    if (x1 + 1 < x2) {
        for (int x = x1 + 3; x <= x2 - 3; ++x) pc::line(x + 2, yT - 2, x + dx - 1, yT - dy + 2);
    }
    if (yT + 1 < yB) {
        for (int y = yT + 3; y <= yB - 3; ++y) pc::line(x2 + 3, y - 1, x2 + dx - 3, y - dy);
    }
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
