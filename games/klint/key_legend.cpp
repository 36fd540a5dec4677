// The key lines: row 24 in attribute 0x70, each key name again where it stands in 0x74.
#include <array>

#include "globals.h"
#include "key_line.h"
#include "klint/key_lines.h"

namespace klint {
namespace {

// Rows count from 0, so this is the bottom row of a 25-row screen.
constexpr int16_t ROW = 24;

// The number beside each key name is its column in the text, counted in characters from 0. In the
// main menu line one space, the nine characters of the F1 entry and another space put F3 at column
// 11. Rewording a line means recounting the columns after the change, or the highlighted names are
// painted over the wrong characters. The texts fill the 80 columns of the style.
const ui::KeyLineEntry<KeyLine> LINES[] = {
    {KeyLine::MainMenu,
     ROW,
     " F1-помощь F3-задания F5-описание F6-себестоимость Alt+F3-калькулятор F10-выход ",
     {{{"F1", 1}, {"F3", 11}, {"F5", 22}, {"F6", 34}, {"Alt+F3", 51}, {"F10", 70}}}},
    {KeyLine::ResearchEntry,
     ROW,
     "  F1-помощь  F3-задания  F5-описание  Alt+F3-калькулятор  F9-начало  F10-выход  ",
     {{{"F1", 2}, {"F3", 13}, {"F5", 25}, {"Alt+F3", 38}, {"F9", 58}, {"F10", 69}}}},
    {KeyLine::ResearchResults,
     ROW,
     "  F1-помощь F3-задания F4-история F5-описание Alt+F3-кальк. F9-начало F10-выход ",
     {{{"F1", 2}, {"F3", 12}, {"F4", 23}, {"F5", 34}, {"Alt+F3", 46}, {"F9", 60}, {"F10", 70}}}},
    {KeyLine::HistoryTable,
     ROW,
     "F1-помощь F4-блок Alt+F3-калькулятор <-- начало  --> конец  F6-гpафики F10-выход",
     {{{"F1", 0}, {"F4", 10}, {"Alt+F3", 18}, {"<--", 37}, {"-->", 49}, {"F6", 60}, {"F10", 71}}}},
    {KeyLine::BlockChooser,
     ROW,
     "F1-помощь  <--  --> -выбор блока ВК-просмотреть блок ESC-выход F10-выход из игры",
     {{{"F1", 0}, {"<--", 11}, {"-->", 16}, {"ВК", 33}, {"ESC", 53}, {"F10", 63}}}},
    {KeyLine::IndicatorPicker,
     ROW,
     "F1-помощь ПРОБЕЛ-выбор показателя ВК-построить график ESC-выход F10-вых. из игры",
     {{{"F1", 0}, {"ПРОБЕЛ", 10}, {"ВК", 34}, {"ESC", 54}, {"F10", 64}}}},
    {KeyLine::SalesPlan,
     ROW,
     " F1-помощь F3-задания F4-история F5-описание F7-сохранение F9-начало  F10-выход ",
     {{{"F1", 1}, {"F3", 11}, {"F4", 22}, {"F5", 33}, {"F7", 45}, {"F9", 59}, {"F10", 70}}}},
    {KeyLine::Choice,
     ROW,
     "   F1-помощь    F3-задания    F5-описание    Alt+F3-калькулятор    F10-выход    ",
     {{{"F1", 3}, {"F3", 16}, {"F5", 30}, {"Alt+F3", 45}, {"F10", 67}}}},
    {KeyLine::Calculator,
     ROW,
     "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ",
     {{{"F1", 5}, {"F3", 19}, {"F5", 34}, {"ESC", 50}, {"F10", 66}}}},
};

// Both attributes have the light grey background 7; the text is black and the key names are red.
constexpr ui::KeyLineStyle STYLE{.lineAttr = 0x70, .keyAttr = 0x74, .width = 80};
}  // namespace

// Takes a plain number because the framework's legend painter passes one. A number with no entry,
// such as 8, finds no line, and both the row on screen and the remembered context stay as they
// were.
void KeyLegendShow(int16_t context) {
    const auto* line = ui::KeyLineOf<KeyLine>(LINES, static_cast<KeyLine>(context));
    if (line == nullptr) return;
    // Recorded only once a line has been found, so the remembered context is one that can be
    // painted again.
    ui::keyLegendContext = context;
    ui::KeyLinePaint(*line, STYLE);
}

// Lets screens name the line by its enumerator while the lookup stays in the numeric overload.
void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

}  // namespace klint
