// The key lines: each context's text on its row in attribute 112, its key names again in 116;
// contexts without a line paint nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "qem/key_lines.h"
#include "screen.h"
#include "text_adapter.h"

namespace qemtest {
namespace {

// The runs of cells in attribute 116 of a row.
std::vector<std::string> RunsIn116(const Screen& s, int row) {
    // Scans the 80 columns left to right and gathers neighbouring cells of attribute 116 into one
    // string, so the result keeps screen order. In context 1, columns 4 and 5 give "F1" and the
    // hyphen in column 6, in 112, ends that run.
    std::vector<std::string> runs;
    std::string run;
    for (int x = 0; x < 80; ++x) {
        if (AttrOf(s, x, row) == 116) {
            run += RowOf(s, row, x, 1);
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    // A run that reaches column 79 has no following cell to end it, so it is stored here.
    if (!run.empty()) runs.push_back(run);
    return runs;
}

// One context's expected line. The row must be 0 or 24, since the test finds the other row as 24 -
// row, and the text must fill all 80 columns, outer blanks included.
struct LineCase {
    int16_t context;
    int row;
    std::string text;
    // An entry is a whole run, not a single key: "PgUp,PgDn" is one string because its comma is in
    // 116 too.
    std::vector<std::string> keys;
};

// A plain TEST without the game fixture: the key lines need no session, only the text adapter and
// the video set up in the loop.
TEST(KeyLines, TextsRowsAndKeyNames) {
    const LineCase cases[] = {
        {1,
         24,
         "    F1-помощь    F3-задания     F5-описание    Alt+F3-калькулятор   F10-выход   ",
         {"F1", "F3", "F5", "Alt+F3", "F10"}},
        {2,
         24,
         " F1-помощь  F2-расчет  F3-задания  F4-история  F5-описание  F9-начало  F10-выход",
         {"F1", "F2", "F3", "F4", "F5", "F9", "F10"}},
        {3,
         0,
         "F2-обор. ведомость PgUp,PgDn-листать счета <-,->-дебет/кредит Alt+F3-калькулятор",
         {"F2", "PgUp,PgDn", "<-,->", "Alt+F3"}},
        {4,
         0,
         "   F2-баланс    PgUp,PgDn-листать счета    ESC-возврат    Alt+F3-калькулятор    ",
         {"F2", "PgUp,PgDn", "ESC", "Alt+F3"}},
        {5,
         0,
         "F2-запись журнала PgUp,PgDn-хоз.операции \x18,\x19-счет <-,->-дебет/кредит ESC-возврат",
         {"F2", "PgUp,PgDn", "\x18,\x19", "<-,->", "ESC"}},
        {6,
         24,
         "F1-помощь F3-задания F4-история F5-описание Alt+F3-калькулятор F9-начало F10-вых",
         {"F1", "F3", "F4", "F5", "Alt+F3", "F9", "F10"}},
        {7,
         24,
         "   F1-помощь   F3-задания   F4-история   F5-описание   F9-начало   F10-выход    ",
         {"F1", "F3", "F4", "F5", "F9", "F10"}},
        {8,
         24,
         " F1-помощь F4-блок <- начало -> конец F6,F7-графики PgDn-баланс F10-вых.из игры ",
         {"F1", "F4", "<-", "->", "F6,F7", "PgDn", "F10"}},
        {9,
         24,
         "F1-помощь F4-блок <-начало ->конец F6,F7-графики PgUp-опер.инф-я F10-вых.из игры",
         {"F1", "F4", "<-", "->", "F6,F7", "PgUp", "F10"}},
        {10,
         24,
         " F1-помощь ПРОБЕЛ-выбор показателя ВК-построить график ESC-выход F10-вых.из игры",
         {"F1", "ПРОБЕЛ", "ВК", "ESC", "F10"}},
        {11,
         24,
         "  F1-помощь  <-,-> выбор блока  ВК-просмотреть блок  ESC-выход  F10-вых.из игры ",
         {"F1", "<-,->", "ВК", "ESC", "F10"}},
        {12,
         24,
         "F1-помощь  F3-задания  F4-история  F5-описание  F9-начало  ESC-возврат F10-выход",
         {"F1", "F3", "F4", "F5", "F9", "ESC", "F10"}},
        {13,
         24,
         "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ",
         {"F1", "F3", "F5", "ESC", "F10"}},
        {14,
         24,
         " F1-помощь F2-изм.налогов F3-задания F4-история F5-описание F9-начало F10-выход ",
         {"F1", "F2", "F3", "F4", "F5", "F9", "F10"}},
        {15,
         24,
         "  F1-помощь   F3-задания   F4-история   F5-описание   ВВОД-возврат   F10-выход  ",
         {"F1", "F3", "F4", "F5", "ВВОД", "F10"}},
        {16,
         24,
         "F1-помощь  F2-скорость  F3-задания F4-история  F5-описание  F9-начало  F10-выход",
         {"F1", "F2", "F3", "F4", "F5", "F9", "F10"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.context);
        // A new screen for each case: text left on row 24 by context 2 could otherwise fail the
        // blank-row check of context 3, which draws on row 0.
        pc::ResetTextAdapter();
        ui::ScrInitVideo();
        qem::KeyLegendShow(c.context);
        const Screen s = ScreenNow();
        EXPECT_EQ(RowOf(s, c.row), c.text);
        EXPECT_EQ(RunsIn116(s, c.row), c.keys);
        // RunsIn116 can't tell 112 from any other attribute, so this loop checks the remaining
        // cells, blanks included.
        for (int x = 0; x < 80; ++x) {
            const uint8_t a = AttrOf(s, x, c.row);
            EXPECT_TRUE(a == 112 || a == 116) << "column " << x;
        }
        EXPECT_EQ(RowOf(s, 24 - c.row), std::string(80, ' '));  // the other row untouched
        // The call also records the context shown in a global.
        EXPECT_EQ(ui::keyLegendContext, c.context);
    }
}

TEST(KeyLines, ContextsWithoutALinePaintNothing) {
    // 0 and 17 lie just outside the contexts 1 to 16 tested above. The braces give the list
    // elements the type int16_t.
    for (const int16_t context : {int16_t{0}, int16_t{17}, int16_t{-1}}) {
        pc::ResetTextAdapter();
        ui::ScrInitVideo();
        // Taken after the video set-up, so a difference can come only from KeyLegendShow.
        const Screen before = ScreenNow();
        qem::KeyLegendShow(context);
        EXPECT_EQ(ScreenNow(), before) << context;
    }
}

}  // namespace
}  // namespace qemtest
