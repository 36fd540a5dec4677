// Helpers the chart's files share.
#pragma once
#include <array>
#include <string>

#include "chart.h"
#include "chart_trace.h"

namespace tools::chart_detail {

// Value of indicator k in absolute column t; a cell outside the table counts as missing.
float Value(const ChartState& chart, int indicator, int column);
bool IsMissing(const ChartState& chart, float value);
// Slots in use, within the game's slot count.
int SlotCount(const ChartState& chart);
// Pixel row of a value on depth plane s.
int ValueY(const ChartState& chart, float value, int slot);
// Caption of indicator k ("" outside the tables).
std::string Caption(const ChartState& chart, int indicator);

// Drawing through these keeps the trace; the thickness is recorded in chart.lineThickness.
void SetThickness(ChartState& chart, int thickness);
void Line(const ChartState& chart, int x1, int y1, int x2, int y2);
void Text(const ChartState& chart, int x, int y, const char* text);
void Trace(const ChartState& chart, ChartTraceKind kind, const std::array<int, 8>& args,
           const char* text = nullptr);

// Turn numbers under the front plane: "1", then every label step.
void DrawTurnLabels(const ChartState& chart);

}  // namespace tools::chart_detail
