// The F4 history table: layout, turns and rows by pages, another block, the graph keys.
#include <gtest/gtest.h>

#include <cstdio>

#include "chart.h"
#include "history_fixture.h"
#include "window.h"
#include "zemb/game.h"
#include "zemb/screens.h"

namespace zhtest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::F;
using pc::keyword::LEFT;
using pc::keyword::PGDN;
using pc::keyword::PGUP;
using pc::keyword::RIGHT;

// Key line 5 with its key names.
const std::string KEY_LINE_TABLE =
    " <─нач. ─>конец PgUp-вверх PgDn-вниз F4-блоки F6,F7-график ESC-возврат F10-выход";

// Eight characters wide like a table cell, so the values of neighbouring turns can be joined and
// compared as one string.
std::string Value(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%8.0f", static_cast<double>(v));
    return text;
}

class TableTest : public HistoryTest {
protected:
    // The keys are queued first because HistoryShowTable reads them while it runs, and they must
    // include the ones that close the table. Afterwards waits.at(n) is the screen as it stood when
    // key n was awaited, so waits.at(0) shows the table before any key.
    void Run(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        zemb::HistoryShowTable(session);
    }
    // Screen row of indicator line i of the page (0 = the first row of the page).
    static int LineRow(int i) { return 3 + i; }
    // Screen column where the value of column c ends.
    static int ValueEnd(int c) { return 35 + 8 * c; }
};

TEST_F(TableTest, ShowsTheCurrentBlockSixTurnsAtATime) {
    Blocks({7, 2});
    FillDistinct();
    Run({K(RIGHT), K(ESC)});
    const Cells& s = frontEnd->waits.at(0);
    EXPECT_EQ(Row(s, 0, 14, 49), " Результаты работы за пpедыдущие партии (блок N: ");
    EXPECT_EQ(Attr(s, 14, 0), 30);
    EXPECT_EQ(Row(s, 0, 63, 1), "2");
    EXPECT_EQ(Row(s, 2, 4, 27), "             партии  NN:   ");
    // Block 2: opening in slot 8, turns 1 and 2 in slots 9 and 10.
    EXPECT_EQ(Row(s, 2, 35, 1), "1");
    EXPECT_EQ(Row(s, 2, 43, 1), "2");
    // The four columns without a turn must show no number.
    EXPECT_EQ(Row(s, 2, 44, 34), std::string(34, ' '));
    EXPECT_EQ(Row(s, LineRow(0), 2, 24), " производство т1        ");
    // In row 0 a value equals its slot number, so 9 and 10 also prove that the opening in slot 8
    // is left out.
    EXPECT_EQ(Row(s, LineRow(0), 28, 16), Value(9) + Value(10));
    EXPECT_EQ(Row(s, LineRow(19), 2, 24), " ср. цена т3 (игрок)    ");
    EXPECT_EQ(Row(s, LineRow(19), 28, 16), Value(19009) + Value(19010));
    EXPECT_EQ(Attr(s, 30, LineRow(0)), 31);
    EXPECT_EQ(Row(s, 24, 0, 80), KEY_LINE_TABLE);
    // Right with two turns changes nothing.
    EXPECT_EQ(Row(frontEnd->waits.at(1), LineRow(0), 28, 50), Row(s, LineRow(0), 28, 50));
    // Esc: the other key line, the table closed.
    EXPECT_FALSE(ui::WindowIsOpen(10));
    EXPECT_EQ(RowNow(24, 0, 42), "     F4 - история     Alt+F3 - калькулятор");
}

// Block 1 has seven turns, one more than fits, so Right shifts the window by a single turn. That
// shift has to survive the row paging that follows.
TEST_F(TableTest, TurnsAndRowPagesOfAnEarlierBlock) {
    Blocks({7, 2});
    FillDistinct();
    Run({K(F(4)), K(LEFT), K(ENTER), K(RIGHT), K(PGDN), K(PGDN), K(PGDN), K(PGUP), K(ESC)});
    // waits: 0 table, 1 chooser, 2 chooser on block 1, 3 block 1, 4 turns 2-7, 5 rows 20-39,
    // 6 rows 40-57, 7 rows 0-19 again, 8 rows 40-57.
    const Cells& b1 = frontEnd->waits.at(3);
    EXPECT_EQ(Row(b1, 0, 63, 1), "1");
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Row(b1, 2, ValueEnd(c), 1), std::to_string(c + 1));
        // Block 1 opens in slot 0, so the turn number is also the slot: row 1, turn 1 reads 1001.
        EXPECT_EQ(Row(b1, LineRow(1), ValueEnd(c) - 7, 8), Value(1000.f + static_cast<float>(c + 1)));
    }
    const Cells& right = frontEnd->waits.at(4);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Row(right, 2, ValueEnd(c), 1), std::to_string(c + 2));
        EXPECT_EQ(Row(right, LineRow(0), ValueEnd(c) - 7, 8), Value(static_cast<float>(c + 2)));
    }
    const Cells& page2 = frontEnd->waits.at(5);
    EXPECT_EQ(Row(page2, LineRow(0), 2, 24), " потребность т1         ");
    // Row 20, slot 2: the first column still shows turn 2 after the page change.
    EXPECT_EQ(Row(page2, LineRow(0), 28, 8), Value(20002));
    EXPECT_EQ(Row(page2, LineRow(19), 2, 24), " новый оборотный капитал");
    const Cells& page3 = frontEnd->waits.at(6);
    EXPECT_EQ(Row(page3, LineRow(0), 2, 24), " основные фонды (всего) ");
    EXPECT_EQ(Row(page3, LineRow(17), 2, 24), " запасы на складах т3   ");
    EXPECT_EQ(Row(page3, LineRow(17), 68, 8), Value(57007));
    // The last page has 18 rows, so the two lines below them must be cleared of what the full page
    // before it showed.
    EXPECT_EQ(Row(page3, LineRow(18), 1, 78), std::string(78, ' '));
    EXPECT_EQ(Row(frontEnd->waits.at(7), LineRow(0), 2, 24), " производство т1        ");
    EXPECT_EQ(Row(frontEnd->waits.at(8), LineRow(0), 2, 24), " основные фонды (всего) ");
}

