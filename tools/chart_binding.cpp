// The chart's binding to a game: the per-game table, the bound tables, block ranges and values.
#include <algorithm>
#include <cmath>

#include "chart.h"
#include "chart_internal.h"
#include "video.h"

namespace tools {

namespace {

constexpr ChartBottomRule BOTTOM_FRAME = {.fromScreenMaxY = true, .even = -68, .odd = -68, .perAlt = -100};

ChartBinding bound;

}  // namespace

// clang-format off
const std::array<ChartGameSpec, CHART_GAME_COUNT> ChartGameTable = {{
    // Enterprise
    {120, ChartCaptionForm::Pointers, 0, false, 0.0, ChartBlockRule::C,
     {.fromScreenMaxY = true, .even = -65, .odd = -65, .perAlt = -100,
      .setOnLeave = true, .leaveOffset = -68, .leavePerAlt = -100},
     "%.1f", "%.2f", "N партии", ChartCommonScale::Flag, 4, false},
    // Investment (the caption has a Latin p)
    {0, ChartCaptionForm::Records, 50, true, -10.0, ChartBlockRule::A,
     {.fromScreenMaxY = true, .even = -49, .odd = -53, .perAlt = -130},
     "%8.1f", "%.2f", "N биpжевого дня", ChartCommonScale::Flag, 4, true},
    // MarketEquilibrium
    {0, ChartCaptionForm::Pointers, 0, true, -1.0, ChartBlockRule::B, BOTTOM_FRAME,
     "%8.1f", "%.2f", "N партии", ChartCommonScale::Always, 4, false},
    // AccountingMonths
    {0, ChartCaptionForm::Pointers, 0, false, 0.0, ChartBlockRule::A, BOTTOM_FRAME,
     "%8.1f", "%.2f", "N партии", ChartCommonScale::Flag, 4, false},
    // AccountingQuarters
    {0, ChartCaptionForm::Pointers, 0, false, 0.0, ChartBlockRule::A, BOTTOM_FRAME,
     "%8.1f", "%.2f", "N квартала", ChartCommonScale::Flag, 4, false},
    // Auction
    {0, ChartCaptionForm::Pointers, 0, false, 0.0, ChartBlockRule::A, BOTTOM_FRAME,
     "%8.1f", "%.2f", "N партии", ChartCommonScale::Flag, 4, false},
    // Securities
    {0, ChartCaptionForm::Pointers, 0, false, 0.0, ChartBlockRule::D,
     {.fromScreenMaxY = false, .even = 299, .odd = 299, .perAlt = 0},
     "%8.0f", "%.0f", "N партии", ChartCommonScale::Always, 4, false},
    // Competition
    {0, ChartCaptionForm::Pointers, 0, true, -1.0, ChartBlockRule::B,
     {.fromScreenMaxY = true, .even = -68, .odd = -72, .perAlt = -100},
     "%8.1f", "%.2f", "N партии", ChartCommonScale::Always, 5, false},
    // Manager
    {0, ChartCaptionForm::Pointers, 0, false, 0.0, ChartBlockRule::A,
     {.fromScreenMaxY = false, .even = 300, .odd = 296, .perAlt = 50},
     "%.1f", "%.2f", "N партии", ChartCommonScale::Flag, 4, false},
}};
// clang-format on

void ChartBind(const ChartBinding& binding) {
    bound = binding;
    if (bound.rowStride <= 0) bound.rowStride = ChartSpec().rowLength;
}

const ChartBinding& ChartBound() {
    return bound;
}

const ChartGameSpec& ChartSpec() {
    return ChartGameTable[static_cast<std::size_t>(bound.game)];
}

ChartBlockSpan ChartBlockRangeOf(ChartBlockRule rule, std::span<const int16_t> blockTable, int block) {
    if (block < 1 || static_cast<std::size_t>(block) + 1 >= blockTable.size()) return {};
    const int here = blockTable[static_cast<std::size_t>(block)];
    const int next = blockTable[static_cast<std::size_t>(block) + 1];
    ChartBlockSpan span;
    switch (rule) {
        case ChartBlockRule::A:
            span = {here + 1, next - here - 1};
            break;
        case ChartBlockRule::B:
            span = block == 1 ? ChartBlockSpan{here + 1, next - here}
                              : ChartBlockSpan{here + 2, next - here - 1};
            break;
        case ChartBlockRule::C:
            span = {block == 1 ? here + 1 : here + 2, next - here - 1};
            break;
        case ChartBlockRule::D:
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
