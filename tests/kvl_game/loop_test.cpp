// The loop's blocks: the turn's messages, F9 before and after a turn, bankruptcy, the history's end,
// F7 without an argument.
#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"
#include "kvl/model/history_table.h"
#include "kvl/model/investment_config.h"
#include "window.h"

namespace kvltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::F;
using pc::keyword::RIGHT;

// Window 8 (22,9-60,12): its interior rows 0 and 1 are screen rows 10 and 11 from column 23.
std::string Line(const Screen& s, int row) {
    std::string line = RowOf(s, 10 + row, 23, 37);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

class Loop : public KvlGameTest {};

// Turn 1 with a credit of bank 1 due at turn 1 and the loans of clients 3 and 5 due at turn 1:
// the overdue credit comes first, titled with the bank's name, then the repayments in client order,
// each debt after the turn's interest (500 x 1.10 = 550, 2000 x 1.05 = 2100).
TEST_F(Loop, TurnMessagesComeInOrder) {
    StartBlock();
    kvl::PortfolioState& p = session->model.portfolio;
    p.banks[1].credit = 1000;
    p.banks[1].rate = 10;
    p.banks[1].dueTurn = 1;
    p.clients[2] = {.debt = 500, .rate = 10, .dueTurn = 1};
    p.clients[4] = {.debt = 2000, .rate = 5, .dueTurn = 1};
    Script({K(F(2))});
    RunLoop();
    const std::vector<Shown> shown = Messages(*frontEnd);
    ASSERT_EQ(shown.size(), 3u);

    EXPECT_EQ(shown[0].ms, 3000u);
    EXPECT_EQ(Line(shown[0].screen, 0), "    Кредит не погашен в срок.");
    EXPECT_EQ(Line(shown[0].screen, 1), "   Процентная ставка удвоена.");
    EXPECT_NE(RowOf(shown[0].screen, 9, 22, 39).find("СОЦБАНК"), std::string::npos) << "the title";

    EXPECT_EQ(shown[1].ms, 2000u);
    EXPECT_EQ(Line(shown[1].screen, 0), "   Клиент 3 погашает кредит");
    EXPECT_EQ(Line(shown[1].screen, 1), " Возвращаемая сумма:     550 руб.");
    EXPECT_EQ(AttrOf(shown[1].screen, 26, 10), 0x4E);
    EXPECT_EQ(RowOf(shown[1].screen, 9, 22, 39).find("СОЦБАНК"), std::string::npos) << "no title";
    EXPECT_EQ(Line(shown[2].screen, 0), "   Клиент 5 погашает кредит");
    EXPECT_EQ(Line(shown[2].screen, 1), " Возвращаемая сумма:    2100 руб.");

    EXPECT_EQ(ui::WindowAt(kvl::WIN_MESSAGE).title, nullptr);
    EXPECT_EQ(ui::WindowAt(kvl::WIN_MESSAGE).textAttr, 79);
    EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_MESSAGE));
    EXPECT_EQ(p.banks[1].rate, 20);
}

TEST_F(Loop, F9BeforeATurnOnlySaysSo) {
    Script({K(F(9))});
    RunLoop();
    const std::vector<Shown> shown = Messages(*frontEnd);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ms, 2500u);
    EXPECT_EQ(RowOf(shown[0].screen, 10, 35, 11), "Начало игpы");  // window 29, column 10
    EXPECT_EQ(session->restartPending, 0);
    EXPECT_EQ(session->model.history.lastSlot, 0);
    EXPECT_STREQ(ui::currentTopicKey, "1") << "the main screen again";
}

// F9 after one turn, with the configuration file changed meanwhile: a new block reads it again.
TEST_F(Loop, F9AfterATurn) {
    struct Case {
        const char* what;
        std::vector<pctest::ScriptItem> answers;
        int16_t lastSlot, blockCount, turn;
        float account;  // of the block's opening state, from the file changed after the start
    };
    const Case cases[] = {
        {"no restart", {K(RIGHT), K(ENTER)}, 1, 1, 1, 65000},
        {"Esc", {K(ESC)}, 1, 1, 1, 65000},
        {"restart, saved", {K(ENTER), K(ENTER), K(ENTER)}, 2, 2, 0, 70000},  // and the report's name
        {"restart, not saved", {K(ENTER), K(RIGHT), K(ENTER)}, 0, 1, 0, 70000},
        {"restart, Esc to saving", {K(ENTER), K(ESC)}, 0, 1, 0, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Script({K(F(2))});
        RunLoop();
        WriteFile("base.ifk", "70000 10000 5000\r\n100 10 10\r\n200 15 20\r\n0 0 0 0 0 0 50\r\n2000\r\n");
        Script(std::vector{K(F(9))} + c.answers);
        RunLoop();
        const kvl::InvestmentHistory& h = session->model.history;
        EXPECT_EQ(h.lastSlot, c.lastSlot);
        EXPECT_EQ(h.blockCount, c.blockCount);
        EXPECT_EQ(h.currentBlock, c.blockCount);
        EXPECT_EQ(session->model.portfolio.turn, c.turn);
        EXPECT_EQ(session->model.portfolio.currentAccount, c.account);
        EXPECT_EQ(h.HistoryTable[0][h.lastSlot], c.account);
        EXPECT_EQ(h.BlockEndTable[1], c.blockCount == 2 ? 1 : h.lastSlot) << "where block 1 ends";
        EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_MESSAGE));
    }
}

