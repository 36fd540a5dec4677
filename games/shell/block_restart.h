// The question before a block is ended from any screen: "Начало игpы." alone while the block has
// no turn played, else "  Переходим на начало игры ?" on a yes/no bar until one of the two.
#pragma once
#include <cstdint>

namespace shell {

// A game's question: the help topic it selects, its question box and its ДА/НЕТ bar.
struct BlockRestartQuestion {
    const char* topic = nullptr;
    int16_t window = -1;
    int16_t bar = -1;
};

constexpr const char* BLOCK_START_TEXT = "Начало игpы.";
constexpr int16_t BLOCK_START_COL = 9;
constexpr uint32_t BLOCK_START_MS = 2500;

// turnsInBlock: the block's count of turns played. With none, "Начало игpы." for 2500 ms and
// false. Else the question: yes sets restartRequested to 1 and gives true, no gives false; any
// other answer rings the bell and asks again. The bar's row is closed after each answer; the topic
// selected stays.
bool BlockConfirmRestart(const BlockRestartQuestion& question, int turnsInBlock, int16_t& restartRequested);

}  // namespace shell
