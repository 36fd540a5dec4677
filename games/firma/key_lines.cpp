#include "firma/key_lines.h"

#include <array>

#include "globals.h"
#include "key_line.h"
#include "settings.h"

namespace firma {
namespace {

constexpr uint8_t LINE_ATTR = 112;
constexpr uint8_t KEY_ATTR = 116;

struct KeyLineText {
    KeyLine line;
    const char* text;
    std::array<ui::KeyMark, 7> keys;
};

// The form's line has gaps for its keys; the others carry their key names, brightened in place.
const KeyLineText KEY_LINES[] = {
    {KeyLine::Form,
     "  -помощь    -pасчет    -задания    -история    -описание    -начало     -выход ",
     {{{"F1", 0}, {"F2", 11}, {"F3", 22}, {"F4", 34}, {"F5", 46}, {"F9", 59}, {"F10", 70}}}},
    {KeyLine::HistoryTable,
     " <── начало  ──> конец  F4-блоки F6, F7-графики  Alt+F3-калькулятор ESC-возврат ",
     {{{"<──", 1}, {"──>", 13}, {"F4", 24}, {"F6, F7", 33}, {"Alt+F3", 49}, {"ESC", 68}}}},
    {KeyLine::IndicatorPicker,
     "         - выбрать показатель;      - построить графики;        - возврат       ",
     {{{"ПРОБЕЛ", 2}, {"ВК", 33}, {"ESC", 60}}}},
    {KeyLine::Continue,
     "  F1-помощь   F3-задания   F5-описание   ENTER-продолжение игры      F10-выход  ",
     {{{"F1", 2}, {"F3", 14}, {"F5", 27}, {"ENTER", 41}, {"F10", 69}}}},
    {KeyLine::Calculator,
     "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ",
     {{{"F1", 5}, {"F3", 19}, {"F5", 34}, {"ESC", 50}, {"F10", 66}}}},
};

}  // namespace

void KeyLegendShow(int16_t context) {
    ui::keyLegendContext = context;
    for (const KeyLineText& k : KEY_LINES) {
        if (KeyLineContext(k.line) != context) continue;
        ui::KeyLinePaint(24, k.text, k.keys, {.lineAttr = LINE_ATTR, .keyAttr = KEY_ATTR});
        return;
    }
}

void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

}  // namespace firma
