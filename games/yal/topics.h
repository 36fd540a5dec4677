// The securities game's help-topic keys, each as the help file names its topic (eight characters).
// The code selects them by these names; the shipped-help test checks that each lands on its topic.
#pragma once
#include <array>

namespace yal::topic {

constexpr const char* PROMPT = " 0      ";  // the players' prompts; " Конец хода " in the move menu
constexpr const char* MOVE = " 1      ";    // the move menu
constexpr const char* MARKET = " 2      ";  // the market menu
constexpr const char* OPERATION = " 3      ";
constexpr const char* QUANTITY = " 4      ";
constexpr const char* RESTART = " F9     ";
constexpr const char* EXIT = " F10    ";
constexpr const char* HISTORY = " hlpf4  ";

// Every key above; the block chooser, the results dialogs and the calculator name theirs in the
// game's profile.
constexpr std::array<const char*, 8> ALL = {PROMPT,   MOVE,    MARKET, OPERATION,
                                            QUANTITY, RESTART, EXIT,   HISTORY};

}  // namespace yal::topic
