// The numbers of the windows and menus the competition game defines at start-up, and their colours.
#pragma once
#include <cstdint>

namespace nelb {

// Windows.
constexpr int16_t WIN_PLAYER_RESULTS = 1;  // the player's results of the turn and of the one before
constexpr int16_t WIN_RIVAL_RESULTS = 2;   // the competitors' results
constexpr int16_t WIN_PLAN_BACK = 3;       // behind the plan entry
constexpr int16_t WIN_MESSAGE = 4;         // the game's questions and messages
constexpr int16_t WIN_HISTORY = 6;         // the history table
constexpr int16_t WIN_INFO_QUESTION = 7;
constexpr int16_t WIN_PLAN_NOTE = 8;
constexpr int16_t WIN_PRICE = 9;
constexpr int16_t WIN_QUANTITY = 10;
constexpr int16_t WIN_INFO_BACK = 11;
constexpr int16_t WIN_GRAPH_COVER = 12;  // keeps the text screen under a graph
constexpr int16_t WIN_FORECAST = 13;
constexpr int16_t WIN_CHANGE_QUESTION = 14;
constexpr int16_t WIN_CHANGE_BACK = 15;
constexpr int16_t WIN_GRAPH_NOTICE = 16;  // also the block chooser's
constexpr int16_t WIN_MARKET = 17;        // the market's demand and offer of the turn
constexpr int16_t WIN_RESULTS_NAME = 18;
constexpr int16_t WIN_RESULTS_INPUT = 19;
constexpr int16_t WIN_EXIT = 20;

// Menus.
constexpr int16_t MENU_INFO = 0;         // ДА, НЕТ: the competitor information
constexpr int16_t MENU_CHANGE_PLAN = 2;  // НЕТ, ДА: "Будете менять план ?"
constexpr int16_t MENU_YES_NO = 3;       // the restart, save and bankruptcy questions
constexpr int16_t MENU_EXIT = 4;
constexpr int16_t MENU_RESULTS_NAME = 5;

// Colours.
constexpr uint8_t DESKTOP_ATTR = 0x71;
constexpr uint8_t ATTR_PLAYER_VALUES = 0x56;   // colour 6 on 5
constexpr uint8_t ATTR_FIGURE = 0x16;          // colour 6 on 1: the market's and the forecast's figures
constexpr uint8_t ATTR_RIVALS_TITLE = 0x74;    // colour 4 on 7
constexpr uint8_t ATTR_RIVALS_HEADING = 0x71;  // colour 1 on 7

}  // namespace nelb
