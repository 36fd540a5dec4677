// The key lines of the manager game on row 24, by the context the screens, the framework and the
// calculator pass to KeyLegendShow.
#pragma once
#include <cstdint>

namespace firma {

enum class KeyLine : int16_t {
    Form = 1,          // the decision form: F1 F2 F3 F4 F5 F9 F10
    HistoryTable = 2,  // the history table: its pages, F4 блоки, F6, F7 графики
    IndicatorPicker = 3,  // ПРОБЕЛ выбрать показатель, ВК построить графики
    Continue = 4,         // ENTER-продолжение игры
    Calculator = 13,  // while the calculator runs
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints the key line of a context (the framework's painter takes it as a number); other contexts
// paint nothing.
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace firma
