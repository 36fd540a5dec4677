// The statistics: the table of a group over the exchange days of a block, its pages and its block
// chooser, the indicator picker, and F10 while an older block is shown.
//
// The history by hand: block 1 ended in column 4 (columns 0 to 4), block 2 is in play at turn 5
// (columns 5 to 10, its opening state and five days); cell (row r, column c) holds 100 c + r, and
// bank 0's due turn (row 54) is flagged in column 7.
#include "kvl/statistics.h"

#include <functional>
#include <string>
#include <vector>

#include "chart.h"
#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"
#include "kvl/model/history_table.h"
#include "kvl/screens.h"
#include "video.h"
#include "window.h"

namespace kvltest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::F;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;
using pc::keyword::SPACE;
using pc::keyword::UP;
using pctest::ScriptItem;
using Keys = std::vector<ScriptItem>;

std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// The day labels of a page (screen row 1, from column 35, 13 apart), trimmed.
std::vector<std::string> Labels(const Screen& s) {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) out.push_back(Trim(RowOf(s, 1, 35 + 13 * i, 3)));
    return out;
}

// The values of a table row on screen (screen row y, window column 23 + 13 k), trimmed.
std::vector<std::string> Values(const Screen& s, int y) {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) out.push_back(Trim(RowOf(s, y, 24 + 13 * i, 13)));
    return out;
}

class Statistics : public KvlGameTest {
protected:
    void SetUp() override {
        KvlGameTest::SetUp();
        StartBlock();
        kvl::InvestmentHistory& h = session->model.history;
        for (int r = 0; r < kvl::HISTORY_ROWS; ++r) {
            for (int c = 0; c < 12; ++c) h.HistoryTable[r][c] = static_cast<float>(100 * c + r);
        }
        h.HistoryTable[54][7] = -10.0F;
        h.BlockEndTable[1] = 4;
        h.BlockEndTable[2] = 10;
        h.currentBlock = h.blockCount = 2;
        h.lastSlot = 10;
        session->model.portfolio.turn = 5;
        session->shownBlock = 2;
    }
    void Run(const std::function<void()>& screen, const Keys& keys) {
        Script(keys);
        try {
            screen();
            left = true;
        } catch (const pctest::ScriptEnded&) {
            left = false;
        } catch (const ProgramEnded&) {
            left = false;
        }
    }
    void Table(int16_t first, int16_t last, const Keys& keys) {
        Run([&] { kvl::HistoryShowTable(*session, first, last); }, keys);
    }
    int16_t picked = 99;
    void Pick(int16_t first, int16_t last, const Keys& keys) {
        Run([&] { picked = kvl::ChartPickIndicators(*session, first, last); }, keys);
    }
    bool left = false;
};

TEST_F(Statistics, BlockInPlayShowsTheOpeningStateAndEveryDay) {
    Table(52, 67, {});
    ASSERT_EQ(frontEnd->waits.size(), 1u);
    const Screen& s = frontEnd->waits[0];
    EXPECT_EQ(RowOf(s, 0, 64, 14), "Номер блока  2");
    EXPECT_EQ(AttrOf(s, 64, 0), 0x1E);
    EXPECT_EQ(RowOf(s, 1, 11, 11), "партия NN: ");
    EXPECT_EQ(Labels(s), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(AttrOf(s, 35, 1), 0x1E);
    // Row 52 on screen row 2 with its caption; columns 5 to 8.
    EXPECT_EQ(Trim(RowOf(s, 2, 2, 20)), "Расчетный счет");
    EXPECT_EQ(Values(s, 2), (std::vector<std::string>{"552", "652", "752", "852"}));
    EXPECT_EQ(AttrOf(s, 36, 2), 0x1F);
    // Bank 0's due turn, flagged in column 7: a dash, right-aligned.
    EXPECT_EQ(RowOf(s, 4, 50, 13), "            -");
    EXPECT_EQ(Values(s, 4), (std::vector<std::string>{"554", "654", "-", "854"}));
    // The last row of the group, 67, on screen row 17; nothing below it.
    EXPECT_EQ(Values(s, 17), (std::vector<std::string>{"567", "667", "767", "867"}));
    EXPECT_EQ(Trim(RowOf(s, 18, 1, 78)), "");
    EXPECT_EQ(Trim(RowOf(s, 24, 0, 80)),
              "F1-пом. F3-задания F4-блок F5-опис. <-нач.->кон. F6,F7-гpаф. ESC-возв. F10-выход");
    EXPECT_STREQ(ui::currentTopicKey, "F4");
    EXPECT_TRUE(ui::WindowIsOpen(kvl::WIN_TABLE_LOWER));
}

TEST_F(Statistics, GroupsTakeTheirWindow) {
    struct Case {
        int16_t first, last, window;
    };
    for (const Case& c : {Case{0, 2, 28}, Case{3, 10, 28}, Case{11, 29, 28}, Case{30, 39, 27},
                          Case{40, 48, 27}, Case{49, 51, 27}, Case{52, 67, 27}, Case{68, 76, 27}}) {
        Fresh();  // the history of SetUp again
        Table(c.first, c.last, {});
        EXPECT_TRUE(ui::WindowIsOpen(c.window)) << c.first;
        EXPECT_FALSE(ui::WindowIsOpen(c.window == 27 ? 28 : 27)) << c.first;
        // The group's last row stands on screen row last - first + 2.
        const Screen& s = frontEnd->waits[0];
        EXPECT_EQ(Values(s, c.last - c.first + 2)[0], std::to_string(500 + c.last)) << c.first;
    }
}

TEST_F(Statistics, PagesStopAtBothEnds) {
    // Six days: Right shows the last four (3 to 6) and stays there; Left goes back four, not below 1.
    Table(0, 2, {K(LEFT), K(RIGHT), K(RIGHT), K(LEFT), K(LEFT), K(RIGHT)});
    const std::vector<Screen>& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 7u);
    using L = std::vector<std::string>;
    const L first = {"1", "2", "3", "4"}, last = {"3", "4", "5", "6"};
    EXPECT_EQ(Labels(w[0]), first);
    EXPECT_EQ(Labels(w[1]), first) << "Left on the first page";
    EXPECT_EQ(Labels(w[2]), last);
    EXPECT_EQ(Labels(w[3]), last) << "Right on the last page";
    EXPECT_EQ(Labels(w[4]), first);
    EXPECT_EQ(Labels(w[5]), first);
    EXPECT_EQ(Labels(w[6]), last);
    EXPECT_EQ(Values(w[2], 2), (std::vector<std::string>{"700", "800", "900", "1000"}));
}

