// The numbers of the windows and menus the demand game defines at start-up.
#pragma once
#include <cstdint>

namespace klint {

// Windows defined at start-up.
constexpr int16_t WIN_FRAMEWORK = 0;        // the framework's refusals
constexpr int16_t WIN_PLAN = 1;             // the sales-plan screen
constexpr int16_t WIN_VALUE_ENTRY = 2;      // a research value's prompt
constexpr int16_t WIN_RESEARCH_RESULT = 3;  // the research results and the segmentation
constexpr int16_t WIN_CONTINUE = 4;         // whether to continue the research
constexpr int16_t WIN_QUESTION = 5;         // the save and restart questions, report write errors
constexpr int16_t WIN_HISTORY = 6;          // the history tables, the block number in the title's gap
constexpr int16_t WIN_MARKET = 7;           // the market chosen
constexpr int16_t WIN_HISTORY_HEADER = 8;   // market and parameter over the history
constexpr int16_t WIN_PARAMETER = 9;        // the parameter chosen
constexpr int16_t WIN_UNUSED_10 = 10;
constexpr int16_t WIN_PLAN_RESULTS = 11;
constexpr int16_t WIN_PLAN_CELLS = 15;   // the plan's nine cells, defined at each entry into the mode
constexpr int16_t WIN_GRAPH_COVER = 12;  // the text screen under a graph
constexpr int16_t WIN_PLAN_MESSAGE = 13;
constexpr int16_t WIN_MENU_BACK = 14;      // behind the main menu
constexpr int16_t WIN_NOTICE = 16;         // graph and block messages, the capacity messages
constexpr int16_t WIN_SEGMENTATION = 17;   // the segmentation box of the history
constexpr int16_t WIN_RESULTS_NAME = 18;   // the research report's name dialog
constexpr int16_t WIN_RESULTS_INPUT = 19;  // both reports' name entry
constexpr int16_t WIN_PLAN_NAME = 20;      // the plan report's name dialog
constexpr int16_t WIN_EXIT = 21;           // the exit question
constexpr int16_t WIN_UNUSED_30 = 30;
constexpr int16_t WIN_COST_VALUE = 44;  // the cost value's entry

// Menus defined at start-up.
constexpr int16_t MENU_MARKET = 0;
constexpr int16_t MENU_PARAMETER = 1;
constexpr int16_t MENU_CONTINUE = 2;  // whether to continue the research
constexpr int16_t MENU_QUESTION = 3;  // the save questions and the restart question
constexpr int16_t MENU_MAIN = 4;
constexpr int16_t MENU_RESULTS = 5;  // the report name dialogs
constexpr int16_t MENU_EXIT = 6;     // the exit question

}  // namespace klint
