// The numbers of the windows and menus the market-equilibrium game defines at start-up.
#pragma once
#include <cstdint>

namespace dorv {

// Windows defined at start-up.
constexpr int16_t WIN_PLAN_BACK = 1;
constexpr int16_t WIN_FORECAST_PARAMETERS = 2;
constexpr int16_t WIN_FORECAST_RESULT = 3;
constexpr int16_t WIN_MESSAGE = 5;  // messages and the game's questions
constexpr int16_t WIN_HISTORY = 6;  // the history tables, the block number in the title's gap
constexpr int16_t WIN_FORECAST_FORMULAS = 7;
constexpr int16_t WIN_PLAN = 9;
constexpr int16_t WIN_GRAPH_COVER = 12;  // the text screen under the graph screens
constexpr int16_t WIN_PLAN_PREVIEW = 13;
constexpr int16_t WIN_MENU_FRAME = 14;    // behind the start and demand-model menus
constexpr int16_t WIN_GRAPH_NOTICE = 16;  // also the block chooser's
constexpr int16_t WIN_TURN_RESULTS = 18;
constexpr int16_t WIN_TURN_DEMAND = 19;
constexpr int16_t WIN_FORECAST_BACK = 20;
constexpr int16_t WIN_FORECAST_NOTICE = 21;
constexpr int16_t WIN_NO_HISTORY = 22;
constexpr int16_t WIN_RESULTS_NAME = 23;
constexpr int16_t WIN_RESULTS_INPUT = 24;
constexpr int16_t WIN_EXIT = 25;
constexpr int16_t WIN_MODEL_TITLE = 26;  // the demand model over the history tables

// Menus defined at start-up.
constexpr int16_t MENU_START = 0;
constexpr int16_t MENU_YES_NO = 3;   // the game's questions
constexpr int16_t MENU_EXIT = 4;     // the exit question
constexpr int16_t MENU_RESULTS = 6;  // the results-file dialogues
constexpr int16_t MENU_MODEL = 7;    // the demand model of the forecast mode

}  // namespace dorv
