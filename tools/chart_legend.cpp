// The chart's legend, titles, turn numbers and key caps.
#include <cmath>
#include <cstdio>

#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"
#include "key_cap.h"
#include "video.h"

namespace tools {

namespace {

constexpr int LABEL_COLOR = 63;

// The format must take exactly one double. Output longer than 63 characters is cut to fit the
// buffer.
void DrawNumber(const ChartState& chart, int x, int y, const char* format, double value) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    chart_detail::Text(chart, x, y, text.data());
}

}  // namespace

namespace chart_detail {

// Places the numbers by chart.chartTurnStep, so the view must have set that before, as
// ChartDrawLines does.
void DrawTurnLabels(const ChartState& chart) {
    const int turns = chart.chartTurnCount;
    // Up to 10 turns each one is numbered; beyond that the step grows so that the numbers do not
    // crowd. 40 turns give step 4 and the labels 1, 5, 9 up to 37; 240 turns give step 40.
    int step = 1;
    if (turns > 10) step = turns / 10;
    if (turns > 100) step = turns / 8;
    if (turns > 200) step = turns / 6;
    pc::setcolor(LABEL_COLOR);
    const int y = chartBottom + 5;
    Text(chart, chartLeft, y, "1");
    for (int j = 1; j < turns; ++j) {
        if (j % step != 0) continue;
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%d", j + 1);
        Text(chart, chartLeft + j * chart.chartTurnStep, y, text.data());
    }
}

}  // namespace chart_detail

void ChartDrawLegend(ChartState& chart) {
    using chart_detail::Text;
    const int a = altDisplay;
    const ChartGameSpec& spec = ChartSpec(chart);
    const int count = chart_detail::SlotCount(chart);
    // With screenMaxX 639 this is 12, or 24 on the alternate display. At 12 a slot moves y down by
    // 6 + 12 + 12 + 17 = 47.
    const int lineHeight = static_cast<int>(std::floor(screenMaxX / 50.0)) * (a + 1);
    int y = screenMaxX > 300 ? 10 : 2;
    for (int s = 0; s < count; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const ChartRange& range = chart.ChartSeriesRange[slot];
        // A range left at the missing marker means the slot has no value in the block. It is
        // skipped before y moves, so the next slot takes its place without a gap.
        if (chart_detail::IsMissing(chart, range.min)) continue;
        pc::setcolor(a == 1 ? chart.ChartEdgeColors[slot] : chart.ChartFillColors[slot]);
        chart_detail::SetThickness(chart, pc::THICK_WIDTH);
        chart_detail::Line(chart, 500, y + 5 * a, 550, y + 5 * a);
        y += lineHeight / 2;
        Text(chart, 460, y, chart_detail::Caption(chart, chart.ChartSlotTable.indicator[slot]).c_str());
        y += lineHeight;
        Text(chart, 500, y, "min=");
        DrawNumber(chart, 540, y, spec.minMaxFormat, range.min);
        y += lineHeight;
        Text(chart, 500, y, "max=");
        DrawNumber(chart, 540, y, spec.minMaxFormat, range.max);
        y += lineHeight + 5;
    }

    const int titleY = screenMaxY - 70 * a - 30;
    pc::setcolor(58 - 9 * a);
    Text(chart, 100, titleY, "Динамика деловой игры");
    Text(chart, 280, titleY, " -  блок N:");
    // Each depth plane is shifted right by CHART_DEPTH, so this lies 10 pixels past the right end
    // of the front plane.
    Text(chart, chartRight - CHART_DEPTH * count + 10, chartBottom + 10, spec.xCaption);
    pc::setcolor(60 - 8 * a);
    const int block = chart.binding.blockNumber != nullptr ? *chart.binding.blockNumber : 0;
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "%d", block);
    Text(chart, 370, titleY, number.data());

    const int keyY = screenMaxY - 30 * a - 15;
    const int hintColor = 63 - 14 * a;
    ChartDrawKeyCap(chart, 5, keyY, "\x18");
    ChartDrawKeyCap(chart, 30, keyY, "\x19");
    pc::setcolor(hintColor);
    Text(chart, 55, keyY + 3, "- перемещение параметров");
    ChartDrawKeyCap(chart, 255, keyY, "\x1B");
    ChartDrawKeyCap(chart, 280, keyY, "\x1A");
    pc::setcolor(hintColor);
    Text(chart, 305, keyY + 3, "- вид графика");
    ChartDrawKeyCap(chart, 440, keyY, "ESC");
    pc::setcolor(hintColor);
    Text(chart, 480, keyY + 3, "- возврат");
}

void ChartDrawKeyCap(ChartState& chart, int x, int y, const char* label) {
    chart_detail::Trace(chart, ChartTraceKind::KeyCap, {x, y}, label);
    // KeyCapDraw changes the line thickness. The pointer keeps chart.lineThickness in step with
    // it, so that a later Line is recorded with the thickness really in use.
    KeyCapDraw(x, y, label, {.labelColor = altDisplay, .keptThickness = &chart.lineThickness});
}

}  // namespace tools
