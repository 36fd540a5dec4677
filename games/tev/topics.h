// The auction game's help-topic keys, each once. F1 shows the first topic whose name begins with
// the key, so the help file puts "1" before "10" to "19" and "3" before "34". The shipped-help
// test checks that each key lands on its own topic.
#pragma once
#include <array>

#include "results_families.h"

namespace tev::topic {

// The kind menu's items.
constexpr const char* KIND_AMERICAN = "0";
constexpr const char* KIND_DUTCH = "1";
constexpr const char* ORDER_CHOICE = "3";
// The auction's questions.
constexpr const char* TAKE_PART = "4";
constexpr const char* PART_PARCEL = "5";
constexpr const char* DECISION = "6";
constexpr const char* OWN_FUNDS = "7";
constexpr const char* SELLER_NAMES = "8";
constexpr const char* RESTART = "9";
constexpr const char* BLOCK_END = "10";
// The history table and its graphs on separate scales (F6) and on a common scale (F7).
constexpr const char* HISTORY = "11";
constexpr const char* GRAPHS_SEPARATE = "12";
constexpr const char* GRAPHS_COMMON = "13";
constexpr const char* DAY_REPORT = "19";
constexpr const char* PLAYER_ORDERS = "20";
constexpr const char* PRICE_STEP = "21";
constexpr const char* CALCULATOR = "34";
constexpr const char* EXIT = "F10";
// The results report dialogs (the game's record in the shell names them).
constexpr const char* RESULTS_ASK = shell::RESULTS_TOPIC_ASK;
constexpr const char* RESULTS_OVERWRITE = shell::RESULTS_TOPIC_OVERWRITE;
constexpr const char* RESULTS_NAME = shell::RESULTS_TOPIC_ENTRY;
constexpr const char* RESULTS_CREATE = shell::RESULTS_TOPIC_CREATE;

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 22> ALL = {
    KIND_AMERICAN, KIND_DUTCH,        ORDER_CHOICE,  TAKE_PART,      PART_PARCEL, DECISION,
    OWN_FUNDS,     SELLER_NAMES,      RESTART,       BLOCK_END,      HISTORY,     GRAPHS_SEPARATE,
    GRAPHS_COMMON, DAY_REPORT,        PLAYER_ORDERS, PRICE_STEP,     CALCULATOR,  EXIT,
    RESULTS_ASK,   RESULTS_OVERWRITE, RESULTS_NAME,  RESULTS_CREATE,
};

}  // namespace tev::topic
