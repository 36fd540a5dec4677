// The key-line contexts of the accounting game: the screens, the calculator and the framework paint
// them through KeyLegendShow.
#pragma once
#include <cstdint>

namespace qem {

enum class KeyLine : int16_t {
    Viewers = 1,
    Plan = 2,
    TAccounts = 3,      // row 0
    TurnoverSheet = 4,  // row 0
    Journal = 5,        // row 0
    MainMenu = 6,       // months computed in the block
    Screen = 7,         // the journal's bottom row, the quarter end
    HistoryMonths = 8,
    HistoryQuarters = 9,
    IndicatorPicker = 10,
    BlockChooser = 11,
    Back = 12,  // the posting reminder, the balance view, the tax editor
    Calculator = 13,
    MainMenuAtStart = 14,  // no month computed in the block: F2 changes the tax rates
    SpeedDialog = 15,
    RoleMenuAutomatic = 16,
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints the line of a context: 3, 4 and 5 on row 0, the others on row 24; a context without a
// line paints nothing.
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace qem
