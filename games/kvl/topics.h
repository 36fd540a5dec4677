// The investment game's help-topic keys, each once. F1 shows the first topic whose name begins with
// the key, so the help file puts "1" before "10" to "18", "2" before "20" and "23", "4" before "40"
// to "43". The shipped-help test checks that each key lands on its own topic.
#pragma once
#include <array>

#include "results_families.h"

namespace kvl::topic {

// The main screen and its dialogues.
constexpr const char* MAIN = "1";
constexpr const char* RESTART = "F9";  // F9 and bankruptcy
constexpr const char* EXIT = "F10";
constexpr const char* TO_CONSTRUCTION = "43";  // the save question on the way to the construction mode
// The operation screens.
constexpr const char* DEPOSIT_PUT = "2";
constexpr const char* DEPOSIT_TAKE = "4";
constexpr const char* CURRENCY = "5";
constexpr const char* LOAN_CONDITIONS = "8";
constexpr const char* LOAN_APPLICATIONS = "9";
constexpr const char* SECURITIES = "10";
constexpr const char* FUNDS_SELL = "11";
constexpr const char* FUNDS_BUY = "12";
constexpr const char* ENTERPRISES_SELL = "13";
constexpr const char* ENTERPRISES_BUY = "14";
constexpr const char* BONDS_SELL = "15";
constexpr const char* BONDS_BUY = "16";
constexpr const char* CREDIT_TAKE = "17";
constexpr const char* CREDIT_REPAY = "18";
// Statistics and graphs, the block chooser, the calculator.
constexpr const char* STATISTICS_MENU = "menuF4";
constexpr const char* SECURITIES_STATISTICS = "YAL";
constexpr const char* HISTORY = "F4";
constexpr const char* BLOCK_CHOOSER = "BLOK";
constexpr const char* CALCULATOR = "34";
// The construction mode.
constexpr const char* CONSTRUCTION_MENU = "35";
constexpr const char* PASSWORD = "parol";
constexpr const char* EDIT_QUESTION = "23";
constexpr const char* VALUE_EDITOR = "40";
constexpr const char* VALUE_FIELD = "41";
constexpr const char* NAMES_EDITOR = "nazvan";
constexpr const char* SAVE_QUESTION = "42";
constexpr const char* OVERWRITE_QUESTION = "20";
constexpr const char* UNKNOWN_FILE = "unknow";  // a listed file without a topic of its own
constexpr const char* BASE_FILE = "base";       // the chooser's topics are the files' names
constexpr const char* TEMP_FILE = "temp";
// The results report dialogs (kvl's record in the shell names them).
constexpr const char* RESULTS_ASK = shell::RESULTS_TOPIC_ASK;              // "rezask"
constexpr const char* RESULTS_OVERWRITE = shell::RESULTS_TOPIC_OVERWRITE;  // "rezover"
constexpr const char* RESULTS_NAME = shell::RESULTS_TOPIC_ENTRY;           // "rezname"
constexpr const char* RESULTS_CREATE = shell::RESULTS_TOPIC_CREATE;        // "rezmake"

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 38> ALL = {
    MAIN,
    RESTART,
    EXIT,
    TO_CONSTRUCTION,
    DEPOSIT_PUT,
    DEPOSIT_TAKE,
    CURRENCY,
    LOAN_CONDITIONS,
    LOAN_APPLICATIONS,
    SECURITIES,
    FUNDS_SELL,
    FUNDS_BUY,
    ENTERPRISES_SELL,
    ENTERPRISES_BUY,
    BONDS_SELL,
    BONDS_BUY,
    CREDIT_TAKE,
    CREDIT_REPAY,
    STATISTICS_MENU,
    SECURITIES_STATISTICS,
    HISTORY,
    BLOCK_CHOOSER,
    CALCULATOR,
    CONSTRUCTION_MENU,
    PASSWORD,
    EDIT_QUESTION,
    VALUE_EDITOR,
    VALUE_FIELD,
    NAMES_EDITOR,
    SAVE_QUESTION,
    OVERWRITE_QUESTION,
    UNKNOWN_FILE,
    BASE_FILE,
    TEMP_FILE,
    RESULTS_ASK,
    RESULTS_OVERWRITE,
    RESULTS_NAME,
    RESULTS_CREATE,
};

}  // namespace kvl::topic
