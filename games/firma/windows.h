// The manager game's windows and menus: their numbers, colours, and their definition at start-up.
#pragma once
#include <cstdint>

namespace firma {

// Windows.
constexpr int16_t WIN_REPORT = 0;             // the operative report
constexpr int16_t WIN_HISTORY = 1;            // the history table, the block number in its title's gap
constexpr int16_t WIN_MESSAGE = 3;            // messages and questions (also the results dialogs' box)
constexpr int16_t WIN_FRAMEWORK_MESSAGE = 4;  // the framework's own messages (missing viewer files)
constexpr int16_t WIN_FORM = 5;               // the decision form
constexpr int16_t WIN_GRAPH = 6;              // over the text screen while a graph is shown
constexpr int16_t WIN_TURN_HEADING = 8;       // " начало игры " or the turn number
constexpr int16_t WIN_DEMAND = 9;             // the markets' demand
constexpr int16_t WIN_RESULTS_NAME = 18;
constexpr int16_t WIN_RESULTS_INPUT = 19;

// Horizontal menus.
constexpr int16_t MENU_YES_NO = 2;
constexpr int16_t MENU_NO_YES = 3;  // the exit question
constexpr int16_t MENU_RESULTS_NAME = 20;

// Colours.
constexpr uint8_t ATTR_PANEL = 0x71;       // blue on light grey: the three windows of the main screen
constexpr uint8_t ATTR_VALUE = 0x70;       // black on light grey: values and changes
constexpr uint8_t ATTR_TITLE = 116;        // the windows' titles
constexpr uint8_t ATTR_HEADING = 112;      // the column headings
constexpr uint8_t ATTR_LABEL = 0x31;       // blue on cyan: the form's labels, the turn heading
constexpr uint8_t ATTR_PLAN_HEADING = 52;  // "  ПЛАН  " over the form's values
constexpr uint8_t ATTR_ROW_MARK = 0x74;    // the mark beside the row being edited
constexpr uint8_t ATTR_HISTORY = 0x1E;     // yellow on blue: the history table

// Every window and menu of the game, the results dialogs' included.
void GameDefineWindows();
void GameDefineMenus();

}  // namespace firma
