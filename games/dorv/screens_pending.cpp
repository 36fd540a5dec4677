// The screens of screens.h that are not built yet: each returns at once and changes nothing. A
// screen that is built moves out of this file into its own.
#include "dorv/firm_screens.h"
#include "dorv/screens.h"

namespace dorv {

void ForecastModeRun(Session& s) {
    s.forecastExitCode = 0;
}

int16_t FirmVisitForecastMode(Session&) {
    return 0;
}

// No forecast block is recorded while the forecast mode is not there.
void FirmShowForecastHistory(Session&) {
    ShowNoHistory();
}

bool ForecastBlockUnsaved(const Session&) {
    return false;
}

void ResultsAppendForecastBlock(Session&) {}

}  // namespace dorv
