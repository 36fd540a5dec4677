// The question before a new block, "  Переходим на начало игры ?", on a yes/no bar until one of
// the two is chosen.
#pragma once
#include <cstdint>

namespace shell {

// A game's question: its help topic, message window and yes/no bar.
struct RestartQuestion {
    const char* topic = nullptr;
    int16_t window = -1;
    int16_t bar = -1;
};

constexpr const char* RESTART_QUESTION_TEXT = "  Переходим на начало игры ?";

// True for yes (item 0), false for no; anything else rings the bell and asks again. The topic
// selected stays: the caller selects its own.
bool GameConfirmRestart(const RestartQuestion& question);

}  // namespace shell
