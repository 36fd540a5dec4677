// Helpers the chart's files share.
#pragma once
#include <array>

#include "chart.h"
#include "chart_trace.h"

namespace tools::chart_detail {

// Value of indicator k in absolute column t; a cell outside the table counts as missing.
float Value(int indicator, int column);
bool IsMissing(float value);
// Slots in use, within the game's slot count.
int SlotCount();
// Pixel row of a value on depth plane s.
int ValueY(float value, int slot);
// Caption of indicator k ("" outside the tables).
const char* Caption(int indicator);

// Drawing through these keeps the trace.
void SetThickness(int thickness);
int& LineThickness();  // the thickness the trace records for lines
void Line(int x1, int y1, int x2, int y2);
void Text(int x, int y, const char* text);
void Trace(ChartTraceKind kind, const std::array<int, 8>& args, const char* text = nullptr);

// Turn numbers under the front plane: "1", then every label step.
void DrawTurnLabels();

}  // namespace tools::chart_detail
