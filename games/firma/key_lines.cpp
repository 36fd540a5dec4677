/*
 * Holds the texts of row 24 and paints the one that belongs to a context. The lookup goes by the
 * context number, so the order of the table does not matter, but a new KeyLine value needs an
 * entry here to show anything.
 */
#include "firma/key_lines.h"

#include <array>

#include "globals.h"
#include "key_line.h"
#include "settings.h"

namespace firma {
namespace {

// 112 is 0x70 and 116 is 0x74: the background is the same and only the foreground of the keys
// differs.
constexpr uint8_t LINE_ATTR = 112;
constexpr uint8_t KEY_ATTR = 116;

// Key columns count from 0 on this row: in the form's line F1 at 0 fills the two blanks before
// "-помощь".
constexpr int16_t ROW = 24;

// The form's line has gaps for its keys; the others carry their key names, brightened in place.
const ui::KeyLineEntry<KeyLine> KEY_LINES[] = {
    {KeyLine::Form,
     ROW,
     "  -помощь    -pасчет    -задания    -история    -описание    -начало     -выход ",
     {{{"F1", 0}, {"F2", 11}, {"F3", 22}, {"F4", 34}, {"F5", 46}, {"F9", 59}, {"F10", 70}}}},
    {KeyLine::HistoryTable,
     ROW,
     " <── начало  ──> конец  F4-блоки F6, F7-графики  Alt+F3-калькулятор ESC-возврат ",
     {{{"<──", 1}, {"──>", 13}, {"F4", 24}, {"F6, F7", 33}, {"Alt+F3", 49}, {"ESC", 68}}}},
    {KeyLine::IndicatorPicker,
     ROW,
     "         - выбрать показатель;      - построить графики;        - возврат       ",
     {{{"ПРОБЕЛ", 2}, {"ВК", 33}, {"ESC", 60}}}},
    {KeyLine::Continue,
     ROW,
     "  F1-помощь   F3-задания   F5-описание   ENTER-продолжение игры      F10-выход  ",
     {{{"F1", 2}, {"F3", 14}, {"F5", 27}, {"ENTER", 41}, {"F10", 69}}}},
    {KeyLine::Calculator,
     ROW,
     "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ",
     {{{"F1", 5}, {"F3", 19}, {"F5", 34}, {"ESC", 50}, {"F10", 66}}}},
};

}  // namespace

// The context is stored before the lookup, so it becomes current even when no line matches and the
// row keeps what it showed.
void KeyLegendShow(int16_t context) {
    ui::keyLegendContext = context;
    const auto* line = ui::KeyLineOf<KeyLine>(KEY_LINES, static_cast<KeyLine>(context));
    if (line != nullptr) ui::KeyLinePaint(*line, {.lineAttr = LINE_ATTR, .keyAttr = KEY_ATTR});
}

void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

}  // namespace firma
