// The numbers of the windows and menus the accounting game defines at start-up.
#pragma once
#include <cstdint>

namespace qem {

// Windows.
constexpr int16_t WIN_OPERATIVE = 0;      // "ОПЕРАТИВНАЯ ИНФОРМАЦИЯ ( факт )"
constexpr int16_t WIN_BALANCE = 1;        // the balance sheet
constexpr int16_t WIN_WORK = 2;           // journal, T-accounts, turnover sheet (each screen redefines it)
constexpr int16_t WIN_GRAPH_MESSAGE = 3;  // also the block chooser's
constexpr int16_t WIN_MESSAGE = 7;        // the game's message box, also the results dialogs'
constexpr int16_t WIN_HISTORY = 10;       // the history tables, the block number in the title's gap
constexpr int16_t WIN_GRAPH_COVER = 12;   // over the text screen while a graph is shown
constexpr int16_t WIN_MENU_FRAME = 14;    // behind the main menu
constexpr int16_t WIN_POSTING_REMINDER = 15;
constexpr int16_t WIN_PLAN = 16;
constexpr int16_t WIN_PLAN_HEADING = 17;
constexpr int16_t WIN_RESULTS_NAME = 18;
constexpr int16_t WIN_RESULTS_INPUT = 19;
constexpr int16_t WIN_TAX_RATES = 20;
constexpr int16_t WIN_QUESTION = 21;  // the restart and save questions, the automatic-mode notice
constexpr int16_t WIN_YES_NO = 22;    // the two-line questions
constexpr int16_t WIN_SPEED = 23;
constexpr int16_t WIN_EXIT = 25;

// The plan menu: its corner, its attribute, and the column of the choice texts beside its items.
constexpr int16_t PLAN_MENU_X = 7, PLAN_MENU_Y = 14;
constexpr uint8_t PLAN_MENU_ATTR = 0x1E;
constexpr int16_t PLAN_CHOICE_COL = 46;

// Menus.
constexpr int16_t MENU_MAIN = 1;
constexpr int16_t MENU_PLAN = 2;
constexpr int16_t MENU_CHOICE_VOLUME = 3;
constexpr int16_t MENU_CHOICE_INVESTMENT = 4;
constexpr int16_t MENU_CHOICE_PRICE = 5;
constexpr int16_t MENU_ROLES = 6;
constexpr int16_t MENU_YES_NO = 7;  // ДА/НЕТ of the game's questions
constexpr int16_t MENU_RESULTS_NAME = 8;
constexpr int16_t MENU_EXIT = 10;  // the exit question's, also the results dialogs' create question
constexpr int16_t MENU_RESULTS_SPARE_1 = 12;
constexpr int16_t MENU_RESULTS_SPARE_2 = 13;

}  // namespace qem
