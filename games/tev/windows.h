// The numbers of the windows and menus the auction game defines at start-up.
#pragma once
#include <cstdint>

namespace tev {

// Windows.
constexpr int16_t WIN_ORDER_CHOICE = 1;  // the grid of order cards, the whole screen
constexpr int16_t WIN_OFFER_DAY = 2;     // the trading-day header of the parcel offer
constexpr int16_t WIN_TRADING_DAY = 3;
constexpr int16_t WIN_PART_PARCEL = 4;
constexpr int16_t WIN_AUCTION_MESSAGE = 5;
constexpr int16_t WIN_DAY_REPORT = 6;
constexpr int16_t WIN_TAKE_PART = 7;
constexpr int16_t WIN_KIND_MENU = 8;
constexpr int16_t WIN_GRAPH_BACKDROP = 9;
constexpr int16_t WIN_HISTORY = 10;
constexpr int16_t WIN_DECISION = 11;
constexpr int16_t WIN_OWN_FUNDS = 13;
constexpr int16_t WIN_ORDER_NOTICE = 14;  // parcels over, term run out
constexpr int16_t WIN_PARCEL_OFFER = 15;
constexpr int16_t WIN_COMPETITORS = 16;
constexpr int16_t WIN_SELLER_NAMES = 17;
constexpr int16_t WIN_RESULTS_NAME = 18;
constexpr int16_t WIN_RESULTS_INPUT = 19;
constexpr int16_t WIN_NONE_CHOSEN = 20;
constexpr int16_t WIN_QUESTION = 21;  // restart, save and report questions and messages
constexpr int16_t WIN_BLOCK_CHOOSER = 23;
constexpr int16_t WIN_EXIT = 25;
constexpr int16_t WIN_TURN_BOX = 26;
constexpr int16_t WIN_PLAYER_ORDERS = 27;
constexpr int16_t WIN_PRICE_STEP = 28;

// Window 10's title; the block number goes into its gap.
constexpr const char* HISTORY_TITLE = " Результаты работы за пpедыдущие партии (блок N:   ) ";

// Menus.
constexpr int16_t MENU_KIND = 1;  // Американский, Голландский
constexpr int16_t MENU_PART_PARCEL = 2;
constexpr int16_t MENU_TAKE_PART = 3;
constexpr int16_t MENU_DECISION_AMERICAN = 4;
constexpr int16_t MENU_OWN_FUNDS = 5;
constexpr int16_t MENU_DECISION_DUTCH = 6;
constexpr int16_t MENU_QUESTION = 7;  // restart and save questions
constexpr int16_t MENU_RESULTS = 8;   // results-file questions
constexpr int16_t MENU_EXIT = 10;
constexpr int16_t MENU_RESULTS_RETRY = 12;  // defined, never run
constexpr int16_t MENU_RESULTS_CANCEL = 13;

}  // namespace tev
