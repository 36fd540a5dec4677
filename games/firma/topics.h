// The manager game's help-topic keys, each as the help file names its topic (eight characters).
// The code selects them by these names; the shipped-help test checks that each lands on its topic.
#pragma once
#include <array>

namespace firma::topic {

// The decision form's rows.
constexpr const char* PRODUCTION_PLAN = " произ  ";
constexpr const char* INNOVATION = " ново   ";
constexpr const char* MARKETING = " марк   ";
constexpr const char* CAPITAL_INVESTMENT = " кап    ";
constexpr const char* PRICE = " цена   ";
constexpr const char* SALES_PLAN = " сбыт   ";
// History, the indicator picker and the graphs; the block chooser.
constexpr const char* HISTORY = " hlpf4  ";
constexpr const char* BLOCK_CHOOSER = " 11     ";
// Questions and dialogs.
constexpr const char* RESTART = " F9     ";
constexpr const char* SAVE_QUESTION = " soh    ";
constexpr const char* EXIT = " F10    ";
constexpr const char* CALCULATOR = " 34     ";
constexpr const char* RESULTS_ASK = " 31     ";
constexpr const char* RESULTS_ENTRY = " 32     ";
constexpr const char* RESULTS_OVERWRITE = " 33     ";
constexpr const char* RESULTS_CREATE = " 35     ";

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 16> ALL = {
    PRODUCTION_PLAN, INNOVATION,    MARKETING,         CAPITAL_INVESTMENT, PRICE, SALES_PLAN,
    HISTORY,         BLOCK_CHOOSER, RESTART,           SAVE_QUESTION,      EXIT,  CALCULATOR,
    RESULTS_ASK,     RESULTS_ENTRY, RESULTS_OVERWRITE, RESULTS_CREATE,
};

}  // namespace firma::topic
