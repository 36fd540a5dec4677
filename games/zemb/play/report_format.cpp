/*
 * Builds the report text of one block in memory and writes no file itself. A heading is followed
 * by groups of turns, each with a line of turn numbers and one line per history row.
 */
#include "zemb/play/report_format.h"

#include "shell/model/append_format.h"
#include "zemb/game.h"
#include "zemb/play/history_view.h"

namespace zemb {

std::string ResultsFormatBlock(Session& s, int16_t block) {
    std::string out = "\n";
    out.append(REPORT_DASHES, '-');
    out += "\n";
    out += " файл конфигурации: ";
    out += s.configName.data();
    shell::AppendFormat(out, "\n                     Результаты игры в блоке  N: %d \n\n",
                        static_cast<int>(block));
    const HistoryView v = HistoryViewOf(s, block);
    // lastTurn counts from 0, hence the extra one.
    const int turns = v.lastTurn + 1;
    for (int start = 0; start < turns; start += REPORT_GROUP_TURNS) {
        // The last group may be short: 7 turns give 0 to 4 and then 5 to 6, printed as 1 to 5 and
        // 6 to 7.
        const int end = start + REPORT_GROUP_TURNS < turns ? start + REPORT_GROUP_TURNS : turns;
        out += "\n  номера партий:\t";
        for (int t = start; t < end; ++t) shell::AppendFormat(out, "%8d", t + 1);
        out += "\n";
        for (int row = 0; row < HISTORY_ROWS; ++row) {
            out += "\n";
            out += HISTORY_CAPTIONS[row];
            for (int t = start; t < end; ++t)
                shell::AppendFormat(out, "%8.0f", static_cast<double>(s.HistoryTable[row][v.firstSlot + t]));
        }
        out += "\n\n";
    }
    return out;
}

}  // namespace zemb
