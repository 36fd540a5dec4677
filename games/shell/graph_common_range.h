// Ranges of the line graphs drawn from a game's history: each series' own minimum, maximum and
// scale, and the common range that puts all picked series on one scale.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace shell {

// One picked series: its range and the pixels per unit of value.
struct GraphRange {
    float min = 0;
    float max = 0;
    float scale = 0;
};

struct GraphCommon {
    float min = 0;
    float max = 0;
    float scale = 0;
};

// A history table: row r, slot t at values[r * rowStride + t]; an optional marker of a missing
// value, which the ranges skip.
struct GraphValues {
    std::span<const float> values;
    int rowStride = 0;
    std::optional<float> marker;
};

// The scale of a range for a plot height of height pixels: height / (M - min), M being the maximum
// or 10 when the maximum is 0, or height / M when M - min is below 0.001.
float GraphSeriesScale(float min, float max, int height);

// Minimum and maximum of row over slots first .. first + count - 1 (slots outside the table are
// not read), and its scale (GraphSeriesScale). A row without any value keeps the marker (or 0) as
// minimum and maximum.
GraphRange GraphSeriesRange(const GraphValues& table, int row, int first, int count, int height);

// How the common range's scale is found.
enum class GraphCommonRule : uint8_t {
    // divisor = max - min when that is at least 0.001, else the maximum, or 0.5 when the maximum is
    // 0; the scale is stored into every series
    HalfForZero,
    // M = the maximum, or 10 when it is 0; divisor = M - min when that is at least 0.001, else M;
    // the series keep their own scales
    TenForZero,
};

// The common minimum and maximum of the series (series whose range is the marker are left out;
// with none left, the marker stays) and one scale (bottom - top) / divisor by the rule.
GraphCommon GraphCommonRange(std::span<GraphRange> series, int top, int bottom,
                             std::optional<float> marker = std::nullopt,
                             GraphCommonRule rule = GraphCommonRule::HalfForZero);

// Both steps for the picked rows: each row's range into out (as many as rows), then their common
// range, whose scale every record takes.
GraphCommon GraphCommonRangeOf(const GraphValues& table, std::span<const int16_t> rows, int first, int count,
                               int top, int bottom, std::span<GraphRange> out);

}  // namespace shell
