// The enterprise game's help-topic keys, each as the help file names its topic (eight characters).
// The code selects them by these names; the shipped-help test checks that each lands on its topic.
#pragma once
#include <array>

namespace zemb::topic {

// Start-up and the construction menu's items.
constexpr const char* START = " inform ";
constexpr const char* CONFIG_FILES = " fki    ";
constexpr const char* COMPETITORS = " 1      ";
constexpr const char* MARKETS = " 2      ";
constexpr const char* MARKET_DATA = " 3      ";
constexpr const char* ENTERPRISE_DATA = " 4      ";
constexpr const char* BANK_ITEM = " 5      ";  // also the bar menus' topic before an item is current
constexpr const char* TO_PLAY = " per    ";
// The construction mode's screens.
constexpr const char* CHOOSER = " cfg    ";
constexpr const char* NEW_FILE = " new    ";
constexpr const char* NEW_FILE_NAME = " name   ";
constexpr const char* RENAME_QUESTION = " rino   ";
constexpr const char* RENAME = " rin    ";
constexpr const char* EDITOR_BAR = " 6      ";  // the market and enterprise bars
constexpr const char* DEMAND_SHARES = " 7      ";
constexpr const char* MONEY_SHARES = " 8      ";
constexpr const char* DYNAMICS_ITEM = " 9      ";
constexpr const char* DEMAND_DYNAMICS = " 10     ";
constexpr const char* ECONOMY = " 11     ";
constexpr const char* PRODUCTION_DATA = " 14     ";
constexpr const char* CREDIT_TERMS = " 15     ";
constexpr const char* TRANSPORT = " 16     ";
constexpr const char* BANK = " 17     ";
// The game menu's items and the plan screens.
constexpr const char* PLAN_ITEM = " 18     ";
constexpr const char* TURN_ITEM = " 19     ";
constexpr const char* STATISTICS_ITEM = " 20     ";
constexpr const char* CONSTRUCTION_ITEM = " 21     ";
constexpr const char* PLAN_BAR = " 22     ";
constexpr const char* PRODUCTION_PLAN = " 23     ";
constexpr const char* FINANCE_PLAN = " 24     ";
constexpr const char* MARKETING_PLAN = " 25     ";
constexpr const char* PLAN_PREVIEW = " plan   ";
// The information menu and its screens.
constexpr const char* INFO_MENU = " 26     ";
constexpr const char* MARKET_STATISTICS = " 28     ";
constexpr const char* FINANCES = " 29     ";
constexpr const char* OPERATIONS = " 30     ";
constexpr const char* MARKET_OR_GOOD = " F4TR   ";
constexpr const char* MARKET_OR_GOOD_HISTORY = " F4RIN  ";  // the key holds eight characters
constexpr const char* GOOD_GRAPH = " F6T    ";
constexpr const char* MARKET_GRAPH = " F6R    ";
constexpr const char* PIE = " F8     ";
// History, graphs, the block chooser.
constexpr const char* HISTORY = " F4     ";
constexpr const char* GRAPHS = " F6     ";
constexpr const char* COMMON_GRAPHS = " F7     ";
constexpr const char* BLOCK_CHOOSER = " blok   ";
// Questions and dialogs.
constexpr const char* RESTART = " F9     ";
constexpr const char* SAVE_QUESTION = " soh    ";
constexpr const char* EXIT = " F10    ";
constexpr const char* PASSWORD = " parol  ";
constexpr const char* RESULTS_ASK = " 31     ";
constexpr const char* RESULTS_ENTRY = " 32     ";
constexpr const char* RESULTS_OVERWRITE = " 33     ";
constexpr const char* RESULTS_CREATE = " 34     ";
constexpr const char* CALCULATOR = " CALC   ";
constexpr const char* CALCULATOR_EXIT =
    "F10";  // the calculator's topic when it closes inside the exit question

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 55> ALL = {
    START,
    CONFIG_FILES,
    COMPETITORS,
    MARKETS,
    MARKET_DATA,
    ENTERPRISE_DATA,
    BANK_ITEM,
    TO_PLAY,
    CHOOSER,
    NEW_FILE,
    NEW_FILE_NAME,
    RENAME_QUESTION,
    RENAME,
    EDITOR_BAR,
    DEMAND_SHARES,
    MONEY_SHARES,
    DYNAMICS_ITEM,
    DEMAND_DYNAMICS,
    ECONOMY,
    PRODUCTION_DATA,
    CREDIT_TERMS,
    TRANSPORT,
    BANK,
    PLAN_ITEM,
    TURN_ITEM,
    STATISTICS_ITEM,
    CONSTRUCTION_ITEM,
    PLAN_BAR,
    PRODUCTION_PLAN,
    FINANCE_PLAN,
    MARKETING_PLAN,
    PLAN_PREVIEW,
    INFO_MENU,
    MARKET_STATISTICS,
    FINANCES,
    OPERATIONS,
    MARKET_OR_GOOD,
    MARKET_OR_GOOD_HISTORY,
    GOOD_GRAPH,
    MARKET_GRAPH,
    PIE,
    HISTORY,
    GRAPHS,
    COMMON_GRAPHS,
    BLOCK_CHOOSER,
    RESTART,
    SAVE_QUESTION,
    EXIT,
    PASSWORD,
    RESULTS_ASK,
    RESULTS_ENTRY,
    RESULTS_OVERWRITE,
    RESULTS_CREATE,
    CALCULATOR,
    CALCULATOR_EXIT,
};

}  // namespace zemb::topic
