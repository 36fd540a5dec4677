// The block chooser in front of the history views: the player picks a block with the arrow keys.
#pragma once
#include <array>
#include <cstdint>

#include "window_spec.h"

namespace shell {

struct BlockChooserGame {
    const char* game = nullptr;
    WindowSpec window;               // the chooser
    WindowSpec firstBlockWindow;     // the one-block message (number -1: the chooser's window)
    const char* topicKey = nullptr;  // nullptr: the help topic is not touched
    bool escKeepsMoved = false;      // Esc keeps the block moved to, as Enter does
    uint16_t oneBlockMs = 1000;
    const char* labelText = nullptr;     // "    БЛОК  ==> " or "        БЛОК  => "
    int16_t textCol = 0;                 // window column of the texts
    int16_t labelCol = 3, labelRow = 2;  // where the label stands (straight into the screen)
    int16_t numberCol = 20;              // window column of both numbers
    uint8_t numberAttr = 0x74;
};

// Reads the current block (the block in play, from 1) and writes the chosen block; with one
// block played it shows its message and leaves chosenBlock as it is.
void BlockChoose(const BlockChooserGame& game, int16_t currentBlock, int16_t& chosenBlock);

void BlockChooserDefineWindows(const BlockChooserGame& game);

}  // namespace shell
