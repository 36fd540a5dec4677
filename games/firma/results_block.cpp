/*
 * Turns the block in play into a plain-text table and appends it to the report file.
 * ResultsAppendBlock tests ResultsBlockWritable before it formats anything. ResultsFormatBlock
 * makes no such test itself, so a direct caller has to pass a block number within the tables.
 */
#include "firma/results_block.h"

#include <algorithm>

#include "firma/history_captions.h"
#include "results_report.h"
#include "shell/model/append_format.h"

namespace firma {

bool ResultsBlockWritable(const ManagerModelState& model) {
    return model.state.turnsInBlock > 0 && model.blockNumber >= 1 &&
           model.blockNumber <= shell::BLOCK_CAPACITY;
}

std::string ResultsFormatBlock(const ManagerModelState& model) {
    std::string out = "------------------------------------------------------------------\n";
    shell::AppendFormat(out, "\n                 Результаты игры в блоке  N: %d \n\n",
                        static_cast<int>(model.blockNumber));
    const int first = shell::BlockSlotsFirst(model.turnSlots, model.blockNumber);
    // Limits the last turn so that first + t never passes TURN_SLOTS - 1, the end of a history
    // row.
    const int turns = std::min<int>(model.state.turnsInBlock, TURN_SLOTS - 1 - first);
    // The bound is inclusive because turn 0, the start state, is printed too: 7 turns give the
    // groups 0 - 4 and 5 - 7.
    for (int start = 0; start <= turns; start += REPORT_GROUP_TURNS) {
        const int end = std::min(start + REPORT_GROUP_TURNS - 1, turns);
        out += "\n         номера партий:";
        for (int t = start; t <= end; ++t) shell::AppendFormat(out, "%8d", t);
        out += "\n";
        for (int row = 0; row < HISTORY_ROWS; ++row) {
            out += "\n";
            out += HISTORY_CAPTIONS[static_cast<std::size_t>(row)];
            for (int t = start; t <= end; ++t)
                shell::AppendFormat(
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
