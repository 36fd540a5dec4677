// The key lines: 80 cells in attribute 0x70, the key names again in 0x74 at their columns.
#include <array>
#include <initializer_list>
#include <string_view>

#include "globals.h"
#include "key_line.h"
#include "key_marks.h"
#include "nelb/key_lines.h"

namespace nelb {
namespace {

constexpr uint8_t LINE_ATTR = 0x70;
constexpr uint8_t KEY_ATTR = 0x74;
// Used by two contexts, BlockStart and Eight, so a change of the text shows in both.
constexpr const char* L0 = "   F1-помощь   F3-задания    F5-описание    Alt+F3-калькулятор     F10-выход    ";
constexpr const char* L1 = "  F1-помощь  F3-задания  F5-описание  Alt+F3-калькулятор  F9-начало  F10-выход  ";
constexpr const char* L2 = "   F2-расчет    F4-история    F6-изменение параметров    Alt+F3-калькулятор     ";
constexpr const char* L3 = "    F1-помощь     F3-задания     F5-описание      F9-начало       F10-выход     ";
constexpr const char* L4 = " F1-помощь F4-блок  <--начало -->конец F6,F7,F8-графики Alt+F3-кальк. F10-выход ";
constexpr const char* L5 = "F1-помощь  <--  --> -выбор блока ВК-просмотреть блок ESC-выход F10-выход из игры";
constexpr const char* L6 = "F1-помощь ПРОБЕЛ-выбор показателя ВК-построить график ESC-выход F10-вых. из игры";
constexpr const char* L7 = "    F1-помощь      ВК-построить диаграмму    ESC-выход      F10-выход из игры   ";
constexpr const char* L9 = "   F4-история    Alt+F3-калькулятор                                             ";
constexpr const char* L13 =
    "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ";

// Columns count from 0. Three blanks put F1 at 3; the nine characters of its label and three more
// blanks put F3 at 15. A change in the text moves the keys after it, and their columns must be
// changed with it.
constexpr auto KEYS0 = ui::KeyMarksAt(L0, {{"F1", 3}, {"F3", 15}, {"F5", 29}, {"Alt+F3", 44}, {"F10", 67}});

// Each entry gives the context, the screen row, the text and the key marks. The lookup goes by
// context and not by position, so the gap between 9 and 13 needs no filler entries. Turn and
// PlanChange use row 0, the others row 24.
constexpr ui::KeyLineEntry<KeyLine> LINES[] = {
    {KeyLine::BlockStart, 24, L0, KEYS0},
    {KeyLine::Plan, 24, L1,
     ui::KeyMarksAt(L1, {{"F1", 2}, {"F3", 13}, {"F5", 25}, {"Alt+F3", 38}, {"F9", 58}, {"F10", 69}})},
    {KeyLine::Turn, 0, L2, ui::KeyMarksAt(L2, {{"F2", 3}, {"F4", 16}, {"F6", 30}, {"Alt+F3", 57}})},
    {KeyLine::Game, 24, L3, ui::KeyMarksAt(L3, {{"F1", 4}, {"F3", 18}, {"F5", 33}, {"F9", 50}, {"F10", 66}})},
    {KeyLine::HistoryTable, 24, L4,
     ui::KeyMarksAt(L4, {{"F1", 1},
                         {"F4", 11},
                         {"<--", 20},
                         {"-->", 30},
                         {"F6", 39},
                         {"F7", 42},
                         {"F8", 45},
                         {"Alt+F3", 56},
                         {"F10", 70}})},
    {KeyLine::BlockChooser, 24, L5,
     ui::KeyMarksAt(L5, {{"F1", 0}, {"<--", 11}, {"-->", 16}, {"ВК", 33}, {"ESC", 53}, {"F10", 63}})},
    {KeyLine::IndicatorPicker, 24, L6,
     ui::KeyMarksAt(L6, {{"F1", 0}, {"ПРОБЕЛ", 10}, {"ВК", 34}, {"ESC", 54}, {"F10", 64}})},
    {KeyLine::PieChooser, 24, L7, ui::KeyMarksAt(L7, {{"F1", 4}, {"ВК", 19}, {"ESC", 45}, {"F10", 60}})},
    {KeyLine::Eight, 24, L0, KEYS0},
    {KeyLine::PlanChange, 0, L9, ui::KeyMarksAt(L9, {{"F4", 3}, {"Alt+F3", 17}})},
    {KeyLine::Calculator, 24, L13,
     ui::KeyMarksAt(L13, {{"F1", 5}, {"F3", 19}, {"F5", 34}, {"ESC", 50}, {"F10", 66}})},
};

// The width matches the 80 cells of a full text row, the length the line texts are laid out for.
constexpr ui::KeyLineStyle STYLE{.lineAttr = LINE_ATTR, .keyAttr = KEY_ATTR, .width = 80};

}  // namespace

// Takes any number: KeyLine has a fixed underlying type, so the cast is defined even for a value
// that has no enumerator, and the lookup then finds no line.
void KeyLegendShow(int16_t context) {
    const auto* line = ui::KeyLineOf<KeyLine>(LINES, static_cast<KeyLine>(context));
    // Leaves before the context is stored, so an unknown context keeps both the line on screen and
    // the current keyLegendContext.
    if (line == nullptr) return;
    ui::keyLegendContext = context;
    // The calculator's own line goes to row 24, so row 0 needs a painting of its own, and only
    // while topRowInUse is 1.
    if (line->context == KeyLine::Calculator && ui::topRowInUse == 1) ui::KeyLinePaint(0, "", {}, STYLE);
    ui::KeyLinePaint(*line, STYLE);
}

// KeyLineContext yields int16_t, which selects the other overload; passing the enumerator itself
// would call this function again without end.
void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

}  // namespace nelb
