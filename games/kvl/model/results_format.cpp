/*
 * Builds the text of one block as a heading followed by groups of history columns, each group
 * repeating all the row captions. The columns are found through BlockEndTable, which marks where
 * the previous block stopped.
 */
#include "kvl/model/results_format.h"

#include <algorithm>

#include "shell/model/append_format.h"

namespace kvl {
namespace {

// As wide as the %13.1f of a number, which keeps the columns aligned.
constexpr const char* NEGATIVE = "            -";

}  // namespace

std::string ResultsFormatBlock(const InvestmentHistory& h, const std::string& configPath, int16_t block,
                               int16_t turn) {
    std::string out(REPORT_DASHES, '-');
    out += "\n";
    out += " файл конфигурации: ";
    out += configPath;
    shell::AppendFormat(out, "\n           Результаты игры в блоке N: %d \n\n", static_cast<int>(block));
    // An unusable block number yields the heading alone; the lookup at block - 1 below relies on
    // this check.
    if (block < 1 || block >= BLOCK_TABLE_SIZE) return out;
    const int first = h.BlockEndTable[block - 1] + 1;
    // The opening state adds one column: turn 5 gives six, printed as groups of four and two. The
    // upper bound stops at the table's last column.
    const int columns = std::clamp(turn + 1, 0, HISTORY_COLUMNS - std::max(first, 0));
    for (int start = 0; start < columns; start += REPORT_GROUP_COLUMNS) {
        const int end = std::min(start + REPORT_GROUP_COLUMNS, columns);
        out += "\n      N партии :  ";
        for (int c = start; c < end; ++c) shell::AppendFormat(out, "%13d", c + 1);
        out += "\n";
        for (int row = 0; row < HISTORY_ROWS; ++row) {
            shell::AppendFormat(out, "\n%-20s", HistoryRowName(h, row));
            for (int c = start; c < end; ++c) {
                const float v = h.HistoryTable[row][first + c];
                if (v < 0) {
                    out += NEGATIVE;
                } else {
                    shell::AppendFormat(out, "%13.1f", static_cast<double>(v));
                }
            }
        }
        out += "\n\n";
    }
    return out;
}

}  // namespace kvl