TEST_F(Statistics, FewerDaysThanAPage) {
    session->model.portfolio.turn = 1;
    Table(0, 2, {K(RIGHT)});
    const Screen& s = frontEnd->waits.back();
    EXPECT_EQ(Labels(s), (std::vector<std::string>{"1", "2", "", ""}));
    EXPECT_EQ(Values(s, 2), (std::vector<std::string>{"500", "600", "", ""}));
}

TEST_F(Statistics, ChooserShowsAnOlderBlockAndEscLeavesTheBlockInPlayShown) {
    // F4, Left to block 1, Esc keeps it (as Enter would); the table shows its five columns 0 to 4.
    Table(0, 2, {K(F(4)), K(LEFT), K(ESC), K(RIGHT), K(ESC)});
    EXPECT_TRUE(left);
    const std::vector<Screen>& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(Trim(RowOf(w[1], 8, 26, 34)), "Всего  сыграно  2   блока");
    EXPECT_EQ(Trim(RowOf(w[2], 10, 26, 34)), "БЛОК  ==>    1");
    EXPECT_EQ(RowOf(w[3], 0, 64, 14), "Номер блока  1");
    EXPECT_EQ(Labels(w[3]), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Values(w[3], 2), (std::vector<std::string>{"0", "100", "200", "300"}));
    EXPECT_EQ(Labels(w[4]), (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(Values(w[4], 2), (std::vector<std::string>{"100", "200", "300", "400"}));
    // The block in play stayed current throughout, and is shown again after the table.
    for (const Counters& c : frontEnd->counters) EXPECT_EQ(c.currentBlock, 2);
    EXPECT_EQ(session->shownBlock, 2);
    EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_TABLE));
}

TEST_F(Statistics, GraphsWantTwoDays) {
    session->model.portfolio.turn = 0;
    Table(0, 2, {K(F(6)), K(F(7))});
    const std::vector<Shown> m = Messages(*frontEnd);
    ASSERT_EQ(m.size(), 2u);
    for (const Shown& shown : m) {
        EXPECT_EQ(shown.ms, 1000u);
        EXPECT_EQ(RowOf(shown.screen, 9, 26, 33), "  Недостаточно точек для графика ");
    }
    EXPECT_EQ(session->dynamicsChart.ChartSlotTable.count, 0) << "no picker";
}

