// The F4 table: its row pages and column pages, an earlier block through the chooser, the charts'
// refusal of a block without a turn, and the indicator picker.
#include "yal/history_table.h"

#include <cstdio>

#include "chart.h"
#include "game_fixture.h"
#include "video.h"
#include "window.h"
#include "yal/charts.h"

namespace yaltest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::PGDN;
using pc::keyword::PGUP;
using pc::keyword::RIGHT;
using pc::keyword::SPACE;
using pc::keyword::UP;
const pctest::ScriptItem F4 = K(pc::keyword::F(4));
const pctest::ScriptItem F6 = K(pc::keyword::F(6));
const pctest::ScriptItem F7 = K(pc::keyword::F(7));

// The value of a row in a column: row x 1000 + column, as the table writes it.
std::string Value(int row, int column) {
    char text[16];
    std::snprintf(text, sizeof text, "%8.0f", row * 1000.0 + column);
    return text;
}

// Screen rows: the column numbers on row 1, the page's first indicator on row 2; the values of the
// page's column k from screen column 29 + 8k, its number from 36 + 8k.
constexpr int NUMBER_ROW = 1, FIRST_ROW = 2;
int ValueCol(int k) {
    return 29 + 8 * k;
}
int NumberCol(int k) {
    return 36 + 8 * k;
}

class HistoryTable : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int row = 0; row < yal::HISTORY_ROWS; ++row) {
            for (int column = 0; column < yal::HISTORY_COLUMNS; ++column)
                session->model.history.value[row][column] = static_cast<float>(row * 1000 + column);
        }
    }
    void TearDown() override { tools::altDisplay = 0; }
    // Block 1 in play with columns 0 .. count - 1 (count - 1 turns played).
    void OneBlock(int count) {
        yal::TurnState& e = session->model.engine;
        e.turn = static_cast<int16_t>(count - 1);
        e.historySlot = static_cast<int16_t>(count - 1);
        e.blockTable[2] = e.historySlot;
    }
    // Block 1 of columns 0 to 3, block 2 in play with columns 4 to 10.
    void TwoBlocks() {
        yal::TurnState& e = session->model.engine;
        e.blockCount = e.shownBlock = 2;
        e.blockTable[2] = 3;
        e.blockTable[3] = 10;
        e.historySlot = 10;
        e.turn = 6;
    }
    // The table until Esc leaves it; the screen at every key.
    void Show(std::vector<pctest::ScriptItem> keys) {
        Script(keys);
        yal::HistoryShowTable(*session);
        ASSERT_TRUE(frontEnd->Finished());
    }
    const Shot& At(std::size_t i) const { return frontEnd->keyShots.at(i); }
    const Shot& Last() const { return frontEnd->keyShots.at(frontEnd->keyShots.size() - 1); }
};

// The numbers of the columns shown, from first, and the first row's values under them (the block's
// first column at base).
void ExpectColumns(const Shot& s, int first, int shown, int row, int base = 0) {
    for (int k = 0; k < shown; ++k) {
        const std::string number = std::to_string(first + k);
        EXPECT_EQ(s.Row(NUMBER_ROW, NumberCol(k), static_cast<int>(number.size())), number) << k;
        EXPECT_EQ(s.Row(FIRST_ROW, ValueCol(k), 8), Value(row, base + first - 1 + k)) << k;
    }
    if (shown == yal::HISTORY_PAGE_COLUMNS) return;
    EXPECT_EQ(Trim(s.Row(NUMBER_ROW, NumberCol(shown), 79 - NumberCol(shown))), "");
    EXPECT_EQ(Trim(s.Row(FIRST_ROW, ValueCol(shown), 79 - ValueCol(shown))), "");
}

