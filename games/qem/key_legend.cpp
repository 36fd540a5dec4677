// The key lines: 80 cells in attribute 112 with their key names again in 116.
#include "globals.h"
#include "key_line.h"
#include "key_marks.h"
#include "qem/key_lines.h"

namespace qem {
namespace {

// Background * 16 + text colour: 112 is 7 * 16 + 0 and 116 is 7 * 16 + 4, so a key name keeps the
// line's background and changes only its text colour.
constexpr uint8_t LINE_ATTR = 112;
constexpr uint8_t KEY_ATTR = 116;

// Spaces pad each text to the 80 cells of STYLE.width. Here the gaps are 4, 4, 5, 4, 3 and 3
// around words of 9, 10, 11, 18 and 9 characters. A changed word needs its gaps adjusted.
constexpr const char* L1 = "    F1-помощь    F3-задания     F5-описание    Alt+F3-калькулятор   F10-выход   ";
constexpr const char* L2 = " F1-помощь  F2-расчет  F3-задания  F4-история  F5-описание  F9-начало  F10-выход";
constexpr const char* L3 = "F2-обор. ведомость PgUp,PgDn-листать счета <-,->-дебет/кредит Alt+F3-калькулятор";
constexpr const char* L4 = "   F2-баланс    PgUp,PgDn-листать счета    ESC-возврат    Alt+F3-калькулятор    ";
// Characters 24 and 25 show as the up and down arrows.
constexpr const char* L5 =
    "F2-запись журнала PgUp,PgDn-хоз.операции \x18,\x19-счет <-,->-дебет/кредит ESC-возврат";
// The last word is cut to fit: written out as in L7 it would make 82 characters.
constexpr const char* L6 = "F1-помощь F3-задания F4-история F5-описание Alt+F3-калькулятор F9-начало F10-вых";
constexpr const char* L7 = "   F1-помощь   F3-задания   F4-история   F5-описание   F9-начало   F10-выход    ";
constexpr const char* L8 = " F1-помощь F4-блок <- начало -> конец F6,F7-графики PgDn-баланс F10-вых.из игры ";
// L8 offers PgDn and L9 PgUp, matching the keys by which the month table and the quarter table
// switch to each other.
constexpr const char* L9 = "F1-помощь F4-блок <-начало ->конец F6,F7-графики PgUp-опер.инф-я F10-вых.из игры";
constexpr const char* L10 =
    " F1-помощь ПРОБЕЛ-выбор показателя ВК-построить график ESC-выход F10-вых.из игры";
constexpr const char* L11 =
    "  F1-помощь  <-,-> выбор блока  ВК-просмотреть блок  ESC-выход  F10-вых.из игры ";
constexpr const char* L12 =
    "F1-помощь  F3-задания  F4-история  F5-описание  F9-начало  ESC-возврат F10-выход";
constexpr const char* L13 =
    "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ";
constexpr const char* L14 =
    " F1-помощь F2-изм.налогов F3-задания F4-история F5-описание F9-начало F10-выход ";
constexpr const char* L15 =
    "  F1-помощь   F3-задания   F4-история   F5-описание   ВВОД-возврат   F10-выход  ";
constexpr const char* L16 =
    "F1-помощь  F2-скорость  F3-задания F4-история  F5-описание  F9-начало  F10-выход";

// Each entry gives the context, the screen row, the text and the key names to mark, listed from
// left to right. A name must be spelled as in its text, so a reworded line may need its marks
// changed too. The marks are worked out at compile time.
constexpr ui::KeyLineEntry<KeyLine> LINES[] = {
    {KeyLine::Viewers, 24, L1, ui::KeyMarksIn(L1, {"F1", "F3", "F5", "Alt+F3", "F10"})},
    {KeyLine::Plan, 24, L2, ui::KeyMarksIn(L2, {"F1", "F2", "F3", "F4", "F5", "F9", "F10"})},
    {KeyLine::TAccounts, 0, L3, ui::KeyMarksIn(L3, {"F2", "PgUp,PgDn", "<-,->", "Alt+F3"})},
    {KeyLine::TurnoverSheet, 0, L4, ui::KeyMarksIn(L4, {"F2", "PgUp,PgDn", "ESC", "Alt+F3"})},
    {KeyLine::Journal, 0, L5, ui::KeyMarksIn(L5, {"F2", "PgUp,PgDn", "\x18,\x19", "<-,->", "ESC"})},
    {KeyLine::MainMenu, 24, L6, ui::KeyMarksIn(L6, {"F1", "F3", "F4", "F5", "Alt+F3", "F9", "F10"})},
    {KeyLine::Screen, 24, L7, ui::KeyMarksIn(L7, {"F1", "F3", "F4", "F5", "F9", "F10"})},
    {KeyLine::HistoryMonths, 24, L8, ui::KeyMarksIn(L8, {"F1", "F4", "<-", "->", "F6,F7", "PgDn", "F10"})},
    {KeyLine::HistoryQuarters, 24, L9, ui::KeyMarksIn(L9, {"F1", "F4", "<-", "->", "F6,F7", "PgUp", "F10"})},
    {KeyLine::IndicatorPicker, 24, L10, ui::KeyMarksIn(L10, {"F1", "ПРОБЕЛ", "ВК", "ESC", "F10"})},
    {KeyLine::BlockChooser, 24, L11, ui::KeyMarksIn(L11, {"F1", "<-,->", "ВК", "ESC", "F10"})},
    {KeyLine::Back, 24, L12, ui::KeyMarksIn(L12, {"F1", "F3", "F4", "F5", "F9", "ESC", "F10"})},
    {KeyLine::Calculator, 24, L13, ui::KeyMarksIn(L13, {"F1", "F3", "F5", "ESC", "F10"})},
    {KeyLine::MainMenuAtStart, 24, L14, ui::KeyMarksIn(L14, {"F1", "F2", "F3", "F4", "F5", "F9", "F10"})},
    {KeyLine::SpeedDialog, 24, L15, ui::KeyMarksIn(L15, {"F1", "F3", "F4", "F5", "ВВОД", "F10"})},
    {KeyLine::RoleMenuAutomatic, 24, L16, ui::KeyMarksIn(L16, {"F1", "F2", "F3", "F4", "F5", "F9", "F10"})},
};

constexpr ui::KeyLineStyle STYLE{.lineAttr = LINE_ATTR, .keyAttr = KEY_ATTR, .width = 80};

}  // namespace

// Every int16_t can be cast here, because KeyLine has int16_t as its fixed underlying type; a
// value without an entry is caught by the null test.
void KeyLegendShow(int16_t context) {
    const auto* line = ui::KeyLineOf<KeyLine>(LINES, static_cast<KeyLine>(context));
    // Returning before the assignment keeps the recorded context on the last line actually
    // painted.
    if (line == nullptr) return;
    // One context is kept for both rows, so the last call wins: after Journal and then Screen it
    // holds 7.
    ui::keyLegendContext = context;
    ui::KeyLinePaint(*line, STYLE);
}

// The conversion to int16_t selects the other overload; passing the enum itself on would call this
// one again without end.
void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

}  // namespace qem
