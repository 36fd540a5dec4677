/*
 * Turns the block in play into one string of text and appends that string to the session's report.
 * ResultsAppendBlock decides whether there is anything to write; ResultsFormatBlock only reads the
 * model and the history, so it can be called without side effects. The turn count comes from the
 * model, while the figures come from the history columns that the chart's block rule assigns to
 * the block.
 */
#include "nelb/results_block.h"

#include <algorithm>

#include "chart.h"
#include "nelb/history_captions.h"
#include "nelb/profile.h"
#include "results_report.h"
#include "shell/model/append_format.h"

namespace nelb {
namespace {

// Nine characters, the width of "%9d" and "%9.1f", so a missing value keeps the later turns under
// their numbers.
constexpr const char* NO_VALUE_TEXT = "       - ";

}  // namespace

std::string ResultsFormatBlock(const NelbModelState& model, const CompetitionHistory& history) {
    std::string out = "------------------------------------------------------------------\n";
    shell::AppendFormat(out, "\n                Результаты игры в блоке  N: %d \n\n",
                        static_cast<int>(history.blockCount));
    shell::AppendFormat(out, "\n                 Результаты игры за %d партий\n\n",
                        static_cast<int>(model.turn));
    // Turn t of the block in play stands in column first + t - 1.
    const int first =
        tools::ChartBlockRangeOf(kChartSpec.blockRule, history.blockTable, history.blockCount).first;
    // Columns end at HISTORY_COLUMNS - 1: with first three short of HISTORY_COLUMNS and five turns
    // played, only three are listed. The inner max keeps the upper bound from falling below 0,
    // which std::clamp requires.
    const int turns = std::clamp(static_cast<int>(model.turn), 0, std::max(HISTORY_COLUMNS - first, 0));
    // Twelve turns give the groups 1-5, 6-10 and 11-12; with no turns only the headings remain.
    for (int start = 1; start <= turns; start += REPORT_GROUP_TURNS) {
        const int end = std::min(start + REPORT_GROUP_TURNS - 1, turns);
        out += "\n         номера партий:  ";
        for (int t = start; t <= end; ++t) shell::AppendFormat(out, "%9d", t);
        out += "\n";
        for (int row = 0; row < TABLE_ROWS; ++row) {
            out += "\n";
            out += TABLE_CAPTIONS[static_cast<std::size_t>(row)];
            for (int t = start; t <= end; ++t) {
                const float value = history.At(row, first + t - 1);
                if (value == CHART_NO_VALUE) {
                    out += NO_VALUE_TEXT;
                } else {
                    shell::AppendFormat(out, "%9.1f", static_cast<double>(value));
                }
            }
        }
        out += "\n\n";
    }
    return out;
}

bool ResultsAppendBlock(Session& s) {
    // Leaving here keeps the report untouched, so no file name is asked for before the first turn.
    if (s.model.turn == 0) return false;
    return shell::ResultsAppendText(s.report, ResultsFormatBlock(s.model, s.history)) ==
           shell::ResultsAppend::Written;
}

}  // namespace nelb
