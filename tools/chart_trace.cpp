// The chart's drawing wrappers and the record of drawing calls.
#include "chart_trace.h"

#include "chart_internal.h"
#include "graphics.h"
#include "video.h"

namespace tools {

namespace chart_detail {

// Setting the line style directly would leave lineThickness out of step with the adapter, and
// Trace takes the thickness of a line from lineThickness.
void SetThickness(ChartState& chart, int thickness) {
    chart.lineThickness = thickness;
    pc::setlinestyle(pc::SOLID_LINE, 0, thickness);
}

void Trace(const ChartState& chart, ChartTraceKind kind, const std::array<int, 8>& args, const char* text) {
    // Without a receiver the drawing goes on and nothing is recorded.
    if (!chart.trace) return;
    ChartTraceCall call;
    call.kind = kind;
    call.args = args;
    // Read at the moment of the call, so the colour must be set before the drawing it belongs to.
    call.color = pc::getcolor();
    call.thickness = kind == ChartTraceKind::Line ? chart.lineThickness : 0;
    call.text = text;
    chart.trace(call);
}

void Line(const ChartState& chart, int x1, int y1, int x2, int y2) {
    pc::line(x1, y1, x2, y2);
    Trace(chart, ChartTraceKind::Line, {x1, y1, x2, y2});
}

void Text(const ChartState& chart, int x, int y, const char* text) {
    VideoDrawText(x, y, text);
    Trace(chart, ChartTraceKind::Text, {x, y}, text);
}

}  // namespace chart_detail

}  // namespace tools
