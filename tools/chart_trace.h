// A record of the chart's drawing calls for tests: every bar box, ribbon segment, key cap, text,
// axis or legend line and screen clear, as the chart issues it to its state's trace.
#pragma once
#include <array>

namespace tools {

enum class ChartTraceKind { Clear, Line, Text, KeyCap, Box, Ribbon };

struct ChartTraceCall {
    ChartTraceKind kind = ChartTraceKind::Clear;
    std::array<int, 8> args{};   // Line: x1 y1 x2 y2; Text, KeyCap: x y; Box, Ribbon: the eight arguments
    int color = 0;               // the drawing colour as the adapter holds it (0 to 15)
    int thickness = 0;           // Line: 1 or 3
    const char* text = nullptr;  // Text, KeyCap; valid during the call only
};

}  // namespace tools