TEST_F(HistoryTable, FirstPageOfTheBlockInPlay) {
    OneBlock(3);
    Show({K(ESC)});
    const Shot& s = At(0);
    EXPECT_EQ(s.Row(0, 19, 41), "═ Сведения об AO и игроках (блок N: 1 ) ═");
    EXPECT_EQ(s.Row(NUMBER_ROW, 9, 21), "Номер биржевого дня :");
    EXPECT_EQ(s.Attr(9, NUMBER_ROW), 0x1E);
    EXPECT_EQ(s.Attr(NumberCol(0), NUMBER_ROW), 0x1E);
    // The block's first column is numbered 1 and holds its starting state.
    ExpectColumns(s, 1, 3, 0);
    EXPECT_EQ(s.Row(FIRST_ROW, 2, 27), " ЮПИТЕР: прибыль           ");
    EXPECT_EQ(s.Attr(3, FIRST_ROW), 0x1F);
    EXPECT_EQ(s.Attr(ValueCol(0) + 7, FIRST_ROW), 0x1F);
    EXPECT_EQ(s.Row(FIRST_ROW + 13, 2, 27), " САТУРН: предложение облиг.");
    EXPECT_EQ(s.Row(FIRST_ROW + 13, ValueCol(2), 8), Value(13, 2));
    EXPECT_EQ(Trim(s.Row(FIRST_ROW + 14, 1, 78)), "");
    EXPECT_EQ(s.topic, " hlpf4  ");
    EXPECT_FALSE(s.cursorShown);
    EXPECT_EQ(s.Row(24), " <── влево ──> вправо PgDn-вниз PgUp-вверх F4-блоки  F6,F7-графики  Esc-возврат ");
    // Esc: the turn loop's key line, the screen as it was.
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_HISTORY));
    EXPECT_EQ(RowNow(24, 0, 20), "F1-помощь F3-задания");
    EXPECT_EQ(RowNow(2, 3, 7), "ПРИБЫЛЬ");
}

struct RowPageCase {
    const char* name;
    std::vector<pctest::ScriptItem> keys;  // before Esc
    int first, end;                        // the rows shown at Esc
    const char* firstCaption;
    const char* lastCaption;
};

class RowPages : public HistoryTable, public ::testing::WithParamInterface<RowPageCase> {};

TEST_P(RowPages, RowsShown) {
    const RowPageCase& t = GetParam();
    OneBlock(2);
    Show(t.keys + std::vector{K(ESC)});
    const Shot& s = Last();
    const int lastRow = FIRST_ROW + t.end - 1 - t.first;
    EXPECT_EQ(Trim(s.Row(FIRST_ROW, 2, 27)), t.firstCaption);
    EXPECT_EQ(Trim(s.Row(lastRow, 2, 27)), t.lastCaption);
    EXPECT_EQ(s.Row(FIRST_ROW, ValueCol(1), 8), Value(t.first, 1));
    EXPECT_EQ(s.Row(lastRow, ValueCol(1), 8), Value(t.end - 1, 1));
    if (lastRow < 23) {
        EXPECT_EQ(Trim(s.Row(lastRow + 1, 1, 78)), "");
    }
    // The column numbers stay.
    ExpectColumns(s, 1, 2, t.first);
}

