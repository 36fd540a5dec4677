// The screens of screens.h that are not built yet: each returns at once and changes nothing. A
// screen that is built moves out of this file into its own.
#include "dorv/screens.h"

namespace dorv {

void FirmModeRun(Session&) {}

void ForecastModeRun(Session& s) {
    s.forecastExitCode = 0;
}

bool ForecastBlockUnsaved(const Session&) {
    return false;
}

void ResultsAppendBlock(Session&) {}
void ResultsAppendForecastBlock(Session&) {}

}  // namespace dorv
