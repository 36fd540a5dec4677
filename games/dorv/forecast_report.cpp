// The forecast report: each saved forecast block appended to dorv.pro as a table of its forecasts,
// five a group.
#include <algorithm>

#include "dorv/forecast_screens.h"
#include "dorv/profile.h"
#include "shell/model/append_format.h"

namespace dorv {
namespace {

// Turns the forecast block in play into a text table and appends it to the forecast report. The
// formatter finds the block's slots in the history and prints them in groups of five columns, one
// line a row. It reads f.block, so the append has to come before the bookkeeping that ends the
// block, as BlockEndForecast does it.
constexpr int GROUP_FORECASTS = 5;

}  // namespace

std::string ResultsFormatForecastBlock(const Session& s) {
    const ForecastState& f = s.model.forecast;
    const tools::ChartBlockSpan span =
        tools::ChartBlockRangeOf(kForecastChartSpec.blockRule, f.blockTable, f.block);
    // Both clamps keep first + count - 1 within the last slot; a block without forecasts gives
    // count 0 and a heading with no groups.
    const int first = std::clamp(span.first, 1, FORECAST_LAST_SLOT);
    const int count = std::clamp(span.count, 0, FORECAST_LAST_SLOT - first + 1);

    std::string out = "------------------------------------------------------------------\n";
    shell::AppendFormat(out, "\n              Результаты прогноза в блоке  N: %d \n\n",
                        static_cast<int>(f.block));
    shell::AppendFormat(out, "\n               Результаты прогноза за %d партий\n\n", count);
    // The model is read from the block's first forecast and stands for the whole block.
    out += ForecastHistoryAt(f, FORECAST_ROW_MODEL, first) == DEMAND_LINEAR
               ? "\n                   ЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА\n\n"
               : "\n                  НЕЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА\n\n";
    for (int start = 1; start <= count; start += GROUP_FORECASTS) {
        // With 7 forecasts the groups are 1 to 5 and 6 to 7.
        const int end = std::min(start + GROUP_FORECASTS - 1, count);
        out += "\n         номера партий:   ";
        for (int i = start; i <= end; ++i) shell::AppendFormat(out, "%9d", i);
        out += "\n";
        for (int row = 0; row < FORECAST_SHOWN_ROWS; ++row) {
            out += " \n";
            out += FORECAST_CAPTIONS[static_cast<std::size_t>(row)];
            // Columns count from 1 within the block: if it starts at slot 11, column 3 reads slot
            // 13.
            for (int i = start; i <= end; ++i)
                shell::AppendFormat(out, "%9.1f",
                                    static_cast<double>(ForecastHistoryAt(f, row, first + i - 1)));
        }
        out += "\n\n";
    }
    return out;
}

shell::ResultsAppend ResultsAppendForecast(Session& s) {
    const ForecastState& f = s.model.forecast;
    // An empty block adds nothing to the report, not even a heading.
    if (f.inBlock[static_cast<std::size_t>(f.block)] == 0) return shell::ResultsAppend::NoReport;
    return shell::ResultsAppendText(s.forecastReport, ResultsFormatForecastBlock(s));
}

}  // namespace dorv
