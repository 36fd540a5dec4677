/*
 * Builds the text section of the current research block and appends it to the research report.
 * ResultsFormatBlock reads the run for the turn count, market and parameter, and the history for
 * the figures, finding each turn's column through SlotOf. ResultsAppendBlock joins this to the
 * session's report and turns the outcome into a bool. The numbers used as table indices are
 * clamped first, and neither the run nor the history is changed.
 */
#include "klint/research_report.h"

#include <algorithm>

#include "klint/research_texts.h"
#include "results_report.h"
#include "shell/model/append_format.h"

namespace klint {
namespace {

// The slot of the block's turn j from 1: block 1 from slot 1, a later block after its empty slot.
int SlotOf(const ResearchHistory& history, int block, int j) {
    // With a start of 0, turn 1 of block 1 is in slot 1; with a start of 6, turn 1 of a later
    // block is in slot 8.
    const int start = history.blockStartTable[static_cast<std::size_t>(block)];
    return block == 1 ? start + j : start + 1 + j;
}

constexpr const char* SEGMENT_HEADINGS[] = {
    "\n ЦЕНЫ ПРОДАЖИ ТОВАРА",
    "\n ЗАТРАТЫ НА МАРКЕТИНГ",
    "\n ЗАТРАТЫ НА ТЕХНОЛОГИЮ И КАЧЕСТВО ТОВАРА",
};

}  // namespace

std::string ResultsFormatBlock(const ResearchRun& run, const ResearchHistory& history) {
    // The block number indexes the start table and the segmentation below, so it is brought into
    // range before either is read.
    const int block = std::clamp<int>(history.currentBlock, 1, RESEARCH_LAST_BLOCK);
    const int k = std::clamp<int>(run.k, 0, RESEARCH_MAX_TURNS);
    std::string out = "------------------------------------------------------------------\n";
    shell::AppendFormat(out, "\n                Результаты игры в блоке  N: %d \n\n", block);
    shell::AppendFormat(out, "\n                 Результаты игры за %d партий\n\n", k);
    shell::AppendFormat(out, "\n ИССЛЕДОВАЛИ РЫНОК : %s", MarketLetter(run.market));
    shell::AppendFormat(out, "\n ИССЛЕДОВАЛИ ПАРАМЕТР : %s\n", ParameterName(run.parameter));
    for (int first = 1; first <= k; first += REPORT_GROUP_TURNS) {
        // The last group may be short: 7 turns give columns 1 to 5 and then 6 to 7. With k at 0
        // the loop does not run and no table is written.
        const int last = std::min(first + REPORT_GROUP_TURNS - 1, k);
        out += "\n         номера партий:   ";
        for (int j = first; j <= last; ++j) shell::AppendFormat(out, "%9d", j);
        out += "\n";
        for (int row = 0; row < RESEARCH_HISTORY_ROWS; ++row) {
            shell::AppendFormat(out, "\n %27s", RESEARCH_CAPTIONS[static_cast<std::size_t>(row)]);
            for (int j = first; j <= last; ++j) {
                const int slot = std::clamp(SlotOf(history, block, j), 0, RESEARCH_HISTORY_SLOTS - 1);
                shell::AppendFormat(out, "%9.1f", static_cast<double>(ResearchHistoryAt(history, row, slot)));
            }
        }
        out += "\n\n";
    }
    if (ResearchHasSegmentation(history, block)) {
        const SegmentValues& v = history.segmentation[static_cast<std::size_t>(block)];
        out += "\n  << СЕГМЕНТАЦИЯ СПРОСА >>";
        // Parameter 1 takes the first heading; the clamp keeps the index inside the three
        // headings.
        out += SEGMENT_HEADINGS[std::clamp<int>(run.parameter, RESEARCH_PRICE, RESEARCH_TECHNOLOGY) - 1];
        shell::AppendFormat(out, "\n   низкие     :  %7.1f", static_cast<double>(v[0]));
        shell::AppendFormat(out, "\n   средние    :  %7.1f", static_cast<double>(v[1]));
        shell::AppendFormat(out, "\n   высокие    :  %7.1f", static_cast<double>(v[2]));
        out += "\n\n";
    }
    return out;
}

bool ResultsAppendBlock(Session& s) {
    // Returning here keeps an empty block from reaching ResultsAppendText. The caller gets the
    // same false as for an append that was not written.
    if (s.model.research.k == 0) return false;
    return shell::ResultsAppendText(s.researchReport,
                                    ResultsFormatBlock(s.model.research, s.model.researchHistory)) ==
           shell::ResultsAppend::Written;
}

}  // namespace klint
