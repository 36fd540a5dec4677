// The results report: each saved firm block appended to dorv.rez as a table of its turns, five
// turns a group.
#include <algorithm>

#include "dorv/firm_screens.h"
#include "dorv/history_graphs.h"
#include "dorv/profile.h"
#include "dorv/screens.h"
#include "shell/model/append_format.h"

namespace dorv {
namespace {

// At 9 characters a turn, a full group takes 45 columns after the caption.
constexpr int GROUP_TURNS = 5;

}  // namespace

// Only builds the text; ResultsAppendBlock hands it to the report.
std::string ResultsFormatBlock(const Session& s) {
    const FirmState& f = s.model.firm;
    const FirmHistory& h = s.model.firmHistory;
    const tools::ChartBlockSpan span =
        tools::ChartBlockRangeOf(kChartSpec.blockRule, f.blockTable, f.currentBlock);
    // Keeps the slots read within 1 to FIRM_LAST_SLOT: the start is clamped, then the count is cut
    // to what is left. A block starting on the last slot gives one turn at most.
    const int first = std::clamp(span.first, 1, FIRM_LAST_SLOT);
    const int turns = std::min(span.count, FIRM_LAST_SLOT - first + 1);

    std::string out = "------------------------------------------------------------------\n";
    shell::AppendFormat(out, "\n                Результаты игры в блоке  N: %d \n\n",
                        static_cast<int>(f.currentBlock));
    shell::AppendFormat(out, "\n                 Результаты игры за %d партий\n\n", turns);
    // The block's first turn decides the heading for the whole table.
    out += FirmHistoryAt(h, FIRM_ROW_MODEL, first) == DEMAND_LINEAR
               ? "\n                   ЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА\n\n"
               : "\n                  НЕЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА\n\n";
    // Seven turns give the groups 1-5 and 6-7; a count of zero gives the headings alone.
    for (int start = 1; start <= turns; start += GROUP_TURNS) {
        const int end = std::min(start + GROUP_TURNS - 1, turns);
        out += "\n         номера партий:   ";
        for (int i = start; i <= end; ++i) shell::AppendFormat(out, "%9d", i);
        out += "\n";
        for (int row = 0; row < FIRM_SHOWN_ROWS; ++row) {
            out += " \n";
            out += FIRM_CAPTIONS[static_cast<std::size_t>(row)];
            for (int i = start; i <= end; ++i) {
                // Turns count from 1 within the block: with first = 11, turn 3 is read from slot
                // 13.
                const float v = FirmHistoryAt(h, row, first + i - 1);
                if (v == FIRM_NO_VALUE) {
                    // Nine characters, as wide as the number format, so the columns stay aligned.
                    out += "       - ";
                } else {
                    shell::AppendFormat(out, "%9.1f", static_cast<double>(v));
                }
            }
        }
        out += "\n\n";
    }
    return out;
}

// A block without turns leaves the report untouched.
shell::ResultsAppend ResultsAppendBlock(Session& s) {
    if (s.model.firm.turnsInBlock == 0) return shell::ResultsAppend::NoReport;
    return shell::ResultsAppendText(s.report, ResultsFormatBlock(s));
}

}  // namespace dorv
