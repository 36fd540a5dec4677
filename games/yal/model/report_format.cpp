/*
 * Builds the text of the current block's history, taking the column range from HistoryBlockColumns
 * and the values from the history table. Columns are split into groups, and each group repeats the
 * header and all indicator rows.
 */
#include "yal/model/report_format.h"

#include <algorithm>

#include "shell/model/append_format.h"

namespace yal {

std::string ResultsFormatBlock(const SecuritiesHistory& history, const TurnState& state) {
    if (state.turn == 0) return {};
    const HistoryColumns columns = HistoryBlockColumns(state, state.blockCount);
    std::string out(66, '-');
    out += "\n";
    shell::AppendFormat(out, "\n           Результаты игры в блоке N: %d \n\n",
                        static_cast<int>(state.blockCount));
    // Fourteen columns give groups 1 to 6, 7 to 12 and 13 to 14; a count of 0 leaves just the
    // title.
    for (int start = 0; start < columns.count; start += REPORT_GROUP_COLUMNS) {
        const int end = std::min(start + REPORT_GROUP_COLUMNS, columns.count);
        out += "\n          N  партии        :";
        for (int k = start; k < end; ++k) shell::AppendFormat(out, "%8d", k + 1);
        out += "\n";
        for (int row = 0; row < HISTORY_ROWS; ++row) {
            out += "\n";
            out += HISTORY_TABLE_CAPTIONS[static_cast<std::size_t>(row)];
            for (int k = start; k < end; ++k) {
                // k counts from the block's start, while the history table counts over all blocks,
                // hence the offset.
                const auto column = static_cast<std::size_t>(columns.first + k);
                shell::AppendFormat(
                    out, "%8.0f", static_cast<double>(history.value[static_cast<std::size_t>(row)][column]));
            }
        }
        out += "\n\n";
    }
    return out;
}

}  // namespace yal
