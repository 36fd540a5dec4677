/*
 * Puts a session back to its program-start values one field at a time and picks its random source.
 */
#include "qem/session.h"

#include "qem/profile.h"

namespace qem {

Session::Session() : report(kResults) {}

void Session::Reset() {
    model = AccountingModelState{};
    automaticMode = 0;
    blockRestartRequested = 0;
    menuItem = 0;
    automaticDelay = SPEED_DELAY_START;
    planChoiceText = {};
    graphDriver = 0;
    graphMode = 0;
    seriesColors = SERIES_COLORS;
    report = shell::ResultsReport(kResults);
    programDir.clear();
    // Drops a test's source, so a test sets it after Reset.
    random = nullptr;
}

pc::RandomSource& Session::Random() {
    return random != nullptr ? *random : programRandom_;
}

}  // namespace qem
