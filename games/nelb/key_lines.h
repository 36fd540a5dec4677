// The key-line contexts of the competition game: the screens, the calculator and the framework paint
// them through KeyLegendShow.
#pragma once
#include <cstdint>

namespace nelb {

enum class KeyLine : int16_t {
    BlockStart = 0,    // the information question
    Plan = 1,          // the plan entry of a block's first turn
    Turn = 2,          // row 0 while a turn is computed and shown
    Game = 3,          // the turns of a block
    HistoryTable = 4,  // the history table
    BlockChooser = 5,
    IndicatorPicker = 6,  // the pickers of the line graphs
    PieChooser = 7,
    Eight = 8,        // the line of context 0
    PlanChange = 9,   // row 0 during the plan change on F6
    Calculator = 13,  // row 24, and row 0 blank while it is in use
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints the context's line on row 24 (row 0 for contexts 2 and 9); a context without a line paints
// nothing.
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace nelb
