// What the market-equilibrium game's model keeps for the whole program run.
#pragma once
#include "dorv/model/firm_history.h"
#include "dorv/model/firm_state.h"
#include "dorv/model/forecast_history.h"

namespace dorv {

struct DorvModelState {
    FirmState firm;
    FirmHistory firmHistory;
    ForecastState forecast;
};

}  // namespace dorv
