// Ranges of the chart's series over the shown block and the one scale they share.
#include <algorithm>

#include "chart.h"
#include "chart_internal.h"

namespace tools {

namespace {

constexpr double FLATNESS = 0.001;
constexpr double ZERO_MAX_DIVISOR = 10.0;
constexpr double ZERO_COMMON_DIVISOR = 0.5;

// Plot height above the depth planes.
int PlotHeight() {
    return static_cast<int16_t>(chartBottom - chartTop - CHART_DEPTH * chart_detail::SlotCount());
}

}  // namespace

void ChartComputeSlotRange(int slot) {
    using chart_detail::IsMissing;
    const auto s = static_cast<std::size_t>(slot);
    const int indicator = ChartSlotTable.indicator[s];
    const int first = chartFirstColumn;
    const int count = chartTurnCount;
    auto v = [&](int j) { return chart_detail::Value(indicator, first + j); };

    float min = 0;
    float max = 0;
    if (ChartSpec().hasMarker) {
        min = max = static_cast<float>(ChartSpec().marker);
        for (int j = 0; j < count; ++j) {
            if (!IsMissing(v(j))) {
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
        if (IsMissing(value)) continue;
        if (value < min) min = value;
        if (value > max) max = value;
    }
    ChartRange& range = ChartSeriesRange[s];
    range.min = min;
    range.max = max;
    const double h = PlotHeight();
    const double m = max == 0 ? ZERO_MAX_DIVISOR : static_cast<double>(max);
    const double spread = m - static_cast<double>(min);
    range.scale = static_cast<float>(spread >= FLATNESS ? h / spread : h / m);
}

void ChartComputeRanges() {
    ChartComputeBlockRange();
    for (int s = 0; s < chart_detail::SlotCount(); ++s) ChartComputeSlotRange(s);
    ChartComputeCommonRange();
}

void ChartComputeCommonRange() {
    using chart_detail::IsMissing;
    const int count = chart_detail::SlotCount();
    auto first = [&](bool ofMax) -> float {
        for (int s = 0; s < count; ++s) {
            const ChartRange& r = ChartSeriesRange[static_cast<std::size_t>(s)];
            const float value = ofMax ? r.max : r.min;
            if (!IsMissing(value)) return value;
        }
        // No slot has a value: the marker is no value to scale by.
        return 0.0F;
    };
    float cmin = first(false);
    float cmax = first(true);
    for (int s = 1; s < count; ++s) {
        const ChartRange& r = ChartSeriesRange[static_cast<std::size_t>(s)];
        if (IsMissing(r.min) || IsMissing(r.max)) continue;
        cmin = std::min(cmin, r.min);
        cmax = std::max(cmax, r.max);
    }
    chartCommonMin = cmin;
    chartCommonMax = cmax;
    const double h = PlotHeight();
    const double spread = static_cast<double>(cmax) - static_cast<double>(cmin);
    double divisor = spread;
    if (spread < FLATNESS) divisor = cmax == 0 ? ZERO_COMMON_DIVISOR : static_cast<double>(cmax);
    const auto scale = static_cast<float>(h / divisor);
    for (int s = 0; s < count; ++s) ChartSeriesRange[static_cast<std::size_t>(s)].scale = scale;
}

}  // namespace tools
