/*
 * Paints the bottom key line of a numbered context from a table that pairs each line with the keys
 * to highlight in it.
 */
#include <array>
#include <iterator>

#include "game.h"
#include "globals.h"
#include "key_line.h"

namespace yal {
namespace {

struct KeyLine {
    const char* line;
    // Each mark repeats a key's text with its zero-based position in the line, so both must change
    // together: "F4" stands at 43 in the first line.
    std::array<ui::KeyMark, 7> keys;
};

// Contexts 1 to 4. The turn loop's line is two characters longer than the row: its end is cut off.
const KeyLine KEY_LINES[] = {
    {" <── влево ──> вправо PgDn-вниз PgUp-вверх F4-блоки  F6,F7-графики  Esc-возврат ",
     {{{"<──", 1}, {"──>", 11}, {"PgDn", 22}, {"PgUp", 32}, {"F4", 43}, {"F6,F7", 53}, {"Esc", 68}}}},
    {"F1-помощь F3-задания F4-история F5-описание ALT+F3-калькулятор F9-начало F10-выход",
     {{{"F1", 0}, {"F3", 10}, {"F4", 21}, {"F5", 32}, {"ALT+F3", 44}, {"F9", 63}, {"F10", 73}}}},
    {"   выбрать показатель - ПРОБЕЛ     построить графики - ВК     выход - Esc       ",
     {{{"ПРОБЕЛ", 24}, {"ВК", 55}, {"Esc", 70}}}},
    {"  F1-помощь   F3-задания   F5-описание   ENTER-продолжение игры      F10-выход  ",
     {{{"F1", 2}, {"F3", 14}, {"F5", 27}, {"ENTER", 41}, {"F10", 69}}}},
};

}  // namespace

void KeyLegendShow(int16_t context) {
    // Stored before the range check, so an unknown context is remembered while the old line stays
    // on screen.
    ui::keyLegendContext = context;
    if (context < 1 || context > static_cast<int16_t>(std::size(KEY_LINES))) return;
    const KeyLine& k = KEY_LINES[context - 1];
    ui::KeyLinePaint(24, k.line, k.keys, {.lineAttr = 0x70, .keyAttr = 0x74, .width = 80});
}

}  // namespace yal
