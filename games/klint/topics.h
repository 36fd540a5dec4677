// The demand game's help-topic keys, each once. F1 shows the first topic whose name begins with the
// key, so the help file puts "1" before "11" to "17" and "3" before "34". The shipped-help test
// checks that each key lands on its own topic.
#pragma once
#include <array>

#include "results_families.h"

namespace klint::topic {

constexpr const char* MARKET_CHOICE = "1";
constexpr const char* GRAPH_PICKER = "11";
constexpr const char* RESTART = "13";
constexpr const char* MAIN_RESEARCH = "15";  // the main menu's items
constexpr const char* MAIN_PLAN = "16";
constexpr const char* PLAN_CELL = "17";
constexpr const char* PARAMETER_CHOICE = "2";
constexpr const char* RESEARCH_VALUE = "3";
constexpr const char* CALCULATOR = "34";
constexpr const char* CONTINUE = "4";
constexpr const char* SAVE = "8";     // the save question of both modes
constexpr const char* HISTORY = "9";  // the history tables of both modes
constexpr const char* COST_VALUE = "sebest";
constexpr const char* EXIT = "F10";
// The results report dialogs (the shell's record names them).
constexpr const char* RESULTS_ASK = shell::RESULTS_TOPIC_ASK;
constexpr const char* RESULTS_OVERWRITE = shell::RESULTS_TOPIC_OVERWRITE;
constexpr const char* RESULTS_NAME = shell::RESULTS_TOPIC_ENTRY;
constexpr const char* RESULTS_CREATE = shell::RESULTS_TOPIC_CREATE;

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 18> ALL = {
    MARKET_CHOICE,    GRAPH_PICKER,   RESTART,     MAIN_RESEARCH,     MAIN_PLAN,    PLAN_CELL,
    PARAMETER_CHOICE, RESEARCH_VALUE, CALCULATOR,  CONTINUE,          SAVE,         HISTORY,
    COST_VALUE,       EXIT,           RESULTS_ASK, RESULTS_OVERWRITE, RESULTS_NAME, RESULTS_CREATE,
};

}  // namespace klint::topic