TEST_F(Loop, RestartQuestionsAsShown) {
    Script({K(F(2)), K(F(9)), K(ENTER)});
    RunLoop();
    ASSERT_EQ(frontEnd->waits.size(), 4u);
    EXPECT_EQ(Line(frontEnd->waits[2], 0), "   Переходим на начало игры ?");
    EXPECT_EQ(RowOf(frontEnd->waits[2], 11, 33, 16), "  ДА      НЕТ   ");
    EXPECT_EQ(Line(frontEnd->waits[3], 0), "   Cохранить Ваши результаты ?");
    EXPECT_STREQ(ui::currentTopicKey, "F9");
}

// No credit running (the one there is was flagged overdue) and the net assets below 0.
TEST_F(Loop, Bankruptcy) {
    struct Case {
        const char* what;
        float dueTurn;  // of a credit of 3 000 000 at 10 %
        std::vector<pctest::ScriptItem> answer;
        bool bankrupt;
        int16_t lastSlot, blockCount;
    };
    const Case cases[] = {
        {"overdue, not saved", 1, {K(RIGHT), K(ENTER)}, true, 0, 1},
        {"overdue, Esc", 1, {K(ESC)}, true, 0, 1},
        {"overdue, saved", 1, {K(ENTER), K(ENTER)}, true, 2, 2},  // and the report's name
        {"still running", 5, {}, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        StartBlock();
        kvl::BankCredit& bank = session->model.portfolio.banks[0];
        bank.credit = 3e6;
        bank.rate = 10;
        bank.dueTurn = c.dueTurn;
        Script(std::vector{K(F(2))} + c.answer);
        RunLoop();
        const std::vector<Shown> shown = Messages(*frontEnd);
        const auto bankrupt = std::find_if(shown.begin(), shown.end(), [](const Shown& m) {
            return Line(m.screen, 0) == "         Вы банкрот!";
        });
        EXPECT_EQ(bankrupt != shown.end(), c.bankrupt);
        const kvl::InvestmentHistory& h = session->model.history;
        EXPECT_EQ(h.lastSlot, c.lastSlot);
        EXPECT_EQ(h.blockCount, c.blockCount);
        if (!c.bankrupt) {
            EXPECT_EQ(session->model.portfolio.turn, 1);
            continue;
        }
        EXPECT_EQ(bankrupt->ms, 3000u);
        EXPECT_EQ(Line(bankrupt->screen, 1), "     Начинаем игру с начала");
        // The save question, the second line cleared for its bar.
        const Screen& question = frontEnd->waits[1];
        EXPECT_EQ(Line(question, 0), "   Cохранить Ваши результаты ?");
        EXPECT_EQ(RowOf(question, 11, 23, 10), std::string(10, ' '));
        EXPECT_EQ(session->model.portfolio.turn, 0) << "a new block";
        EXPECT_EQ(session->model.portfolio.banks[0].credit, 0);
        EXPECT_EQ(session->configLoaded, 1) << "read again";
        // saved: the block is in the report, its two columns
        const std::string report = ReadFile("kvl.rez");
        EXPECT_EQ(report.find("      N партии :              1            2\n") != std::string::npos,
                  c.blockCount == 2);
    }
}

// F2 needs a column for the turn and one for the next block's opening; a saved block needs room for
// a block that can play a turn, else the same block starts again.
TEST_F(Loop, HistoryLimit) {
    kvl::InvestmentHistory& h = session->model.history;
    h.lastSlot = kvl::HISTORY_COLUMNS - 3;
    h.BlockEndTable[0] = kvl::HISTORY_COLUMNS - 4;
    StartBlock();
    Script({K(F(2)), K(F(2)), K(F(9)), K(ENTER), K(ENTER), K(ENTER)});  // the report's name too
    RunLoop();
    const std::vector<Shown> shown = Messages(*frontEnd);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].ms, 3000u);
    EXPECT_EQ(Line(shown[0].screen, 0), "       История игры заполнена.");
    EXPECT_EQ(Line(shown[0].screen, 1), "      Нажмите F9 - начало игры.");
    EXPECT_EQ(frontEnd->counters[2].turn, 1) << "the refused turn changed nothing";
    EXPECT_EQ(frontEnd->counters[2].lastSlot, kvl::HISTORY_COLUMNS - 2);
    EXPECT_EQ(Line(shown[1].screen, 0), "       История игры заполнена.");
    EXPECT_EQ(Line(shown[1].screen, 1), "       Блок начинается заново.");
    EXPECT_EQ(h.lastSlot, kvl::HISTORY_COLUMNS - 3) << "the block again in its own columns";
    EXPECT_EQ(h.blockCount, 1);
    EXPECT_EQ(session->model.portfolio.turn, 0);
}

TEST_F(Loop, F7WithoutArgumentNamesTheBaseConfiguration) {
    Script({K(F(7))});
    RunLoop();
    const std::vector<Shown> shown = Messages(*frontEnd);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ms, 2000u);
    EXPECT_EQ(RowOf(shown[0].screen, 10, 31, 20), "БАЗОВАЯ КОНФИГУРАЦИЯ");  // window 3, column 8
    EXPECT_EQ(RowOf(shown[0].screen, 24, 0, 11), " F1-помощь ") << "the construction mode's key line";
    EXPECT_EQ(session->restartPending, 0);
}

}  // namespace
}  // namespace kvltest
