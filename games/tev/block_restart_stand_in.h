// F9's question until the shared one lands: the same signature and behaviour as the shell's
// BlockConfirmRestart, with the game's record.
#pragma once
#include <cstdint>

namespace tev {

struct BlockRestartQuestion {
    const char* topic = nullptr;
    int16_t window = -1;
    int16_t bar = -1;
};

// F9: the question box 21 and the ДА/НЕТ bar 7; topic "9" ("7" is the own-funds topic).
extern const BlockRestartQuestion kBlockRestart;

// With no turn played "Начало игpы." for 2500 ms and false; else "  Переходим на начало игры ?"
// until ДА (restartRequested = 1, true) or НЕТ (false), the bell for any other answer.
bool BlockConfirmRestart(const BlockRestartQuestion& question, int turnsInBlock, int16_t& restartRequested);

}  // namespace tev
