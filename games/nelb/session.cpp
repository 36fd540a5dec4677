/*
 * Puts a session back to its program-start values member by member, since Session is not
 * assignable and cannot be replaced by a fresh one.
 */
#include "nelb/session.h"

#include "nelb/profile.h"

namespace nelb {

Session::Session() : report(kResults) {}

void Session::Reset() {
    GameInitState(model);
    history = CompetitionHistory{};
    graphDriver = 0;
    graphMode = 0;
    shownBlock = 1;
    shownBlockTable = {};
    chart.Reset();
    pieMode = 0;
    pieColumn = 0;
    pieTurn = 0;
    blockEndDone = 0;
    infoWanted = 0;
    lastKey = 0;
    report = shell::ResultsReport(kResults);
    programDir.clear();
    // Drops a generator set from outside; the state of programRandom_ itself is not rewound.
    random = &programRandom_;
}

}  // namespace nelb
