// The forecast mode seen from the firm mode and the exit: a visit from the firm mode, the last
// completed forecast block, the unsaved forecasts and their report.
#include "dorv/firm_screens.h"
#include "dorv/forecast_screens.h"
#include "dorv/screens.h"
#include "keys.h"

namespace dorv {

int16_t FirmVisitForecastMode(Session& s) {
    ForecastModeRun(s);
    if (s.forecastExitCode == FORECAST_NEW_START) return ui::KEY_F9;
    if (s.forecastExitCode == FORECAST_BACK_TO_FIRM) return ui::KEY_F6;
    return 0;
}

// The forecast block before the one in play; the no-history notice when there is none.
void FirmShowForecastHistory(Session& s) {
    const ForecastState& f = s.model.forecast;
    if (f.index == 0) {
        ShowNoHistory();
        return;
    }
    HistoryShowForecastTable(s, static_cast<int16_t>(f.block - 1));
}

bool ForecastBlockUnsaved(const Session& s) {
    const ForecastState& f = s.model.forecast;
    return f.inBlock[static_cast<std::size_t>(f.block)] > 0;
}

void ResultsAppendForecastBlock(Session& s) {
    ResultsAppendForecast(s);
}

}  // namespace dorv