TEST_F(Statistics, PickerTakesEachRowOnce) {
    // Space on row 0, Up to row 0 again and Space: the message, a bell and 3 s; Enter ends with one.
    Pick(0, 2, {K(SPACE), K(UP), K(SPACE), K(ENTER)});
    EXPECT_TRUE(left);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(session->dynamicsChart.ChartSlotTable.count, 1);
    EXPECT_EQ(session->dynamicsChart.ChartSlotTable.indicator[0], 0);
    const std::vector<Shown> m = Messages(*frontEnd);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].ms, 3000u);
    EXPECT_EQ(RowOf(m[0].screen, 10, 30, 21), "Показатель уже выбран");
    EXPECT_EQ(frontEnd->Bells(), 1);
    // The picked caption in attribute 52, the cursor a cell at column 1 in 78.
    const Screen& s = frontEnd->waits[1];
    EXPECT_EQ(Trim(RowOf(s, 2, 2, 18)), "Расчетный счет");
    EXPECT_EQ(AttrOf(s, 2, 2), 52);
    EXPECT_EQ(AttrOf(s, 1, 3), 78) << "the cursor moved down";
    EXPECT_EQ(AttrOf(s, 1, 2), 17);
}

TEST_F(Statistics, PickerLimitAndWrap) {
    struct Case {
        const char* what;
        int alt;
        Keys keys;
        int16_t result;
        std::vector<int16_t> rows;
    };
    const Case cases[] = {
        {"four end it at once", 0, {K(SPACE), K(SPACE), K(SPACE), K(SPACE)}, 0, {11, 12, 13, 14}},
        {"three on the alternate display", 1, {K(SPACE), K(SPACE), K(SPACE)}, 0, {11, 12, 13}},
        {"Up from the first row to the last", 0, {K(UP), K(SPACE), K(ENTER)}, 0, {29}},
        {"Down from the last row to the first", 0, {K(UP), K(DOWN), K(SPACE), K(ENTER)}, 0, {11}},
        {"Space past the last row wraps", 0, {K(UP), K(SPACE), K(SPACE), K(ENTER)}, 0, {29, 11}},
        {"Enter with none", 0, {K(DOWN), K(ENTER)}, -1, {}},
        {"Esc", 0, {K(SPACE), K(ESC)}, -1, {11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tools::altDisplay = static_cast<int16_t>(c.alt);
        Pick(11, 29, c.keys);
        tools::altDisplay = 0;
        EXPECT_TRUE(left);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_EQ(picked, c.result);
        ASSERT_EQ(session->dynamicsChart.ChartSlotTable.count, static_cast<int16_t>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(session->dynamicsChart.ChartSlotTable.indicator[i], c.rows[i]);
    }
}

TEST_F(Statistics, MenuLeadsToEachGroupAndBack) {
    // Item 2 (loans, rows 11 to 29); the menu starts again at item 0: item 3, the securities
    // sub-menu, and its item 1 (rows 40 to 48).
    Run([&] { kvl::HistoryShowMenu(*session); },
        {K(DOWN), K(DOWN), K(ENTER), K(ESC), K(DOWN), K(DOWN), K(DOWN), K(ENTER), K(DOWN), K(ENTER), K(ESC),
         K(ESC), K(ESC)});
    EXPECT_TRUE(left);
    const std::vector<Screen>& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 13u);
    EXPECT_EQ(RowOf(w[0], 0, 25, 25), " СТАТИСТИКА ДЕЛОВОЙ ИГРЫ ");
    EXPECT_EQ(AttrOf(w[0], 25, 0), 116);
    EXPECT_EQ(Trim(RowOf(w[3], 2, 1, 20)), "Расчетный счет") << "row 11";
    EXPECT_EQ(Trim(RowOf(w[3], 3, 1, 20)), "Долг КЛИЕНТА 1");
    EXPECT_EQ(Trim(RowOf(w[10], 2, 1, 22)), "Нал.      АВТОМАЗ") << "row 40";
    for (int16_t win : {26, 27, 28, 37}) EXPECT_FALSE(ui::WindowIsOpen(win)) << win;
}

// F10 while the table shows block 1: the exit saves the block in play, block 2 with its days.
TEST_F(Statistics, ExitFromAnOlderBlockSavesTheBlockInPlay) {
    TearDown();
    KvlGameTest::SetUp();
    Script({K(F(2)), K(F(9)), K(ENTER), K(ENTER), K(ENTER),  // a day; F9 saving, kvl.rez
            K(F(2)), K(F(2)),                                // two days of block 2
            K(F(4)), K(ENTER), K(F(4)), K(LEFT), K(ENTER),   // the table of block 1
            K(F(10)), K(RIGHT), K(ENTER), K(ENTER)});        // exit, saving
    RunLoop();
    ASSERT_TRUE(programEnded);
    EXPECT_EQ(session->model.history.currentBlock, 2);
    const std::string report = ReadFile("kvl.rez");
    const std::size_t second = report.find("Результаты игры в блоке N: 2");
    ASSERT_NE(second, std::string::npos);
    const std::size_t days = report.find("N партии :", second);
    ASSERT_NE(days, std::string::npos);
    const std::string line = report.substr(days, report.find('\n', days) - days);
    EXPECT_EQ(Trim(line.substr(10)), "1            2            3");
}

}  // namespace
}  // namespace kvltest
