// The chart's views: frame, key loop, rotation of the slots and the module's state.
#include <algorithm>

#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"
#include "key_word.h"
#include "pc.h"
#include "video.h"

namespace tools {

// Coordinates of the last pixel, here for a screen of 640 by 350. ShowView sets chartBottom anew
// and may raise screenMaxY to 479.
int16_t screenMaxX = 639;
int16_t screenMaxY = 349;
int16_t chartLeft = 25;
int16_t chartRight = 639 - 150;
int16_t chartTop = 10;
int16_t chartBottom = 349 - 68;

namespace {

constexpr int KEY_ESC = 27;

enum class View { Bars, Lines };

// What a view keeps on entry and puts back on leaving.
struct KeptSlots {
    std::array<int16_t, CHART_MAX_SLOTS> indicator;
    std::array<float, CHART_MAX_SLOTS> min;
    std::array<float, CHART_MAX_SLOTS> max;
};

// Scales are left out, and so are the colours, which ChartFillColorTables can rebuild.
KeptSlots KeepSlots(const ChartState& chart) {
    KeptSlots kept{};
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        kept.indicator[s] = chart.ChartSlotTable.indicator[s];
        kept.min[s] = chart.ChartSeriesRange[s].min;
        kept.max[s] = chart.ChartSeriesRange[s].max;
    }
    return kept;
}

void PutSlotsBack(ChartState& chart, const KeptSlots& kept) {
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        chart.ChartSlotTable.indicator[s] = kept.indicator[s];
        chart.ChartSeriesRange[s].min = kept.min[s];
        chart.ChartSeriesRange[s].max = kept.max[s];
    }
}

void DrawView(ChartState& chart, View view) {
    pc::cleardevice();
    pc::setbkcolor(7 * altDisplay);
    chart_detail::Trace(chart, ChartTraceKind::Clear, {7 * altDisplay});
    ChartDrawAxes(chart);
    if (view == View::Bars) {
        ChartDrawBars(chart);
    } else {
        ChartDrawLines(chart);
    }
    ChartDrawLegend(chart);
}

// One key as the console gives it (an extended key as its scan code), the waiting keys dropped first.
int ReadKeyCode() {
    return ui::ConsoleCodeOf(ui::KeyWordRead(true));
}

void ShowView(ChartState& chart, View view) {
    // Taken before ChartComputeRanges, so leaving brings back the earlier ranges as well as the
    // slot order.
    const KeptSlots kept = KeepSlots(chart);
    const ChartGameSpec& spec = ChartSpec(chart);
    if (spec.commonScale == ChartCommonScale::Flag && chart.binding.commonScaleFlag != nullptr) {
        *chart.binding.commonScaleFlag = 1;
    }
    // Must precede the drawing, as the legend places its titles and key caps from screenMaxY.
    if (spec.screenMaxY479OnAlt && altDisplay == 1) screenMaxY = 479;
    // The scale is computed with the bottom the axes then use.
    chartBottom = ChartViewBottom(chart);
    // Once per view is enough: rotation carries min and max along with their indicators, and the
    // scale is the same for every slot.
    ChartComputeRanges(chart);
    ChartFillColorTables(chart);

    for (bool leave = false; !leave;) {
        DrawView(chart, view);
        // Waits here through keys that have no meaning; without this inner loop each of them would
        // redraw the whole screen.
        for (bool redraw = false; !redraw && !leave;) {
            switch (ReadKeyCode()) {
                case KEY_ESC:
                    chart.chartNextView = CHART_VIEW_LEAVE;
                    leave = true;
                    break;
                case ui::SCAN_UP:
                    ChartRotateUp(chart);
                    redraw = true;
                    break;
                case ui::SCAN_DOWN:
                    ChartRotateDown(chart);
                    redraw = true;
                    break;
                case ui::SCAN_LEFT:
                    // The views form a ring of own, bars and lines: Right leads from bars to lines
                    // and from lines to own, Left the other way. Only the choice is stored;
                    // nothing here opens the next view.
                    chart.chartNextView = view == View::Bars ? CHART_VIEW_OWN : CHART_VIEW_BARS;
                    leave = true;
                    break;
                case ui::SCAN_RIGHT:
                    chart.chartNextView = view == View::Bars ? CHART_VIEW_LINES : CHART_VIEW_OWN;
                    leave = true;
                    break;
                default:
                    break;
            }
        }
    }

    // Rotation moved the colours with the slots, so they are refilled to match the order that
    // PutSlotsBack restores.
    ChartFillColorTables(chart);
    PutSlotsBack(chart, kept);
    const ChartBottomRule& bottom = spec.bottom;
    if (bottom.setOnLeave) {
        chartBottom = static_cast<int16_t>(screenMaxY + bottom.leaveOffset + bottom.leavePerAlt * altDisplay);
    }
}

}  // namespace

// Also undoes a rotation, since the entries are written in slot order. In the first four slots the
// fill is the edge colour plus 56: slot 0 has 2 and 58, or 5 and 61 when altDisplay is 1.
void ChartFillColorTables(ChartState& chart) {
    chart.ChartEdgeColors = {static_cast<int16_t>(2 + 3 * altDisplay), 4, 1, 5, 56};
    chart.ChartFillColors = {static_cast<int16_t>(58 + 3 * altDisplay), 60, 57, 61, 7};
}

void ChartShowBars(ChartState& chart) {
    ShowView(chart, View::Bars);
}

void ChartShowLines(ChartState& chart) {
    ShowView(chart, View::Lines);
}

namespace {

// Rotates indicator, min, max and colours of the slots in use; the scales stay.
template <typename Rotate>
void RotateSlots(ChartState& chart, Rotate rotate) {
    rotate(chart.ChartSlotTable.indicator);
    rotate(chart.ChartEdgeColors);
    rotate(chart.ChartFillColors);
    // min and max lie inside ChartRange, so they are copied to plain arrays that the same rotate
    // can handle.
    std::array<float, CHART_MAX_SLOTS> mins{};
    std::array<float, CHART_MAX_SLOTS> maxs{};
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        mins[s] = chart.ChartSeriesRange[s].min;
        maxs[s] = chart.ChartSeriesRange[s].max;
    }
    rotate(mins);
    rotate(maxs);
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        chart.ChartSeriesRange[s].min = mins[s];
        chart.ChartSeriesRange[s].max = maxs[s];
    }
}

}  // namespace

void ChartRotateUp(ChartState& chart) {
    const auto count = static_cast<std::ptrdiff_t>(chart_detail::SlotCount(chart));
    // A single slot has nowhere to move, and with none begin() + (count - 1) would point before
    // the table.
    if (count < 2) return;
    RotateSlots(chart, [count](auto& table) {
        // The last slot in use becomes slot 0: 7, 8, 9 turns into 9, 7, 8. Entries from count on
        // stay where they are.
        std::rotate(table.begin(), table.begin() + (count - 1), table.begin() + count);
    });
}

void ChartRotateDown(ChartState& chart) {
    const auto count = static_cast<std::ptrdiff_t>(chart_detail::SlotCount(chart));
    if (count < 2) return;
    RotateSlots(chart, [count](auto& table) {
        // Slot 0 goes behind the others in use: 7, 8, 9 turns into 8, 9, 7, the reverse of
        // ChartRotateUp.
        std::rotate(table.begin(), table.begin() + 1, table.begin() + count);
    });
}

}  // namespace tools
