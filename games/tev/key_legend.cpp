// The key lines: 80 cells in attribute 70 with each key name again in 74 at its own column.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "globals.h"
#include "key_line.h"
#include "key_marks.h"
#include "tev/key_lines.h"

namespace tev {
namespace {

// A name missing from its line does not compile.
constexpr ui::KeyLineEntry<KeyLine> Marked(KeyLine context, int16_t row, const char* text,
                                           std::initializer_list<const char*> names) {
    // The marks are worked out from the text, so no column is typed by hand: in the Plain line F1
    // follows four blanks and is marked at column 4. Moving a name within its text needs no other
    // change.
    return {context, row, text, ui::KeyMarksIn(text, names)};
}

// These lines only tell the player about keys; serving them is up to the screens and the
// framework, so a change of keys has to be made in both places. OrderChoiceTop is the one line for
// row 0, the others go to row 24.
constexpr std::array LINES = {
    Marked(KeyLine::Plain, 24,
           "    F1-помощь    F3-задания     F5-описание    Alt+F3-калькулятор   F10-выход   ",
           {"F1", "F3", "F5", "Alt+F3", "F10"}),
    Marked(KeyLine::KindMenuFirst, 24,
           "  F1-помощь  F3-задания  F4-история  F5-описание  F8-названия фирм  F10-выход   ",
           {"F1", "F3", "F4", "F5", "F8", "F10"}),
    Marked(KeyLine::AuctionQuestion, 24,
           " F1-помощь  F3-задания  F4-история  F5-описание  F6-заявки  F9-начало F10-выход ",
           {"F1", "F3", "F4", "F5", "F6", "F9", "F10"}),
    Marked(KeyLine::OrderChoiceTop, 0,
           "    ПРОБЕЛ-выбор заявки/отмена выбора     F2-начало торгов     ESC-возврат      ",
           {"ПРОБЕЛ", "F2", "ESC"}),
    Marked(KeyLine::OrderChoice, 24,
           "   F1-помощь   F3-задания   F4-история   F5-описание   F9-начало   F10-выход    ",
           {"F1", "F3", "F4", "F5", "F9", "F10"}),
    Marked(KeyLine::Decision, 24,
           "F1-помощь F3-задания F4-история F5-описание F6-заявки F7-шаг F9-начало F10-выход",
           {"F1", "F3", "F4", "F5", "F6", "F7", "F9", "F10"}),
    Marked(KeyLine::HistoryTable, 24,
           "F1-помощь Alt+F3-калькулятор F4-блок <--начало  -->конец F6,F7-гpафики F10-выход",
           {"F1", "Alt+F3", "F4", "<--", "-->", "F6,F7", "F10"}),
    Marked(KeyLine::IndicatorPicker, 24,
           " F1-помощь ПРОБЕЛ-выбор показателя ВК-построить график ESC-выход F10-вых.из игры",
           {"F1", "ПРОБЕЛ", "ВК", "ESC", "F10"}),
    Marked(KeyLine::BlockChooser, 24,
           "  F1-помощь  <-,-> выбор блока  ВК-просмотреть блок  ESC-выход  F10-вых.из игры ",
           {"F1", "<-,->", "ВК", "ESC", "F10"}),
    Marked(KeyLine::Entry, 24,
           "  F1-помощь   F3-задания   F4-история   F5-описание   ESC-возврат   F10-выход   ",
           {"F1", "F3", "F4", "F5", "ESC", "F10"}),
    Marked(KeyLine::Calculator, 24,
           "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ",
           {"F1", "F3", "F5", "ESC", "F10"}),
    Marked(KeyLine::KindMenuLater, 24,
           "F1-помощь F3-задания F4-история F5-описание Alt+F3-калькулятор F9-начало F10-вых",
           {"F1", "F3", "F4", "F5", "Alt+F3", "F9", "F10"}),
    Marked(KeyLine::PlayerOrders, 24,
           " F1-помощь  F3-задания  F4-история  F5-описание  Alt+F3-калькулятор  F10-выход  ",
           {"F1", "F3", "F4", "F5", "Alt+F3", "F10"}),
};

constexpr ui::KeyLineStyle STYLE{.lineAttr = 0x70, .keyAttr = 0x74, .width = 80};

// Takes a plain number, which the cast does not check; one that matches no entry gives null, and
// the caller must test for it.
const ui::KeyLineEntry<KeyLine>* LineOf(int16_t context) {
    // Context 7 has the line of 5.
    const KeyLine wanted = context == KeyLineContext(KeyLine::OrderChoiceSame)
                               ? KeyLine::OrderChoice
                               : static_cast<KeyLine>(context);
    // The result points into LINES, which lives as long as the program, so it may be kept.
    return ui::KeyLineOf<KeyLine>(LINES, wanted);
}

}  // namespace

// The framework calls this form through the painter hook set in GameInstallFramework.
void KeyLegendShow(int16_t context) {
    const ui::KeyLineEntry<KeyLine>* line = LineOf(context);
    // Leaves before anything is recorded or painted, so an unknown number keeps both the last line
    // and its context.
    if (line == nullptr) return;
    // Records the context as given, not that of the line found: for 7 the line of 5 is painted,
    // but 7 is kept.
    ui::keyLegendContext = context;
    // Row 0 is painted over only for the calculator, and only while topRowInUse is 1; other
    // contexts leave the top row as it stands.
    if (context == KeyLineContext(KeyLine::Calculator) && ui::topRowInUse == 1) {
        ui::KeyLinePaint(0, "", {}, STYLE);
    }
    ui::KeyLinePaint(*line, STYLE);
}

void KeyLegendShow(KeyLine line) {
    // The number picks the int16_t overload, so a screen naming its line gets the same lookup and
    // recording as the framework.
    KeyLegendShow(KeyLineContext(line));
}

}  // namespace tev