// With a single block there is nothing to choose: F4 shows a message for a second and the table
// comes back by itself, so the one Esc that follows closes the table.
TEST_F(TableTest, BlockChooserWithOneBlockLeavesTheTable) {
    Blocks({3});
    FillDistinct();
    Run({K(F(4)), K(ESC)});
    ASSERT_FALSE(frontEnd->delays.empty());
    EXPECT_EQ(frontEnd->delays.at(0).ms, 1000u);
    EXPECT_NE(Row(frontEnd->delays.at(0).screen, 14, 23, 34).find("Сейчас идет первый блок"),
              std::string::npos);
    EXPECT_EQ(Row(frontEnd->waits.at(1), 0, 63, 1), "1");
    EXPECT_EQ(Row(frontEnd->waits.at(1), LineRow(0), 28, 24), Value(1) + Value(2) + Value(3));
}

TEST_F(TableTest, ChooserEscKeepsTheCurrentBlock) {
    Blocks({4, 1, 2});
    FillDistinct();
    // The first Esc leaves the chooser, although Left has already moved its choice to another
    // block; the second closes the table. The table is therefore back at waits.at(3), after the
    // table, the chooser and the moved chooser.
    Run({K(F(4)), K(LEFT), K(ESC), K(ESC)});
    const Cells& s = frontEnd->waits.at(3);
    EXPECT_EQ(Row(s, 0, 63, 1), "3");
    // Block 3: opening in slot 7, turns in slots 8 and 9.
    EXPECT_EQ(Row(s, LineRow(0), 28, 16), Value(8) + Value(9));
}

TEST_F(TableTest, GraphKeysNeedTwoTurns) {
    // Both graph keys must be refused the same way with one turn. Expecting exactly one delay in
    // each pass relies on every run starting with an empty record of delays.
    for (uint16_t key : {F(6), F(7)}) {
        Blocks({1});
        Run({K(key), K(ESC)});
        ASSERT_EQ(frontEnd->delays.size(), 1u);
        EXPECT_EQ(frontEnd->delays.at(0).ms, 1000u);
        EXPECT_EQ(Row(frontEnd->delays.at(0).screen, 12, 21, 41),
                  "    Недостаточно точек для графика       ");
        // The message window must be gone again once the table is back.
        EXPECT_FALSE(ui::WindowIsOpen(26));
    }
}

TEST_F(TableTest, PickerEscReturnsToTheTable) {
    Blocks({2});
    FillDistinct();
    zemb::helpTopic = " F4     ";
    // Both edges start at values other than those expected at the end, so the last two checks show
    // that the run itself set them even though no chart was drawn.
    tools::chartLeft = 70;
    tools::chartRight = 444;
    Run({K(F(7)), K(DOWN), K(ESC), K(ESC)});
    // Wait 1 is the picker as opened and wait 2 the picker after Down; the first Esc then brings
    // the table back for wait 3.
    const Cells& picker = frontEnd->waits.at(1);
    // The three columns start 25 cells apart, at 4, 29 and 54, and begin with indicators 0, 20 and
    // 40, the same rows that head the table's pages.
    EXPECT_EQ(Row(picker, 2, 4, 24), " производство т1        ");
    EXPECT_EQ(Row(picker, 2, 29, 24), " потребность т1         ");
    EXPECT_EQ(Row(picker, 2, 54, 24), " основные фонды (всего) ");
    EXPECT_EQ(Row(picker, 24, 0, 80),
              "ПРОБЕЛ-выбрать показатель    BK -построить графики      ESC -возврат   F10-выход");
    const Cells& back = frontEnd->waits.at(3);
    EXPECT_EQ(Row(back, 2, 4, 27), "             партии  NN:   ");
    // The picker covered these cells, so seeing the values and the key line again proves that the
    // table was redrawn in full width after Esc.
    EXPECT_EQ(Row(back, LineRow(0), 28, 16), Value(1) + Value(2));
    EXPECT_EQ(Row(back, 24, 0, 80), KEY_LINE_TABLE);
    // The help topic has to read the same after the picker as before it, or help would open on the
    // wrong subject in the table.
    EXPECT_STREQ(zemb::helpTopic, " F4     ");
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(tools::chartRight, 489);
}

}  // namespace
}  // namespace zhtest
