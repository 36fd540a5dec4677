// The chart's drawing wrappers and the record of drawing calls.
#include "chart_trace.h"

#include "chart_internal.h"
#include "graphics.h"
#include "video.h"

namespace tools {

ChartTraceHook chartTraceHook = nullptr;

namespace chart_detail {

namespace {

int lineThickness = pc::NORM_WIDTH;

}  // namespace

int& LineThickness() {
    return lineThickness;
}

void SetThickness(int thickness) {
    lineThickness = thickness;
    pc::setlinestyle(pc::SOLID_LINE, 0, thickness);
}

void Trace(ChartTraceKind kind, const std::array<int, 8>& args, const char* text) {
    if (chartTraceHook == nullptr) return;
    ChartTraceCall call;
    call.kind = kind;
    call.args = args;
    call.color = pc::getcolor();
    call.thickness = kind == ChartTraceKind::Line ? lineThickness : 0;
    call.text = text;
    chartTraceHook(call);
}

void Line(int x1, int y1, int x2, int y2) {
    pc::line(x1, y1, x2, y2);
    Trace(ChartTraceKind::Line, {x1, y1, x2, y2});
}

void Text(int x, int y, const char* text) {
    VideoDrawText(x, y, text);
    Trace(ChartTraceKind::Text, {x, y}, text);
}

}  // namespace chart_detail

}  // namespace tools
