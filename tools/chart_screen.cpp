// The chart's views: frame, key loop, rotation of the slots and the module's state.
#include <algorithm>

#include "chart.h"
#include "chart_internal.h"
#include "graphics.h"
#include "key_word.h"
#include "pc.h"
#include "video.h"

namespace tools {

int16_t screenMaxX = 639;
int16_t screenMaxY = 349;
int16_t chartLeft = 25;
int16_t chartRight = 639 - 150;
int16_t chartTop = 10;
int16_t chartBottom = 349 - 68;

ChartSlots ChartSlotTable;
std::array<ChartRange, CHART_MAX_SLOTS> ChartSeriesRange;
float chartCommonMin = 0;
float chartCommonMax = 0;
int16_t chartFirstColumn = 0;
int16_t chartTurnCount = 0;
int16_t chartTurnStep = 0;
std::array<int16_t, CHART_MAX_SLOTS> ChartEdgeColors{};
std::array<int16_t, CHART_MAX_SLOTS> ChartFillColors{};
int16_t chartNextView = CHART_VIEW_OWN;

namespace {

constexpr int KEY_ESC = 27;

enum class View { Bars, Lines };

// What a view keeps on entry and puts back on leaving.
struct KeptSlots {
    std::array<int16_t, CHART_MAX_SLOTS> indicator;
    std::array<float, CHART_MAX_SLOTS> min;
    std::array<float, CHART_MAX_SLOTS> max;
};

KeptSlots KeepSlots() {
    KeptSlots kept{};
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        kept.indicator[s] = ChartSlotTable.indicator[s];
        kept.min[s] = ChartSeriesRange[s].min;
        kept.max[s] = ChartSeriesRange[s].max;
    }
    return kept;
}

void PutSlotsBack(const KeptSlots& kept) {
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        ChartSlotTable.indicator[s] = kept.indicator[s];
        ChartSeriesRange[s].min = kept.min[s];
        ChartSeriesRange[s].max = kept.max[s];
    }
}

void DrawView(View view) {
    pc::cleardevice();
    pc::setbkcolor(7 * altDisplay);
    chart_detail::Trace(ChartTraceKind::Clear, {7 * altDisplay});
    ChartDrawAxes();
    if (view == View::Bars) {
        ChartDrawBars();
    } else {
        ChartDrawLines();
    }
    ChartDrawLegend();
}

// One key as the console gives it (an extended key as its scan code), the waiting keys dropped first.
int ReadKeyCode() {
    return ui::ConsoleCodeOf(ui::KeyWordRead(true));
}

void ShowView(View view) {
    const KeptSlots kept = KeepSlots();
    const ChartGameSpec& spec = ChartSpec();
    if (spec.commonScale == ChartCommonScale::Flag && ChartBound().commonScaleFlag != nullptr) {
        *ChartBound().commonScaleFlag = 1;
    }
    if (spec.screenMaxY479OnAlt && altDisplay == 1) screenMaxY = 479;
    // The scale is computed with the bottom the axes then use.
    chartBottom = ChartViewBottom();
    ChartComputeRanges();
    ChartFillColorTables();

    for (bool leave = false; !leave;) {
        DrawView(view);
        for (bool redraw = false; !redraw && !leave;) {
            switch (ReadKeyCode()) {
                case KEY_ESC:
                    chartNextView = CHART_VIEW_LEAVE;
                    leave = true;
                    break;
                case ui::SCAN_UP:
                    ChartRotateUp();
                    redraw = true;
                    break;
                case ui::SCAN_DOWN:
                    ChartRotateDown();
                    redraw = true;
                    break;
                case ui::SCAN_LEFT:
                    chartNextView = view == View::Bars ? CHART_VIEW_OWN : CHART_VIEW_BARS;
                    leave = true;
                    break;
                case ui::SCAN_RIGHT:
                    chartNextView = view == View::Bars ? CHART_VIEW_LINES : CHART_VIEW_OWN;
                    leave = true;
                    break;
                default:
                    break;
            }
        }
    }

    ChartFillColorTables();
    PutSlotsBack(kept);
    const ChartBottomRule& bottom = spec.bottom;
    if (bottom.setOnLeave) {
        chartBottom = static_cast<int16_t>(screenMaxY + bottom.leaveOffset + bottom.leavePerAlt * altDisplay);
    }
}

}  // namespace

void ChartFillColorTables() {
    ChartEdgeColors = {static_cast<int16_t>(2 + 3 * altDisplay), 4, 1, 5, 56};
    ChartFillColors = {static_cast<int16_t>(58 + 3 * altDisplay), 60, 57, 61, 7};
}

void ChartShowBars() {
    ShowView(View::Bars);
}

void ChartShowLines() {
    ShowView(View::Lines);
}

namespace {

// Rotates indicator, min, max and colours of the slots in use; the scales stay.
template <typename Rotate>
void RotateSlots(Rotate rotate) {
    rotate(ChartSlotTable.indicator);
    rotate(ChartEdgeColors);
    rotate(ChartFillColors);
    std::array<float, CHART_MAX_SLOTS> mins{};
    std::array<float, CHART_MAX_SLOTS> maxs{};
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        mins[s] = ChartSeriesRange[s].min;
        maxs[s] = ChartSeriesRange[s].max;
    }
    rotate(mins);
    rotate(maxs);
    for (std::size_t s = 0; s < CHART_MAX_SLOTS; ++s) {
        ChartSeriesRange[s].min = mins[s];
        ChartSeriesRange[s].max = maxs[s];
    }
}

}  // namespace

void ChartRotateUp() {
    const auto count = static_cast<std::ptrdiff_t>(chart_detail::SlotCount());
    if (count < 2) return;
    RotateSlots([count](auto& table) {
        std::rotate(table.begin(), table.begin() + (count - 1), table.begin() + count);
    });
}

void ChartRotateDown() {
    const auto count = static_cast<std::ptrdiff_t>(chart_detail::SlotCount());
    if (count < 2) return;
    RotateSlots(
        [count](auto& table) { std::rotate(table.begin(), table.begin() + 1, table.begin() + count); });
}

}  // namespace tools
