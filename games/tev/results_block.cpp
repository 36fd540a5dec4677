// The results report: each saved block appended to tev.rez, its turns in groups of five.
#include "tev/results_block.h"

#include <algorithm>

#include "shell/model/append_format.h"
#include "tev/screens.h"

namespace tev {
namespace {

// Turns the block in play into report text and appends it to the results file. ResultsFormatBlock
// finds the block's slots in the history and writes them in groups, each with its own heading of
// turn numbers and one line per history row. ResultsAppendBlock hands that text to the session's
// report and reduces the outcome to 1 or -1.
constexpr int GROUP_TURNS = 5;

}  // namespace

std::string ResultsFormatBlock(const TevModelState& m) {
    if (m.turnsInBlock <= 0 || m.blockNumber < 1 || m.blockNumber >= BLOCK_TABLE_SIZE) return {};
    // The table entry is the slot just before the block's first turn. An entry of 12 gives first =
    // 13, so turn 1 is read from slot 13 and turn 7 from slot 19.
    const int first =
        std::clamp(m.blockTable[static_cast<std::size_t>(m.blockNumber)] + 1, 0, HISTORY_SLOTS - 1);
    // Cuts the count so that the last slot read, first + turns - 1, stays inside the history.
    const int turns = std::min<int>(m.turnsInBlock, HISTORY_SLOTS - first);

    std::string out = "------------------------------------------------------------------\n";
    shell::AppendFormat(out, "\n                Результаты игры в блоке  N: %d \n\n",
                        static_cast<int>(m.blockNumber));
    shell::AppendFormat(out, "\n                 Результаты игры за %d партий\n\n", turns);
    for (int start = 1; start <= turns; start += GROUP_TURNS) {
        // The last group may be short: seven turns give groups 1 to 5 and 6 to 7.
        const int end = std::min(start + GROUP_TURNS - 1, turns);
        out += "\n         номера партий:";
        for (int i = start; i <= end; ++i) shell::AppendFormat(out, "%9d", i);
        out += "\n";
        out += "\n";
        out += HISTORY_CAPTIONS[ROW_KIND];
        // Eight blanks and a letter make nine columns, matching the %9d and %9.1f of the other
        // lines.
        for (int i = start; i <= end; ++i)
            out += m.history.At(ROW_KIND, first + i - 1) > 0 ? "        А" : "        Г";
        for (int row = ROW_KIND + 1; row < HISTORY_ROWS; ++row) {
            out += "\n";
            out += HISTORY_CAPTIONS[static_cast<std::size_t>(row)];
            for (int i = start; i <= end; ++i)
                shell::AppendFormat(out, "%9.1f", static_cast<double>(m.history.At(row, first + i - 1)));
        }
        out += "\n\n";
    }
    return out;
}

int16_t ResultsAppendBlock(Session& s) {
    if (s.model.turnsInBlock == 0) return -1;
    return shell::ResultsAppendText(s.report, ResultsFormatBlock(s.model)) == shell::ResultsAppend::Written
               ? 1
               : -1;
}

}  // namespace tev
