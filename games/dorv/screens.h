// The two modes the start menu leads to and their reports.
#pragma once
#include <cstdint>

#include "dorv/session.h"
#include "results_report.h"

namespace dorv {

// "УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ": returns to the start menu when its block has ended; ends the program
// when the player gives up after bankruptcy.
void FirmModeRun(Session& s);
// "ПРОГНОЗ  ДОРВАЛЯ": returns with forecastExitCode FORECAST_NEW_START after F9, and after F7
// FORECAST_TO_FIRM in a visit from the start menu, FORECAST_BACK_TO_FIRM in one from the firm mode.
void ForecastModeRun(Session& s);

// F7 in the firm mode's key loop: a visit of the forecast mode. Gives the key the firm mode goes on
// with as the visit ended (F9 or F6), or 0 to wait for the next key.
int16_t FirmVisitForecastMode(Session& s);
// Ctrl-F4 in the firm mode: the last completed forecast block, or the no-history notice.
void FirmShowForecastHistory(Session& s);

// Whether the forecast block in play holds a forecast not saved yet.
bool ForecastBlockUnsaved(const Session& s);
// Appends the firm block in play to the results report: Written only when the block is on disk.
shell::ResultsAppend ResultsAppendBlock(Session& s);
// Appends the forecast block in play to the forecast report.
void ResultsAppendForecastBlock(Session& s);

}  // namespace dorv
