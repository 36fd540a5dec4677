// The accounting game's help-topic keys, each once. F1 shows the first topic whose name begins with
// the key, so the help file puts "1" before "13" to "19", "2" before "20" to "29" and "3" before
// "30" to "34". The shipped-help test checks that each key lands on its own topic.
#pragma once
#include <array>

#include "results_families.h"

namespace qem::topic {

// The main menu's items.
constexpr const char* MAIN_OPERATIONS = "0";
constexpr const char* MAIN_ACCOUNTING = "1";
// The history tables and the indicator picker.
constexpr const char* HISTORY_MONTHS = "2";
constexpr const char* HISTORY_QUARTERS = "3";
constexpr const char* GRAPH_PICKER = "6";
// F9: the restart question and the save question of the block's end.
constexpr const char* RESTART = "7";
constexpr const char* BLOCK_SAVE = "8";
// The plan menu's items, the posting reminder and the plan choices.
constexpr const char* PLAN_VOLUME = "13";
constexpr const char* PLAN_INVESTMENT = "14";
constexpr const char* PLAN_PRICE = "15";
constexpr const char* POSTING_REMINDER = "16";
constexpr const char* CHOICE_VOLUME = "17";
constexpr const char* CHOICE_INVESTMENT = "18";
constexpr const char* CHOICE_PRICE = "19";
// The role menu's items, the journal editor, the closing balances, the turnover sheet.
constexpr const char* ROLE_CHIEF = "20";
constexpr const char* ROLE_WAGES = "21";
constexpr const char* ROLE_INVESTMENT = "22";
constexpr const char* ROLE_MATERIALS = "23";
constexpr const char* ROLE_SALES = "24";
constexpr const char* JOURNAL_EDIT = "25";
constexpr const char* CLOSING_BALANCE = "26";
constexpr const char* TURNOVER_KEYS = "27";
// The compute question of the plan, the journal's save question.
constexpr const char* ASK_COMPUTE = "28";
constexpr const char* ASK_SAVE_JOURNAL = "29";
// The balance sheet before the first month and after a quarter, the tax rates, the speed dialog.
constexpr const char* BALANCE_VIEW = "30";
constexpr const char* QUARTER_END = "31";
constexpr const char* TAX_RATES = "32";
constexpr const char* SPEED = "33";
constexpr const char* CALCULATOR = "34";
// The journal, the T-account pages and the turnover sheet as they open.
constexpr const char* JOURNAL = " reg    ";
constexpr const char* T_ACCOUNTS = " samol  ";
constexpr const char* TURNOVER_SHEET = " oborot ";
constexpr const char* EXIT = "F10";
// The results report dialogs (the game's record in the shell names them).
constexpr const char* RESULTS_ASK = shell::RESULTS_TOPIC_ASK;              // "rezask"
constexpr const char* RESULTS_OVERWRITE = shell::RESULTS_TOPIC_OVERWRITE;  // "rezover"
constexpr const char* RESULTS_NAME = shell::RESULTS_TOPIC_ENTRY;           // "rezname"
constexpr const char* RESULTS_CREATE = shell::RESULTS_TOPIC_CREATE;        // "rezmake"

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 37> ALL = {
    MAIN_OPERATIONS,
    MAIN_ACCOUNTING,
    HISTORY_MONTHS,
    HISTORY_QUARTERS,
    GRAPH_PICKER,
    RESTART,
    BLOCK_SAVE,
    PLAN_VOLUME,
    PLAN_INVESTMENT,
    PLAN_PRICE,
    POSTING_REMINDER,
    CHOICE_VOLUME,
    CHOICE_INVESTMENT,
    CHOICE_PRICE,
    ROLE_CHIEF,
    ROLE_WAGES,
    ROLE_INVESTMENT,
    ROLE_MATERIALS,
    ROLE_SALES,
    JOURNAL_EDIT,
    CLOSING_BALANCE,
    TURNOVER_KEYS,
    ASK_COMPUTE,
    ASK_SAVE_JOURNAL,
    BALANCE_VIEW,
    QUARTER_END,
    TAX_RATES,
    SPEED,
    CALCULATOR,
    JOURNAL,
    T_ACCOUNTS,
    TURNOVER_SHEET,
    EXIT,
    RESULTS_ASK,
    RESULTS_OVERWRITE,
    RESULTS_NAME,
    RESULTS_CREATE,
};

}  // namespace qem::topic
