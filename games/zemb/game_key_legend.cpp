/*
 * Paints the bottom line that tells the player which keys work on the current screen. A screen's
 * context number is the index into one table that holds each line's text and the places where key
 * names go over it. Both overloads end in the same painter: the one taking a KeyLine first turns
 * it into its context number. The context is also kept in ui::keyLegendContext.
 */
#include <array>

#include "globals.h"
#include "key_line.h"
#include "screen.h"
#include "settings.h"
#include "zemb/game.h"

namespace zemb {
namespace {

struct KeyLineText {
    // Blanks are left where a mark brings the key name: "   -помощь" has F1 marked at column 1,
    // filling columns 1 and 2 before the dash.
    const char* line;
    // Eight marks are the limit; the line with PgUp and PgDn uses them all.
    std::array<ui::KeyMark, 8> keys;
};

constexpr uint8_t LINE_ATTR = 112;
constexpr uint8_t KEY_ATTR = 116;

// The position in the table is the context number, so rows cannot be reordered or removed. The two
// null rows are contexts 11 and 12 and keep the last line at 13.
const KeyLineText KEY_LINES[] = {
    {"  F1 - помощь  F3 - задания  Alt+F3 - калькулятор  F5 - описание  F10 - выход   ",
     {{{"F1", 2}, {"F3", 15}, {"Alt+F3", 29}, {"F5", 51}, {"F10", 66}}}},
    {" F1-помощь  F3-задания  Alt+F3-калькулятор  F5-описание  ESC-возврат  F10-выход ",
     {{{"F1", 1}, {"F3", 12}, {"Alt+F3", 24}, {"F5", 44}, {"ESC", 57}, {"F10", 70}}}},
    {"   -помощь    -задания     -история     -описание       -начало игры     -выход ",
     {{{"F1", 1}, {"F3", 12}, {"F4", 25}, {"F5", 38}, {"F9", 54}, {"F10", 70}}}},
    {"  -помощь      -задания       -история       -описание       -возврат     -выход",
     {{{"F1", 0}, {"F3", 13}, {"F4", 28}, {"F5", 43}, {"ESC", 58}, {"F10", 71}}}},
    {"   -помощь          -описание файлов конфигурации       -возврат         -выход ",
     {{{"F1", 1}, {"Alt+F7", 14}, {"ESC", 53}, {"F10", 70}}}},
    {"   нач.   конец     -вверх     -вниз   -блоки      -график    -возврат    -выход",
     {{{"<─", 1},
       {"─>", 8},
       {"PgUp", 16},
       {"PgDn", 27},
       {"F4", 37},
       {"F6,F7", 46},
       {"ESC", 59},
       {"F10", 71}}}},
    {"     F4 - история     Alt+F3 - калькулятор    ESC - возврат     F10 - выход     ",
     {{{"F4", 5}, {"Alt+F3", 22}, {"ESC", 46}, {"F10", 64}}}},  // where the line has them
    {"      -выбрать показатель       -построить графики          -возврат      -выход",
     {{{"ПРОБЕЛ", 0}, {"BK", 29}, {"ESC", 56}, {"F10", 71}}}},
    {"  -помощь   -задания   -описание    -история   -диаграмма     -возврат    -выход",
     {{{"F1", 0}, {"F3", 10}, {"F5", 21}, {"F4", 34}, {"F8", 45}, {"ESC", 59}, {"F10", 71}}}},
    {"     начало            конец         -графики            -возврат       -выход  ",
     {{{"<──", 1}, {"──>", 20}, {"F6", 35}, {"ESC", 54}, {"F10", 69}}}},
    {"  F1-помощь   F3-задания   F5-описание   ENTER-продолжение игры      F10-выход  ",
     {{{"F1", 2}, {"F3", 14}, {"F5", 27}, {"ENTER", 41}, {"F10", 69}}}},
    {nullptr, {}},
    {nullptr, {}},
    {"    F1-помощь     F3-задания     F5-описание      ESC-возврат       F10-выход   ",
     {{{"F1", 4}, {"F3", 18}, {"F5", 33}, {"ESC", 50}, {"F10", 68}}}},
};

}  // namespace

void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

void KeyLegendShow(int16_t context) {
    // Stored before the range check, so an unknown context is still recorded although this call
    // then leaves row 24 as it was.
    ui::keyLegendContext = context;
    if (context < 0 || context >= static_cast<int16_t>(std::size(KEY_LINES))) return;
    const KeyLineText& k = KEY_LINES[context];
    ui::KeyLinePaint(24, k.line, k.keys, {.lineAttr = LINE_ATTR, .keyAttr = KEY_ATTR});
}

}  // namespace zemb
