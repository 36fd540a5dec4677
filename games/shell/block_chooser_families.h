// The forms of the block chooser records most games share, as starting points for their own records.
#pragma once
#include "block_chooser.h"

namespace shell {

// The label and the column where it stands.
struct BlockLabel {
    const char* text;
    int16_t col;
};
constexpr BlockLabel BLOCK_LABEL_LONG{"    БЛОК  ==> ", 3};
constexpr BlockLabel BLOCK_LABEL_SHORT{"        БЛОК  => ", 2};

// The chooser of a 34-column window at columns 25-60, rows 7-11.
constexpr BlockChooserGame CentreBlockChooser(const char* game, int16_t window, uint8_t winAttr,
                                              uint8_t textAttr, const char* topicKey, bool escKeepsMoved,
                                              const BlockLabel& label, uint8_t numberAttr) {
    BlockChooserGame g;
    g.game = game;
    g.window = {window, 25, 7, 60, 11, 1, 1, winAttr, textAttr};
    g.topicKey = topicKey;
    g.escKeepsMoved = escKeepsMoved;
    g.labelText = label.text;
    g.labelCol = label.col;
    g.numberAttr = numberAttr;
    return g;
}

// The chooser of window 3 at columns 22-57, rows 12-16.
constexpr BlockChooserGame LowerBlockChooser(const char* game, uint8_t winAttr, uint8_t textAttr,
                                             const char* topicKey, uint8_t numberAttr) {
    BlockChooserGame g;
    g.game = game;
    g.window = {3, 22, 12, 57, 16, 1, 1, winAttr, textAttr};
    g.topicKey = topicKey;
    g.labelText = BLOCK_LABEL_LONG.text;
    g.labelCol = BLOCK_LABEL_LONG.col;
    g.numberAttr = numberAttr;
    return g;
}

}  // namespace shell
