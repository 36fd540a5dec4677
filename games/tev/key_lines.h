// The key-line contexts of the auction game: the screens, the calculator and the framework paint
// them through KeyLegendShow.
#pragma once
#include <cstdint>

namespace tev {

enum class KeyLine : int16_t {
    Plain = 1,            // not used by the game's screens
    KindMenuFirst = 2,    // the kind menu before a block's first turn
    AuctionQuestion = 3,  // the auction's questions and messages
    OrderChoiceTop = 4,   // row 0 of the order choice
    OrderChoice = 5,      // row 24 of the order choice
    Decision = 6,         // the player's decision
    OrderChoiceSame = 7,  // the line of 5, not used by the game's screens
    HistoryTable = 8,
    IndicatorPicker = 10,
    BlockChooser = 11,
    Entry = 12,          // the price step and the seller names
    Calculator = 13,     // with row 0 blanked while the top row is in use
    KindMenuLater = 14,  // the kind menu after the block's first turn
    PlayerOrders = 15,
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints the line of a context at row 24 (the order choice's top line at row 0); a context
// without a line paints nothing.
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace tev
