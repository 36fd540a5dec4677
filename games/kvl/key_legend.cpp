// The key lines of the game's screens: a line in attribute 112 with its key names in 116.
#include <array>

#include "globals.h"
#include "key_line.h"
#include "kvl/game.h"

namespace kvl {
namespace {

// 0x70 as a text-mode attribute: black on light grey.
constexpr uint8_t LINE_ATTR = 112;
// 0x74 keeps the background of LINE_ATTR and changes the foreground to red, so the key names stand
// out within the same bar.
constexpr uint8_t KEY_ATTR = 116;
// 0x77 has the same grey for foreground and background, so a character painted in it cannot be
// seen.
constexpr uint8_t CLEAR_ATTR = 119;

// The main screen's top line names the calculator "ALT+F3" over the line's "ALT-F3".
const ui::KeyLineEntry<int16_t> KEY_LINES[] = {
    {LEGEND_MAIN_TOP, 0, "   F2-расчет   ALT-F3-калькулятор", {{{"F2", 3}, {"ALT+F3", 15}}}},
    {LEGEND_MAIN,
     24,
     "F1-помощь F3-задания F4-история F5-описание F7-конфигурация F9-начало F10-выход ",
     {{{"F1", 0}, {"F3", 10}, {"F4", 21}, {"F5", 32}, {"F7", 44}, {"F9", 60}, {"F10", 70}}}},
    {LEGEND_HISTORY,
     24,
     "F1-пом. F3-задания F4-блок F5-опис. <-нач.->кон. F6,F7-гpаф. ESC-возв. F10-выход",
     {{{"F1", 0},
       {"F3", 8},
       {"F4", 19},
       {"F5", 27},
       {"<-", 36},
       {"->", 42},
       {"F6,F7", 49},
       {"ESC", 61},
       {"F10", 71}}}},
    {LEGEND_BLOCK_CHOOSER,
     24,
     " F1-помощь   <--,-->-выбор блока   ВК-просмотреть блок   ESC-выход   F10-выход  ",
     {{{"F1", 1}, {"<--,-->", 13}, {"ВК", 35}, {"ESC", 57}, {"F10", 69}}}},
    {LEGEND_STATISTICS,
     24,
     "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ",
     {{{"F1", 5}, {"F3", 19}, {"F5", 34}, {"ESC", 50}, {"F10", 66}}}},
    {LEGEND_PICKER,
     24,
     "F1-пом. F3-задан. F5-опис. ПРОБЕЛ-выбор ВК-строить график ESC-возврат F10-выход ",
     {{{"F1", 0}, {"F3", 8}, {"F5", 18}, {"ПРОБЕЛ", 27}, {"ВК", 40}, {"ESC", 58}, {"F10", 70}}}},
    {LEGEND_BLOCK_START,
     24,
     "  F1-помощь   F3-задания   F5-описание   ESC-продолжение игры        F10-выход  ",
     {{{"F1", 2}, {"F3", 14}, {"F5", 27}, {"ESC", 41}, {"F10", 69}}}},
    {LEGEND_OPERATIONS,
     24,
     " F1-помощь F3-задания F4-история F5-описание             ESC-возврат  F10-выход ",
     {{{"F1", 1}, {"F3", 11}, {"F4", 22}, {"F5", 33}, {"ESC", 57}, {"F10", 70}}}},
    {LEGEND_CONSTRUCTION,
     24,
     " F1-помощь  F3-задания  F5-описание                                  F10-выход  ",
     {{{"F1", 1}, {"F3", 12}, {"F5", 24}, {"F10", 69}}}},
    {LEGEND_LOAN_CONDITIONS,
     24,
     " F1-помощь F3-задания F4-история F5-описание F2-расчет   ESC-возврат  F10-выход ",
     {{{"F1", 1}, {"F3", 11}, {"F4", 22}, {"F5", 33}, {"F2", 45}, {"ESC", 57}, {"F10", 70}}}},
    {LEGEND_CLEAR_TOP, 0, "", {}},
};

}  // namespace

// Looks the context up in KEY_LINES and paints the entry found. The entry brings its own screen
// row, so a top line and a bottom line go through the same call. For LEGEND_PICKER that is row 24,
// with "ПРОБЕЛ" picked out at column 27, counted from 0 within the text.
void KeyLegendShow(int16_t context) {
    // Stored before the lookup, so the global holds the requested context even when the table has
    // no line for it.
    ui::keyLegendContext = context;
    const auto* line = ui::KeyLineOf<int16_t>(KEY_LINES, context);
    // A context without an entry leaves the screen as it is.
    if (line == nullptr) return;
    // LEGEND_CLEAR_TOP is an entry with empty text and no key names on row 0; its own attribute
    // turns the same painting call into one that blanks the row.
    const uint8_t attr = context == LEGEND_CLEAR_TOP ? CLEAR_ATTR : LINE_ATTR;
    ui::KeyLinePaint(*line, {.lineAttr = attr, .keyAttr = KEY_ATTR, .width = 80});
}

}  // namespace kvl
