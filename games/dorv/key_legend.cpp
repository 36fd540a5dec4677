// The key lines: a line of 80 cells in attribute 112 with its key names again in 116.
#include <array>
#include <initializer_list>

#include "dorv/key_lines.h"
#include "globals.h"
#include "key_line.h"
#include "key_marks.h"

namespace dorv {
namespace {

// Attribute 112 is black on light grey and 116 is red on the same grey, so the key names stand out
// without breaking the bar.
constexpr uint8_t LINE_ATTR = 112;
constexpr uint8_t KEY_ATTR = 116;
// The number in each name is the KeyLine value it serves, L15 for FirmHistory = 15. The values 10,
// 12 and 14 have no line.
constexpr const char* L0 = " F7-режим управления  Alt+F3-калькулятор  F2-расчет(неравн.)  F8-расчет(равн.)  ";
constexpr const char* L1 = " F1-помощь F3-задания F4,Ctrl+F4-история  F5-описание  F9-начало    F10-выход   ";
constexpr const char* L2 = "     F7-режим управления      Alt+F3-калькулятор                                ";
constexpr const char* L3 = "  F1-помощь  F3-задания  Alt+F3-калькулятор  F5-описание  F9-начало  F10-выход  ";
constexpr const char* L4 = " F2-расчет  F4,Ctrl+F4-история  F6-изменение параметров F7-режим прогнозирования";
// The plan screen's line once the block has a turn: it adds the history keys to the F2 that L11
// offers alone.
constexpr const char* L5 = "    F4,Ctrl+F4-история     F2-расчет                                            ";
// Offers F6 only, while L15 offers F6 and F7, because the firm history opens two graphs: F6 the
// one-window graph, F7 the block graph.
constexpr const char* L6 = " F1-помощь Alt+F3-калькулятор F4-блок <--начало  --> конец F6-гpафики F10-выход ";
constexpr const char* L7 = "F1-помощь  <--  --> -выбор блока ВК-просмотреть блок ESC-выход F10-выход из игры";
constexpr const char* L8 = "F1-помощь ПРОБЕЛ-выбор показателя ВК-построить график ESC-выход F10-вых. из игры";
// Leaves out F9, the return to the start, which the mode lines L1 and L3 offer.
constexpr const char* L9 = "    F1-помощь    F3-задания    Alt+F3-калькулятор    F5-описание    F10-выход   ";
constexpr const char* L11 =
    "    F2-расчет                                                                   ";
// Leaves out Alt+F3, since that key opens the calculator this line belongs to.
constexpr const char* L13 =
    "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ";
constexpr const char* L15 =
    "F1-помощь Alt+F3-калькулятор F4-блок <--начало  -->конец F6,F7-гpафики F10-выход";

// The second field is the screen row, 0 at the top or 24 at the bottom, so a mode can show one
// line in each. The marks are found in the text at compile time. Each name must be spelled as in
// its line, and the names are listed from left to right: L1 marks F4 and Ctrl+F4 apart, while L15
// marks "F6,F7" as one piece, comma included.
constexpr ui::KeyLineEntry<KeyLine> LINES[] = {
    {KeyLine::ForecastTop, 0, L0, ui::KeyMarksIn(L0, {"F7", "Alt+F3", "F2", "F8"})},
    {KeyLine::Forecast, 24, L1, ui::KeyMarksIn(L1, {"F1", "F3", "F4", "Ctrl+F4", "F5", "F9", "F10"})},
    {KeyLine::ForecastTopIncomplete, 0, L2, ui::KeyMarksIn(L2, {"F7", "Alt+F3"})},
    {KeyLine::Firm, 24, L3, ui::KeyMarksIn(L3, {"F1", "F3", "Alt+F3", "F5", "F9", "F10"})},
    {KeyLine::FirmBetweenTurns, 0, L4, ui::KeyMarksIn(L4, {"F2", "F4", "Ctrl+F4", "F6", "F7"})},
    {KeyLine::PlanAfterFirstTurn, 0, L5, ui::KeyMarksIn(L5, {"F4", "Ctrl+F4", "F2"})},
    {KeyLine::ForecastHistory, 24, L6, ui::KeyMarksIn(L6, {"F1", "Alt+F3", "F4", "<--", "-->", "F6", "F10"})},
    {KeyLine::BlockChooser, 24, L7, ui::KeyMarksIn(L7, {"F1", "<--", "-->", "ВК", "ESC", "F10"})},
    {KeyLine::IndicatorPicker, 24, L8, ui::KeyMarksIn(L8, {"F1", "ПРОБЕЛ", "ВК", "ESC", "F10"})},
    {KeyLine::StartMenu, 24, L9, ui::KeyMarksIn(L9, {"F1", "F3", "Alt+F3", "F5", "F10"})},
    {KeyLine::PlanBeforeFirstTurn, 0, L11, ui::KeyMarksIn(L11, {"F2"})},
    {KeyLine::Calculator, 24, L13, ui::KeyMarksIn(L13, {"F1", "F3", "F5", "ESC", "F10"})},
    {KeyLine::FirmHistory, 24, L15,
     ui::KeyMarksIn(L15, {"F1", "Alt+F3", "F4", "<--", "-->", "F6,F7", "F10"})},
};

constexpr ui::KeyLineStyle STYLE{.lineAttr = LINE_ATTR, .keyAttr = KEY_ATTR, .width = 80};

}  // namespace

// A context without a line, such as 10, returns before keyLegendContext changes, so the last
// painted context stays recorded.
void KeyLegendShow(int16_t context) {
    const auto* line = ui::KeyLineOf<KeyLine>(LINES, static_cast<KeyLine>(context));
    if (line == nullptr) return;
    ui::keyLegendContext = context;
    // The calculator has a line in row 24 only. A row 0 line in use would still offer the keys of
    // the screen beneath, so it is blanked first.
    if (line->context == KeyLine::Calculator && ui::topRowInUse == 1) ui::KeyLinePaint(0, "", {}, STYLE);
    ui::KeyLinePaint(*line, STYLE);
}

// KeyLineContext returns int16_t, so this calls the overload above and not itself.
void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

}  // namespace dorv