const RowPageCase ROW_PAGE_CASES[] = {
    {"First", {}, 0, 14, " ЮПИТЕР: прибыль", " САТУРН: предложение облиг."},
    {"Second", {K(PGDN)}, 14, 30, " ВЕНЕРА: прибыль", " Суммарная прибыль AO"},
    {"Third", {K(PGDN), K(PGDN)}, 30, 52, " ИГРОК 1: наличность", "    И.2 кол. облиг.: МАРС"},
    {"AfterTheThirdTheFirst",
     {K(PGDN), K(PGDN), K(PGDN)},
     0,
     14,
     " ЮПИТЕР: прибыль",
     " САТУРН: предложение облиг."},
    {"BeforeTheFirstTheThird", {K(PGUP)}, 30, 52, " ИГРОК 1: наличность", "    И.2 кол. облиг.: МАРС"},
    {"BackUp", {K(PGDN), K(PGDN), K(PGUP)}, 14, 30, " ВЕНЕРА: прибыль", " Суммарная прибыль AO"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RowPages, ::testing::ValuesIn(ROW_PAGE_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

struct ColumnPageCase {
    const char* name;
    int count;                             // columns of the block
    std::vector<pctest::ScriptItem> keys;  // before Esc
    int first, shown;                      // the columns shown at Esc, numbered from 1
};

class ColumnPages : public HistoryTable, public ::testing::WithParamInterface<ColumnPageCase> {};

TEST_P(ColumnPages, ColumnsShown) {
    const ColumnPageCase& t = GetParam();
    OneBlock(t.count);
    Show(t.keys + std::vector{K(ESC)});
    ExpectColumns(Last(), t.first, t.shown, 0);
}

const ColumnPageCase COLUMN_PAGE_CASES[] = {
    {"SixAtATime", 14, {}, 1, 6},
    {"RightShowsTheNextSix", 14, {K(RIGHT)}, 7, 6},
    {"TheLastPageEndsAtTheLastColumn", 14, {K(RIGHT), K(RIGHT)}, 9, 6},
    {"RightStopsThere", 14, {K(RIGHT), K(RIGHT), K(RIGHT)}, 9, 6},
    {"LeftFromTheLastPage", 14, {K(RIGHT), K(RIGHT), K(LEFT)}, 3, 6},
    {"LeftStopsAtTheFirst", 14, {K(RIGHT), K(LEFT), K(LEFT)}, 1, 6},
    {"EightColumns", 8, {K(RIGHT)}, 3, 6},
    {"FewerThanSix", 4, {K(RIGHT), K(LEFT)}, 1, 4},
    {"OnlyTheStartColumn", 1, {K(RIGHT)}, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ColumnPages, ::testing::ValuesIn(COLUMN_PAGE_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(HistoryTable, AnEarlierBlockThenEscBackToTheBlockInPlay) {
    TwoBlocks();
    // On the second column page of block 2: F4, Left to block 1, Esc (which keeps the block moved
    // to); block 1 from its first column; Esc leaves.
    Show({K(RIGHT), F4, K(LEFT), K(ESC), K(PGDN), K(ESC)});
    const Shot& chooser = At(2);
    EXPECT_EQ(chooser.Row(11, 26, 34), "    Всего  сыграно  2   блока     ");
    EXPECT_EQ(chooser.topic, " 11     ");
    const Shot& earlier = At(4);
    EXPECT_EQ(earlier.Row(0, 54, 2), " 1");
    ExpectColumns(earlier, 1, 4, 0);
    EXPECT_EQ(earlier.engine.shownBlock, 1);
    EXPECT_EQ(earlier.topic, " hlpf4  ");
    ExpectColumns(At(5), 1, 4, 14);  // its second row page
    EXPECT_EQ(session->model.engine.shownBlock, 2);

    // The next F4 shows the block in play.
    Show({K(ESC)});
    EXPECT_EQ(At(0).Row(0, 54, 2), " 2");
    ExpectColumns(At(0), 1, 6, 0, 4);
}

TEST_F(HistoryTable, ChartsOfABlockWithOnlyItsStartColumnAreRefused) {
    Show({F6, F7, K(ESC)});
    ASSERT_EQ(frontEnd->delayShots.size(), 2u);
    for (const auto& d : frontEnd->delayShots) {
        EXPECT_EQ(d.ms, 1000u);
        EXPECT_EQ(d.shot.Row(9, 26, 33), "  Недостаточно точек для графика ");
        EXPECT_EQ(d.shot.Row(24, 0, 30), "   выбрать показатель - ПРОБЕЛ");
    }
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_NO_POINTS));
    EXPECT_EQ(At(2).Row(24, 0, 12), " <── влево ─");
    EXPECT_EQ(session->dynamicsChart.ChartSlotTable.count, 0);
}

// The picker over the table's page, as F6 and F7 call it.
class Picker : public HistoryTable {
protected:
    int16_t Pick(std::vector<pctest::ScriptItem> keys) {
        OneBlock(8);
        session->chart.chartBase = 0;
        session->chart.chartCount = 8;
        ui::WinOpen(yal::WIN_HISTORY);
        yal::HistoryShowPage(*session, 0, 14);
        Script(keys);
        const int16_t result = yal::ChartPickIndicators(*session, 2, 2, 0, 14);
        EXPECT_TRUE(frontEnd->Finished());
        return result;
    }
    std::vector<int16_t> Picked() const {
        const tools::ChartSlots& t = session->dynamicsChart.ChartSlotTable;
        return {t.indicator.begin(), t.indicator.begin() + t.count};
    }
};

struct PickCase {
    const char* name;
    bool alternate;
    std::vector<pctest::ScriptItem> keys;
    int16_t result;
    std::vector<int16_t> picked;
};

class PickCases : public Picker, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickCases, Result) {
    const PickCase& t = GetParam();
    tools::altDisplay = t.alternate ? 1 : 0;
    EXPECT_EQ(Pick(t.keys), t.result);
    EXPECT_EQ(Picked(), t.picked);
}

const PickCase PICK_CASES[] = {
    {"FourAtMost", false, Repeat(SPACE, 4), yal::PICK_DONE, {0, 1, 2, 3}},
    {"ThreeOnTheAlternateDisplay", true, Repeat(SPACE, 3), yal::PICK_DONE, {0, 1, 2}},
    {"EnterAfterOne", false, {K(DOWN), K(SPACE), K(ENTER)}, yal::PICK_DONE, {1}},
    {"ARowPickedTwice", false, {K(SPACE), K(UP), K(SPACE), K(ENTER)}, yal::PICK_DONE, {0, 0}},
    {"FromRow0UpToRow51AndBack", false, {K(UP), K(SPACE), K(SPACE), K(ENTER)}, yal::PICK_DONE, {51, 0}},
    {"DownOverTheFirstPage", false, Repeat(DOWN, 14) + std::vector{K(SPACE), K(ENTER)}, yal::PICK_DONE, {14}},
    {"OtherKeysIgnored",
     false,
     {K(RIGHT), F6, K(pc::keyword::F(9)), K(SPACE), K(ENTER)},
     yal::PICK_DONE,
     {0}},
    {"EnterWithNothingPicked", false, {K(DOWN), K(ENTER)}, yal::PICK_CANCELLED, {}},
    {"EscCancels", false, {K(SPACE), K(ESC)}, yal::PICK_CANCELLED, {0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PickCases, ::testing::ValuesIn(PICK_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Picker, MarkerAndMarks) {
    Pick({K(SPACE), K(DOWN), K(ESC)});
    // The red marker beside the first row, then beside the third; the first row's caption marked.
    EXPECT_EQ(At(0).Row(FIRST_ROW, 1, 2), "  ");
    EXPECT_EQ(At(0).Attr(1, FIRST_ROW), 0x4C);
    EXPECT_EQ(At(0).Attr(2, FIRST_ROW), 0x4C);
    EXPECT_EQ(At(0).topic, " hlpf4  ");
    const Shot& third = At(2);
    EXPECT_EQ(third.Attr(1, FIRST_ROW + 2), 0x4C);
    for (int row : {FIRST_ROW, FIRST_ROW + 1}) EXPECT_EQ(third.Attr(1, row), 0x11) << row;
    EXPECT_EQ(third.Row(FIRST_ROW, 3, 15), "ЮПИТЕР: прибыль");
    EXPECT_EQ(third.Attr(3, FIRST_ROW), 0x3E);
    EXPECT_EQ(third.Attr(3, FIRST_ROW + 1), 0x1F);  // passed over, not picked
}

TEST_F(Picker, UpFromRow0RedrawsTheLastPageAndDownComesBack) {
    Pick({K(UP), K(DOWN), K(ESC)});
    const Shot& last = At(1);
    EXPECT_EQ(Trim(last.Row(FIRST_ROW, 2, 27)), " ИГРОК 1: наличность");
    EXPECT_EQ(last.Attr(1, FIRST_ROW + 21), 0x4C);  // row 51
    EXPECT_EQ(last.Row(FIRST_ROW + 21, ValueCol(0), 8), Value(51, 0));
    const Shot& first = At(2);
    EXPECT_EQ(Trim(first.Row(FIRST_ROW, 2, 27)), " ЮПИТЕР: прибыль");
    EXPECT_EQ(first.Attr(1, FIRST_ROW), 0x4C);
    EXPECT_EQ(Trim(first.Row(FIRST_ROW + 14, 1, 78)), "");
}

TEST_F(HistoryTable, PickerPageShowsTheBlocksFirstColumnsThenTheTableComesBack) {
    OneBlock(14);
    // The table on its second column page; F6, the picker down to row 14, Esc; Esc.
    Show(std::vector{K(RIGHT), F6} + Repeat(DOWN, 14) + std::vector{K(ESC), K(ESC)});
    const Shot& picking = At(16);
    EXPECT_EQ(Trim(picking.Row(FIRST_ROW, 2, 27)), " ВЕНЕРА: прибыль");
    EXPECT_EQ(picking.Attr(1, FIRST_ROW), 0x4C);
    ExpectColumns(picking, 1, 6, 14);
    EXPECT_EQ(picking.Row(24, 0, 30), "   выбрать показатель - ПРОБЕЛ");
    const Shot& back = At(17);
    EXPECT_EQ(Trim(back.Row(FIRST_ROW, 2, 27)), " ЮПИТЕР: прибыль");
    ExpectColumns(back, 7, 6, 0);
    EXPECT_EQ(back.Row(24, 0, 12), " <── влево ─");
}

}  // namespace
}  // namespace yaltest
