// The key lines of the enterprise game on row 24, by the context the screens, the framework and
// the calculator pass to KeyLegendShow.
#pragma once
#include <cstdint>

namespace zemb {

enum class KeyLine : int16_t {
    ConstructionMenu = 0,  // the construction menu: the hot keys
    Screen = 1,            // menus, forms and screens: the hot keys and ESC-возврат
    GameMenu = 2,          // the game menu: F4 история, F9 начало игры
    InfoScreen = 3,        // information screens and the plan preview: F4 история, ESC-возврат
    ConfigChooser = 4,  // the configuration chooser: Alt+F7 описание файлов конфигурации
    HistoryTable = 5,  // the history table: its moves, F4 блоки, F6,F7 график
    HistoryLeft = 6,   // left the history table: F4 история, Alt+F3, ESC-возврат
    IndicatorPicker = 7,  // ПРОБЕЛ выбрать показатель, BK построить графики
    MarketOrGoodMenu = 8,   // the market or good choice: F4 история, F8 диаграмма
    MarketOrGoodTable = 9,  // a market's or a good's table: its moves, F6 графики
    Continue = 10,          // ENTER-продолжение игры
    Calculator = 13,        // while the calculator runs
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints the key line (the framework's painter takes the context as a number).
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace zemb
