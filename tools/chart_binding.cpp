// The chart's binding to a game: the game's row, the bound tables, block ranges and values.
#include <algorithm>
#include <cmath>

#include "chart.h"
#include "chart_internal.h"
#include "video.h"

namespace tools {

void ChartBind(ChartState& chart, const ChartBinding& binding) {
    chart.binding = binding;
    // ChartSpec reads the binding, so it must be stored before the missing stride can be taken
    // from the game's row.
    if (chart.binding.rowStride <= 0) chart.binding.rowStride = ChartSpec(chart).rowLength;
}

const ChartGameSpec& ChartSpec(const ChartState& chart) {
    // Static, because the function returns a reference that has to outlive the call.
    static const ChartGameSpec defaults{};
    return chart.binding.spec != nullptr ? *chart.binding.spec : defaults;
}

ChartBlockSpan ChartBlockRangeOf(ChartBlockRule rule, std::span<const int16_t> blockTable, int block) {
    // The entry after the block is read too, so block + 1 must be a valid index; otherwise the
    // span is empty, first 0 and count 0.
    if (block < 1 || static_cast<std::size_t>(block) + 1 >= blockTable.size()) return {};
    const int here = blockTable[static_cast<std::size_t>(block)];
    const int next = blockTable[static_cast<std::size_t>(block) + 1];
    ChartBlockSpan span;
    // With entries 10 and 22 for block 2, BeforeNextEntry gives columns 11 to 21, ToNextEntry 11
    // to 22, and the two skipping rules 12 to 22. For block 1, ToNextEntrySkippingLaterOpenings
    // counts as ToNextEntry does.
    switch (rule) {
        case ChartBlockRule::BeforeNextEntry:
            span = {here + 1, next - here - 1};
            break;
        case ChartBlockRule::ToNextEntrySkippingLaterOpenings:
            span = block == 1 ? ChartBlockSpan{here + 1, next - here}
                              : ChartBlockSpan{here + 2, next - here - 1};
            break;
        case ChartBlockRule::BeforeNextEntrySkippingOpenings:
            span = {here + 2, next - here - 1};
            break;
        case ChartBlockRule::ToNextEntry:
            span = {here + 1, next - here};
            break;
    }
    // Two equal entries would give -1 under the rules that subtract one.
    span.count = std::max(span.count, 0);
    return span;
}

void ChartComputeBlockRange(ChartState& chart) {
    const ChartBinding& bound = chart.binding;
    // Without a block number, block 0 is asked for, which yields an empty range.
    const int block = bound.blockNumber != nullptr ? *bound.blockNumber : 0;
    ChartBlockSpan span = ChartBlockRangeOf(ChartSpec(chart).blockRule, bound.blockTable, block);
    // Columns beyond a row are not read.
    const int stride = bound.rowStride;
    if (span.first < 0 || span.first >= stride) {
        span.count = 0;
    } else {
        // With a stride of 20, a span starting at 12 keeps at most 8 columns.
        span.count = std::min(span.count, stride - span.first);
    }
    chart.chartFirstColumn = static_cast<int16_t>(std::max(span.first, 0));
    chart.chartTurnCount = static_cast<int16_t>(span.count);
}

// The games' graphs go through the same lookup as the chart, so both treat cells outside the
// tables alike.
float ChartValueOf(const ChartState& chart, int indicator, int column) {
    return chart_detail::Value(chart, indicator, column);
}

bool ChartValueMissing(const ChartState& chart, float value) {
    return chart_detail::IsMissing(chart, value);
}

std::string ChartCaptionOf(const ChartState& chart, int indicator) {
    return chart_detail::Caption(chart, indicator);
}

// The slot count chooses between the odd and even offset. With CHART_BOTTOM_FRAME and screenMaxY
// 479 the bottom is 411, or 311 when altDisplay is 1.
int16_t ChartViewBottom(const ChartState& chart) {
    const ChartBottomRule& rule = ChartSpec(chart).bottom;
    const int count = chart_detail::SlotCount(chart);
    const int base = rule.fromScreenMaxY ? screenMaxY : 0;
    const int offset = count % 2 == 1 ? rule.odd : rule.even;
    return static_cast<int16_t>(base + offset + rule.perAlt * altDisplay);
}

namespace chart_detail {

float Value(const ChartState& chart, int indicator, int column) {
    const ChartBinding& bound = chart.binding;
    const int stride = bound.rowStride;
    const std::size_t cell = static_cast<std::size_t>(indicator) * static_cast<std::size_t>(stride) +
                             static_cast<std::size_t>(column);
    // The column is checked against the stride as well as the cell against the table: with a
    // stride of 20, column 20 of indicator 0 would otherwise read the first value of indicator 1.
    // A negative index wraps in the unsigned sum above, but is rejected here before the cell is
    // used.
    if (indicator < 0 || column < 0 || column >= stride || cell >= bound.values.size()) {
        return static_cast<float>(ChartSpec(chart).hasMarker ? ChartSpec(chart).marker : 0.0);
    }
    return bound.values[cell];
}

bool IsMissing(const ChartState& chart, float value) {
    // An exact comparison after widening the float, so the marker has to be a number a float holds
    // exactly.
    return ChartSpec(chart).hasMarker && static_cast<double>(value) == ChartSpec(chart).marker;
}

int SlotCount(const ChartState& chart) {
    // The slot count is limited here and not where it is set: 6 slots with maxSlots 4 count as 4.
    return std::clamp<int>(chart.ChartSlotTable.count, 0, ChartSpec(chart).maxSlots);
}

// Measures from the common minimum but uses the slot's own scale, then moves up 25 pixels per
// slot. With minimum 10, scale 2, value 25.3, slot 1 and chartBottom 411, the offset 30.6 becomes
// 30 and y is 386 - 30 = 356.
int ValueY(const ChartState& chart, float value, int slot) {
    const double offset = (static_cast<double>(value) - static_cast<double>(chart.chartCommonMin)) *
                          static_cast<double>(chart.ChartSeriesRange[static_cast<std::size_t>(slot)].scale);
    const double y0 = chartBottom - CHART_DEPTH * slot;
    return static_cast<int>(std::trunc(y0 - std::floor(offset)));
}

std::string Caption(const ChartState& chart, int indicator) {
    const ChartBinding& bound = chart.binding;
    const ChartGameSpec& spec = ChartSpec(chart);
    if (indicator < 0) return "";
    const auto k = static_cast<std::size_t>(indicator);
    if (spec.captionForm == ChartCaptionForm::Pointers) {
        return k < bound.captions.size() && bound.captions[k] != nullptr ? bound.captions[k] : "";
    }
    // A record without its NUL is cut at the record's end.
    const auto length = static_cast<std::size_t>(std::clamp<int>(spec.captionRecordLength, 1, 255));
    // The whole record has to lie inside the table: with length 30, indicator 2 needs 90
    // characters. This also keeps the scan for the NUL within bounds.
    if ((k + 1) * length > bound.captionRecords.size()) return "";
    const char* start = bound.captionRecords.data() + k * length;
    std::size_t n = 0;
    while (n < length && start[n] != '\0') ++n;
    return std::string(start, n);
}

}  // namespace chart_detail

}  // namespace tools
