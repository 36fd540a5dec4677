// The competition game's help-topic keys, each once. F1 shows the first topic whose name begins with
// the key, so the help file puts "1" to "9" before the longer names that begin with them. The
// shipped-help test checks that each key lands on its own topic.
#pragma once
#include <array>

namespace nelb::topic {

constexpr const char* START = "18";
constexpr const char* INFO_QUESTION = "1";
constexpr const char* PRICE = "2";
constexpr const char* QUANTITY = "3";
constexpr const char* CHANGE_PLAN = "4";
constexpr const char* TURN_WAIT = "5";  // the wait for F2, F6 or F9 after a turn
constexpr const char* BANKRUPTCY = "6";
constexpr const char* SAVE_BLOCK = "7";
constexpr const char* HISTORY_TABLE = "8";
constexpr const char* RESTART = "9";
constexpr const char* PICKER_DYNAMICS = "12";  // the one-window graph's picker
constexpr const char* PICKER_BLOCK = "13";     // the block graph's picker
constexpr const char* PIE_CHOOSER = "14";
constexpr const char* EXIT = "F10";
constexpr const char* CALCULATOR = "34";
// The results report dialogs: the enterprise game's keys.
constexpr const char* RESULTS_ASK = " 31     ";
constexpr const char* RESULTS_ENTRY = " 32     ";
constexpr const char* RESULTS_OVERWRITE = " 33     ";
constexpr const char* RESULTS_CREATE = " 34     ";

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 19> ALL = {
    START,      INFO_QUESTION, PRICE,         QUANTITY,          CHANGE_PLAN,    TURN_WAIT,   BANKRUPTCY,
    SAVE_BLOCK, HISTORY_TABLE, RESTART,       PICKER_DYNAMICS,   PICKER_BLOCK,   PIE_CHOOSER, EXIT,
    CALCULATOR, RESULTS_ASK,   RESULTS_ENTRY, RESULTS_OVERWRITE, RESULTS_CREATE,
};

}  // namespace nelb::topic
