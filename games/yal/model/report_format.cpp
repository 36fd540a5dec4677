#include "yal/model/report_format.h"

#include <algorithm>
#include <cstdio>

namespace yal {
namespace {

template <typename... Args>
void Append(std::string& out, const char* format, Args... args) {
    char text[64];  // "%8.0f" of the largest float takes 39 characters
    const int n = std::snprintf(text, sizeof text, format, args...);
    if (n > 0) out.append(text, std::min(static_cast<std::size_t>(n), sizeof text - 1));
}

}  // namespace

std::string ResultsFormatBlock(const SecuritiesHistory& history, const TurnState& state) {
    if (state.turn == 0) return {};
    const HistoryColumns columns = HistoryBlockColumns(state, state.blockCount);
    std::string out(66, '-');
    out += "\n";
    Append(out, "\n           Результаты игры в блоке N: %d \n\n", static_cast<int>(state.blockCount));
    for (int start = 0; start < columns.count; start += REPORT_GROUP_COLUMNS) {
        const int end = std::min(start + REPORT_GROUP_COLUMNS, columns.count);
        out += "\n          N  партии        :";
        for (int k = start; k < end; ++k) Append(out, "%8d", k + 1);
        out += "\n";
        for (int row = 0; row < HISTORY_ROWS; ++row) {
            out += "\n";
            out += HISTORY_TABLE_CAPTIONS[static_cast<std::size_t>(row)];
            for (int k = start; k < end; ++k) {
                const auto column = static_cast<std::size_t>(columns.first + k);
                Append(out, "%8.0f",
                       static_cast<double>(history.value[static_cast<std::size_t>(row)][column]));
            }
        }
        out += "\n\n";
    }
    return out;
}

}  // namespace yal
