/*
 * Scans a row of the history table for its minimum and maximum and turns them into pixels per
 * unit, then merges several such ranges into one. GraphCommonRangeOf runs both steps in order,
 * since the merge reads only the finished ranges and not the table. Flat and zero ranges get a
 * substitute divisor, so the scale does not divide by zero.
 */
#include "graph_common_range.h"

#include <algorithm>

namespace shell {
namespace {

constexpr double FLAT = 0.001;
constexpr double ZERO_MAX = 10.0;        // a series whose maximum is 0
constexpr double ZERO_COMMON_MAX = 0.5;  // a common range whose maximum is 0

bool IsMarker(float v, const std::optional<float>& marker) {
    return marker.has_value() && v == *marker;
}

}  // namespace

// A zero maximum counts as 10 here: min -5, max 0 and height 300 give 300 / 15 = 20 pixels per
// unit. A flat range such as 5 to 5 divides by 5 instead of by its zero spread.
float GraphSeriesScale(float min, float max, int height) {
    const double m = max == 0 ? ZERO_MAX : static_cast<double>(max);
    const double spread = m - min;
    return static_cast<float>(spread >= FLAT ? height / spread : height / m);
}

GraphRange GraphSeriesRange(const GraphValues& table, int row, int first, int count, int height) {
    GraphRange r;
    const float none = table.marker.value_or(0.0F);
    r.min = r.max = none;
    bool found = false;
    if (row >= 0 && table.rowStride > 0) {
        const long base = static_cast<long>(row) * table.rowStride;
        const int from = std::max(first, 0);
        const int to = std::min(first + count, table.rowStride);  // one past the last slot
        for (int t = from; t < to; ++t) {
            const long at = base + t;
            if (at >= static_cast<long>(table.values.size())) break;
            const float v = table.values[static_cast<std::size_t>(at)];
            if (IsMarker(v, table.marker)) continue;
            // The first value found replaces both ends, so the marker or 0 they started with
            // cannot leak into the result.
            if (!found) {
                r.min = r.max = v;
                found = true;
            }
            r.min = std::min(r.min, v);
            r.max = std::max(r.max, v);
        }
    }
    r.scale = GraphSeriesScale(r.min, r.max, height);
    return r;
}

GraphCommon GraphCommonRange(std::span<GraphRange> series, int top, int bottom, std::optional<float> marker,
                             GraphCommonRule rule) {
    GraphCommon c;
    if (series.empty()) return c;
    auto missing = [&](const GraphRange& r) { return IsMarker(r.min, marker) && IsMarker(r.max, marker); };
    // The search stops at the last series even if that is missing too, so start stays a usable
    // index and the marker becomes the common range when nothing else is left.
    std::size_t start = 0;
    while (start + 1 < series.size() && missing(series[start])) ++start;
    c.min = series[start].min;
    c.max = series[start].max;
    for (const GraphRange& r : series) {
        if (missing(r)) continue;
        if (r.min < c.min) c.min = r.min;
        if (r.max > c.max) c.max = r.max;
    }
    if (rule == GraphCommonRule::TenForZero) {
        const double m = c.max == 0 ? ZERO_MAX : static_cast<double>(c.max);
        const double spread = m - c.min;
        c.scale = static_cast<float>((bottom - top) / (spread >= FLAT ? spread : m));
        return c;
    }
    // Here a zero maximum matters only for a flat range: -5 to 0 over 300 pixels gives 60, where
    // TenForZero gives 20.
    const double spread = static_cast<double>(c.max) - c.min;
    const double divisor = spread >= FLAT ? spread
                           : c.max != 0   ? static_cast<double>(c.max)
                                          : ZERO_COMMON_MAX;
    c.scale = static_cast<float>((bottom - top) / divisor);
    for (GraphRange& r : series) r.scale = c.scale;
    return c;
}

GraphCommon GraphCommonRangeOf(const GraphValues& table, std::span<const int16_t> rows, int first, int count,
                               int top, int bottom, std::span<GraphRange> out) {
    const std::size_t n = std::min(rows.size(), out.size());
    for (std::size_t s = 0; s < n; ++s) out[s] = GraphSeriesRange(table, rows[s], first, count, bottom - top);
    return GraphCommonRange(out.first(n), top, bottom, table.marker);
}

}  // namespace shell
