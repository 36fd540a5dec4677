// The market-equilibrium game's help-topic keys, each once. F1 shows the first topic whose name
// begins with the key, so the help file puts "2" before "25" to "28" and "3" before "31" to "35".
// The shipped-help test checks that each key lands on its own topic.
#pragma once
#include <array>

#include "results_families.h"

namespace dorv::topic {

// The forecast mode's parameter fields: A1, A2, B1, Sb.
constexpr const char* FORECAST_A1 = "2";
constexpr const char* FORECAST_A2 = "3";
constexpr const char* FORECAST_B1 = "4";
constexpr const char* FORECAST_SB = "5";
// The firm mode: the plan fields, the key loop between turns, the block's end, the histories.
constexpr const char* PLAN_PRICE = "8";
constexpr const char* PLAN_OUTPUT = "9";
constexpr const char* FIRM_TURN = "11";
constexpr const char* FIRM_BLOCK_END = "12";
constexpr const char* FIRM_HISTORY = "13";
constexpr const char* GRAPH_DYNAMICS = "15";  // the picker and the one-window graph
constexpr const char* RESTART = "16";
constexpr const char* BANKRUPTCY = "17";
// The start menu's items.
constexpr const char* START_FORECAST = "25";
constexpr const char* START_FIRM = "26";
// The forecast mode: the switch to the firm mode, its block's end, the demand-model menu's items.
constexpr const char* TO_FIRM_MODE = "27";
constexpr const char* FORECAST_BLOCK_END = "28";
constexpr const char* MODEL_LINEAR = "31";
constexpr const char* MODEL_NONLINEAR = "32";
constexpr const char* CALCULATOR = "34";
constexpr const char* GRAPH_BLOCK = "35";  // the picker and the block graph
constexpr const char* EXIT = "F10";
// The results report dialogs (dorv's record in the shell names them).
constexpr const char* RESULTS_ASK = shell::RESULTS_TOPIC_ASK;              // "rezask"
constexpr const char* RESULTS_OVERWRITE = shell::RESULTS_TOPIC_OVERWRITE;  // "rezover"
constexpr const char* RESULTS_NAME = shell::RESULTS_TOPIC_ENTRY;           // "rezname"
constexpr const char* RESULTS_CREATE = shell::RESULTS_TOPIC_CREATE;        // "rezmake"

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 25> ALL = {
    FORECAST_A1,    FORECAST_A2,    FORECAST_B1,  FORECAST_SB,        PLAN_PRICE,        PLAN_OUTPUT,
    FIRM_TURN,      FIRM_BLOCK_END, FIRM_HISTORY, GRAPH_DYNAMICS,     RESTART,           BANKRUPTCY,
    START_FORECAST, START_FIRM,     TO_FIRM_MODE, FORECAST_BLOCK_END, MODEL_LINEAR,      MODEL_NONLINEAR,
    CALCULATOR,     GRAPH_BLOCK,    EXIT,         RESULTS_ASK,        RESULTS_OVERWRITE, RESULTS_NAME,
    RESULTS_CREATE,
};

}  // namespace dorv::topic
