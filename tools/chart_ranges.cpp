// Ranges of the chart's series over the shown block and the one scale they share.
#include <algorithm>

#include "chart.h"
#include "chart_internal.h"

namespace tools {

namespace {

// A spread below this counts as flat; the scale then divides by the maximum instead of a number at
// or near zero.
constexpr double FLATNESS = 0.001;
constexpr double ZERO_MAX_DIVISOR = 10.0;
constexpr double ZERO_COMMON_DIVISOR = 0.5;

// Plot height above the depth planes.
int PlotHeight(const ChartState& chart) {
    return static_cast<int16_t>(chartBottom - chartTop - CHART_DEPTH * chart_detail::SlotCount(chart));
}

}  // namespace

void ChartComputeSlotRange(ChartState& chart, int slot) {
    using chart_detail::IsMissing;
    const auto s = static_cast<std::size_t>(slot);
    const int indicator = chart.ChartSlotTable.indicator[s];
    const int first = chart.chartFirstColumn;
    const int count = chart.chartTurnCount;
    auto v = [&](int j) { return chart_detail::Value(chart, indicator, first + j); };

    float min = 0;
    float max = 0;
    // Starts from the first real value, as the marker would distort the comparisons below. If
    // every value is missing, min and max stay at the marker, by which the legend and
    // ChartComputeCommonRange know to skip the slot.
    if (ChartSpec(chart).hasMarker) {
        min = max = static_cast<float>(ChartSpec(chart).marker);
        for (int j = 0; j < count; ++j) {
            if (!IsMissing(chart, v(j))) {
                min = max = v(j);
                break;
            }
        }
    } else if (count > 0) {
        // A block without turns has no value to read: its range stays 0.
        min = max = v(0);
    }
    for (int j = 1; j < count; ++j) {
        const float value = v(j);
        if (IsMissing(chart, value)) continue;
        if (value < min) min = value;
        if (value > max) max = value;
    }
    ChartRange& range = chart.ChartSeriesRange[s];
    range.min = min;
    range.max = max;
    const double h = PlotHeight(chart);
    // A maximum of 0 is replaced by 10 for the scale only, so a series of zeros gets h / 10. A
    // series from 20 to 70 gets h / 50, and a flat one at 50 gets h / 50 as well.
    const double m = max == 0 ? ZERO_MAX_DIVISOR : static_cast<double>(max);
    const double spread = m - static_cast<double>(min);
    range.scale = static_cast<float>(spread >= FLATNESS ? h / spread : h / m);
}

void ChartComputeRanges(ChartState& chart) {
    ChartComputeBlockRange(chart);
    for (int s = 0; s < chart_detail::SlotCount(chart); ++s) ChartComputeSlotRange(chart, s);
    // Comes last: it reads the ranges of the slots and replaces their own scales with the common
    // one.
    ChartComputeCommonRange(chart);
}

void ChartComputeCommonRange(ChartState& chart) {
    using chart_detail::IsMissing;
    const int count = chart_detail::SlotCount(chart);
    auto first = [&](bool ofMax) -> float {
        for (int s = 0; s < count; ++s) {
            const ChartRange& r = chart.ChartSeriesRange[static_cast<std::size_t>(s)];
            const float value = ofMax ? r.max : r.min;
            if (!IsMissing(chart, value)) return value;
        }
        // No slot has a value: the marker is no value to scale by.
        return 0.0F;
    };
    // Starting from the first slot that has a value, rather than from slot 0, keeps the missing
    // marker out of the result.
    float cmin = first(false);
    float cmax = first(true);
    for (int s = 1; s < count; ++s) {
        const ChartRange& r = chart.ChartSeriesRange[static_cast<std::size_t>(s)];
        if (IsMissing(chart, r.min) || IsMissing(chart, r.max)) continue;
        cmin = std::min(cmin, r.min);
        cmax = std::max(cmax, r.max);
    }
    chart.chartCommonMin = cmin;
    chart.chartCommonMax = cmax;
    const double h = PlotHeight(chart);
    const double spread = static_cast<double>(cmax) - static_cast<double>(cmin);
    double divisor = spread;
    // Slots of 10 to 40 and 25 to 90 give h / 80. If all are flat at 90 the divisor is 90, and
    // with no value at all it is 0.5.
    if (spread < FLATNESS) divisor = cmax == 0 ? ZERO_COMMON_DIVISOR : static_cast<double>(cmax);
    const auto scale = static_cast<float>(h / divisor);
    for (int s = 0; s < count; ++s) chart.ChartSeriesRange[static_cast<std::size_t>(s)].scale = scale;
}

}  // namespace tools
