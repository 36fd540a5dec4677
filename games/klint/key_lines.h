// The key-line contexts of the demand game: the screens, the calculator and the framework paint
// them through KeyLegendShow.
#pragma once
#include <cstdint>

namespace klint {

enum class KeyLine : int16_t {
    MainMenu = 0,
    ResearchEntry = 1,    // the first turn's three values
    ResearchResults = 2,  // the continue question and the later turns
    HistoryTable = 3,
    BlockChooser = 4,
    IndicatorPicker = 5,
    SalesPlan = 6,
    Choice = 7,  // the market and parameter menus
    Calculator = 13,
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints row 24 for the context; a context without a line paints nothing.
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace klint
