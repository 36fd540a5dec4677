// The chart's binding to a game: the game's row, the bound tables, block ranges and values.
#include <algorithm>
#include <cmath>

#include "chart.h"
#include "chart_internal.h"
#include "video.h"

namespace tools {

namespace {

ChartBinding bound;

}  // namespace

void ChartBind(const ChartBinding& binding) {
    bound = binding;
    if (bound.rowStride <= 0) bound.rowStride = ChartSpec().rowLength;
}

const ChartBinding& ChartBound() {
    return bound;
}

const ChartGameSpec& ChartSpec() {
    static const ChartGameSpec defaults{};
    return bound.spec != nullptr ? *bound.spec : defaults;
}

ChartBlockSpan ChartBlockRangeOf(ChartBlockRule rule, std::span<const int16_t> blockTable, int block) {
    if (block < 1 || static_cast<std::size_t>(block) + 1 >= blockTable.size()) return {};
    const int here = blockTable[static_cast<std::size_t>(block)];
    const int next = blockTable[static_cast<std::size_t>(block) + 1];
    ChartBlockSpan span;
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
    span.count = std::max(span.count, 0);
    return span;
}

void ChartComputeBlockRange() {
    const int block = bound.blockNumber != nullptr ? *bound.blockNumber : 0;
    ChartBlockSpan span = ChartBlockRangeOf(ChartSpec().blockRule, bound.blockTable, block);
    // Columns beyond a row are not read.
    const int stride = bound.rowStride;
    if (span.first < 0 || span.first >= stride) {
        span.count = 0;
    } else {
        span.count = std::min(span.count, stride - span.first);
    }
    chartFirstColumn = static_cast<int16_t>(std::max(span.first, 0));
    chartTurnCount = static_cast<int16_t>(span.count);
}

float ChartValueOf(int indicator, int column) {
    return chart_detail::Value(indicator, column);
}

bool ChartValueMissing(float value) {
    return chart_detail::IsMissing(value);
}

const char* ChartCaptionOf(int indicator) {
    return chart_detail::Caption(indicator);
}

int16_t ChartViewBottom() {
    const ChartBottomRule& rule = ChartSpec().bottom;
    const int count = chart_detail::SlotCount();
    const int base = rule.fromScreenMaxY ? screenMaxY : 0;
    const int offset = count % 2 == 1 ? rule.odd : rule.even;
    return static_cast<int16_t>(base + offset + rule.perAlt * altDisplay);
}

namespace chart_detail {

float Value(int indicator, int column) {
    const int stride = bound.rowStride;
    const std::size_t cell = static_cast<std::size_t>(indicator) * static_cast<std::size_t>(stride) +
                             static_cast<std::size_t>(column);
    if (indicator < 0 || column < 0 || column >= stride || cell >= bound.values.size()) {
        return static_cast<float>(ChartSpec().hasMarker ? ChartSpec().marker : 0.0);
    }
    return bound.values[cell];
}

bool IsMissing(float value) {
    return ChartSpec().hasMarker && static_cast<double>(value) == ChartSpec().marker;
}

int SlotCount() {
    return std::clamp<int>(ChartSlotTable.count, 0, ChartSpec().maxSlots);
}

int ValueY(float value, int slot) {
    const double offset = (static_cast<double>(value) - static_cast<double>(chartCommonMin)) *
                          static_cast<double>(ChartSeriesRange[static_cast<std::size_t>(slot)].scale);
    const double y0 = chartBottom - CHART_DEPTH * slot;
    return static_cast<int>(std::trunc(y0 - std::floor(offset)));
}

const char* Caption(int indicator) {
    const ChartGameSpec& spec = ChartSpec();
    if (indicator < 0) return "";
    const auto k = static_cast<std::size_t>(indicator);
    if (spec.captionForm == ChartCaptionForm::Pointers) {
        return k < bound.captions.size() && bound.captions[k] != nullptr ? bound.captions[k] : "";
    }
    // A record without its NUL is cut at the record's end.
    static std::array<char, 256> record;
    const auto length = static_cast<std::size_t>(std::clamp<int>(spec.captionRecordLength, 1, 255));
    if ((k + 1) * length > bound.captionRecords.size()) return "";
    const char* start = bound.captionRecords.data() + k * length;
    std::size_t n = 0;
    while (n < length && start[n] != '\0') {
        record[n] = start[n];
        ++n;
    }
    record[n] = '\0';
    return record.data();
}

}  // namespace chart_detail

}  // namespace tools
