// Everything of the competition game that changes while the program runs: the model's state, the
// history and the screens' state. ProgramMain owns the one Session and hands it to the screens.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "chart.h"
#include "nelb/model/history.h"
#include "nelb/model/model_state.h"
#include "random.h"
#include "results_report.h"

namespace nelb {

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The program-start values.
    void Reset();

    // The five firms, the market and the player of the block in play.
    NelbModelState model;
    // The history of the run with its block table, historySlot, blockCount, turnsSinceBlockEnd.
    CompetitionHistory history;

    int graphDriver = 0;  // what initgraph detected: pc::CGA, pc::EGA or pc::VGA
    int graphMode = 0;

    int16_t shownBlock = 1;  // the block the history table shows
    // The block table as the history screens and the chart read it: the block in play ends after
    // its turns so far (HistoryBindChart fills it).
    std::array<int16_t, HISTORY_BLOCKS + 2> shownBlockTable{};
    tools::ChartState chart;   // the dynamics chart's binding, slots, ranges and next view
    int16_t pieMode = 0;       // PIE_DEMAND_OFFER or PIE_SHARES
    int16_t pieColumn = 0;     // the history column of the pie diagram's turn
    int16_t pieTurn = 0;       // its turn number within the block
    int16_t blockEndDone = 0;  // 1 after BlockEnd has asked, 0 again when a plan is accepted or F2 computes
    int16_t infoWanted = 0;    // 1: the competitors' results after each turn
    int16_t lastKey = 0;       // the last key the loop read

    shell::ResultsReport report;  // nelb.rez: its name and whether it has been chosen

    std::string programDir;  // the program's directory (DOS form, with its '\' or ':')

    // Where the model draws: the program's generator, or a test's.
    pc::RandomSource* random = &programRandom_;

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace nelb
