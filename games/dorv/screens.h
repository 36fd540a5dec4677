// The two modes the start menu leads to and their reports. The modes are built by later steps:
// until then they stand in screens_pending.cpp and return at once.
#pragma once
#include "dorv/session.h"

namespace dorv {

// "УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ": returns to the start menu when its block has ended.
void FirmModeRun(Session& s);
// "ПРОГНОЗ  ДОРВАЛЯ": returns to the start menu, with forecastExitCode FORECAST_TO_FIRM when the
// player switched to the firm mode.
void ForecastModeRun(Session& s);

// Whether the forecast block in play holds a forecast not saved yet.
bool ForecastBlockUnsaved(const Session& s);
// Appends the firm block in play to the results report, the forecast block to the forecast report.
void ResultsAppendBlock(Session& s);
void ResultsAppendForecastBlock(Session& s);

}  // namespace dorv
