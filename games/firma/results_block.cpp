#include "firma/results_block.h"

#include <algorithm>
#include <cstdio>

#include "firma/history_captions.h"
#include "results_report.h"

namespace firma {
namespace {

template <typename... Args>
void Append(std::string& out, const char* format, Args... args) {
    char text[96];
    const int n = std::snprintf(text, sizeof text, format, args...);
    if (n > 0) out.append(text, std::min(static_cast<std::size_t>(n), sizeof text - 1));
}

}  // namespace

bool ResultsBlockWritable(const ManagerModelState& model) {
    return model.state.turnsInBlock > 0 && model.blockNumber >= 1 &&
           model.blockNumber <= shell::BLOCK_CAPACITY;
}

std::string ResultsFormatBlock(const ManagerModelState& model) {
    std::string out = "------------------------------------------------------------------\n";
    Append(out, "\n                 Результаты игры в блоке  N: %d \n\n",
           static_cast<int>(model.blockNumber));
    const int first = shell::BlockSlotsFirst(model.turnSlots, model.blockNumber);
    const int turns = std::min<int>(model.state.turnsInBlock, TURN_SLOTS - 1 - first);
    for (int start = 0; start <= turns; start += REPORT_GROUP_TURNS) {
        const int end = std::min(start + REPORT_GROUP_TURNS - 1, turns);
        out += "\n         номера партий:";
        for (int t = start; t <= end; ++t) Append(out, "%8d", t);
        out += "\n";
        for (int row = 0; row < HISTORY_ROWS; ++row) {
            out += "\n";
            out += HISTORY_CAPTIONS[static_cast<std::size_t>(row)];
            for (int t = start; t <= end; ++t)
                Append(
                    out, "%8.0f",
                    static_cast<double>(
                        model.history[static_cast<std::size_t>(row)][static_cast<std::size_t>(first + t)]));
        }
        out += "\n\n";
    }
    return out;
}

bool ResultsAppendBlock(Session& session) {
    if (!ResultsBlockWritable(session.model)) return false;
    return shell::ResultsAppendText(session.report, ResultsFormatBlock(session.model)) ==
           shell::ResultsAppend::Written;
}

}  // namespace firma
