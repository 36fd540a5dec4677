/*
 * Sets the session up with this game's results record and resets it member by member, since
 * Session cannot be assigned; random returns to the session's own generator.
 */
#include "tev/session.h"

#include "tev/profile.h"

namespace tev {

Session::Session() : report(kResults) {}

void Session::Reset() {
    model = TevModelState{};
    graphDriver = 0;
    graphMode = 0;
    seriesColors = SERIES_COLORS;
    menuItem = 0;
    chosenOrders = {};
    viewedBlock = 1;
    commonScaleFlag = 0;
    historyChart.Reset();
    report = shell::ResultsReport(kResults);
    programDir.clear();
    random = &programRandom_;
}

}  // namespace tev
