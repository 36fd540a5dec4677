// The forecast mode's screens: the model menu, the parameter fields, one forecast and its notices,
// the switch question, the block's end, the forecast history and the forecast report.
#pragma once
#include <array>
#include <string>

#include "chart.h"
#include "dorv/model/forecast_history.h"
#include "dorv/session.h"
#include "results_report.h"

namespace dorv {

// The demand-model menu until a model is chosen.
void ChooseDemandModel(Session& s);
// The field of forecastField once: returns after one key was dealt with.
void ForecastEnterField(Session& s);
// "Переходим в режим управления?": true for ДА.
bool ConfirmSwitchToControl();
// One forecast from the entry in play: its notice, or its panel and its record in the history.
void ForecastComputeTurn(Session& s);
// The end of a forecast block with the save question (nothing to ask without a forecast).
void BlockEndForecast(Session& s);

// The captions of the forecast history's rows 0 .. 6.
extern const std::array<const char*, FORECAST_SHOWN_ROWS> FORECAST_CAPTIONS;
// The chart bound to the forecast history of chosenForecastBlock.
tools::ChartBinding ForecastHistoryBinding(const Session& s);

// The forecast history of the block given (the block in play, or the last completed one), or the
// no-history notice when that block has no forecast.
void HistoryShowForecastTable(Session& s, int16_t block);

// The forecast report's block of the forecast block in play.
std::string ResultsFormatForecastBlock(const Session& s);
// Appends it to the forecast report: Written only when the block is on disk.
shell::ResultsAppend ResultsAppendForecast(Session& s);

}  // namespace dorv
