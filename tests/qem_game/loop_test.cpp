// The game loop: the main menu with its key lines and topics, a month, the accounting item, F9 with
// the end of the block and its counters, the tables full, F10 with the exit questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyboard.h"
#include "menu.h"
#include "shell/model/block_slots.h"
#include "window.h"

namespace qemtest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;
using pctest::operator+;

const pctest::ScriptItem ENTER = K(kw::ENTER), DOWN = K(kw::DOWN), ESC = K(kw::ESC), RIGHT = K(kw::RIGHT),
                         F2 = K(kw::F(2)), F9 = K(kw::F(9)), F10 = K(kw::F(10)), SPACE = K(kw::SPACE);

// A month from the main menu: item 0, F2 on the plan.
const Keys MONTH = {ENTER, F2};

const std::string LINE_AT_START =
    " F1-помощь F2-изм.налогов F3-задания F4-история F5-описание F9-начало F10-выход ";
const std::string LINE_AFTER_A_MONTH =
    "F1-помощь F3-задания F4-история F5-описание Alt+F3-калькулятор F9-начало F10-вых";

class LoopTest : public GameTest {
protected:
    void Run(Keys keys) {
        Script(std::move(keys));
        RunBlocks();
    }
};

TEST_F(LoopTest, MainMenuKeyLinesAndTopics) {
    Run(Keys{DOWN, SPACE, ESC, K(kw::F(4)), ESC} + MONTH);
    const auto& w = frontEnd->waits;
    ASSERT_GE(w.size(), 7u);
    EXPECT_EQ(RowOf(w[0], 24), LINE_AT_START);
    EXPECT_EQ(RowOf(w[0], 11, 27, 24), " Хозяйственные операции ");
    EXPECT_EQ(RowOf(w[0], 12, 27, 20), " Бухгалтерский учет ");
    EXPECT_EQ(AttrOf(w[0], 27, 11), 0x70);  // the first item, highlighted
    const std::vector<std::string> topics(frontEnd->topics.begin(), frontEnd->topics.begin() + 5);
    // Down: "1"; Space is not served: the menu runs again from its first item, as Esc does; F4
    // shows the month table ("2"), Esc leaves it.
    EXPECT_EQ(topics, (std::vector<std::string>{"0", "1", "0", "0", "2"}));
    EXPECT_EQ(session->model.month.monthsInBlock, 1);
    EXPECT_EQ(RowOf(w.back(), 24), LINE_AFTER_A_MONTH);
}

// "Бухгалтерский учет" with months computed and nothing to post: the message for 1300 ms.
TEST_F(LoopTest, NothingToPost) {
    session->model.month.monthsInBlock = 1;
    Run({DOWN, ENTER});
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ms, 1300u);
    EXPECT_EQ(WindowRow(shown[0].screen, qem::WIN_MESSAGE, 0).substr(0, 33),
              "       Нет данных для регистрации");
}

TEST_F(LoopTest, RestartAtTheBlocksStartOnlyShowsTheStart) {
    Run({F9});
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ms, 2500u);
    EXPECT_EQ(WindowRow(shown[0].screen, qem::WIN_QUESTION, 0), "         Начало игpы.          ");
    EXPECT_EQ(frontEnd->waits.size(), 2u);  // the menu, and the menu again
    EXPECT_EQ(session->model.history.blockNumber, 1);
    EXPECT_EQ(session->blockRestartRequested, 0);
}

// One month, then F9 ДА and the save question. ДА: the next block in fresh slots (month slot 2,
// quarter slot 1); НЕТ: the same block again in its own slots (0 and 0). Either way the new
// block starts from the start values, stored in its first slots.
TEST_F(LoopTest, BlockCountersAfterSavingAndNotSaving) {
    struct Case {
        const char* name;
        Keys saveAnswer;
        int16_t block, turnIndex, quarterIndex;
        std::array<int16_t, 3> blockEndTurn, blockEndQuarter;
    };
    const Case cases[] = {
        {"ДА (no report file: Esc, НЕТ)", {ENTER, ESC, RIGHT, ENTER}, 2, 2, 1, {-1, 1, 2}, {-1, 0, 1}},
        {"НЕТ", {RIGHT, ENTER}, 1, 0, 0, {-1, 0, 0}, {-1, 0, 0}},
        {"Esc rings, then НЕТ", {ESC, RIGHT, ENTER}, 1, 0, 0, {-1, 0, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        session->model.month.quarterInBlock = 1;  // as if a quarter had been closed
        Run(MONTH + Keys{F9, ENTER} + c.saveAnswer);
        const qem::AccountingHistory& h = session->model.history;
        EXPECT_EQ(h.blockNumber, c.block);
        EXPECT_EQ(h.turnSlots.index, c.turnIndex);
        EXPECT_EQ(h.quarterSlots.index, c.quarterIndex);
        for (std::size_t b = 0; b < 3; ++b) {
            EXPECT_EQ(h.turnSlots.blockEnd[b], c.blockEndTurn[b]) << "block " << b;
            EXPECT_EQ(h.quarterSlots.blockEnd[b], c.blockEndQuarter[b]) << "block " << b;
        }
        const qem::AccountingMonthState& m = session->model.month;
        EXPECT_EQ(m.monthsInBlock, 0);
        EXPECT_EQ(m.quarterInBlock, 0);
        EXPECT_EQ(m.postingPending, 0);
        EXPECT_FLOAT_EQ(m.capacity, 64);
        EXPECT_FLOAT_EQ(h.monthHistory[0][static_cast<std::size_t>(c.turnIndex)], 64);
        EXPECT_EQ(session->blockRestartRequested, 0);
        EXPECT_EQ(frontEnd->Bells(), c.saveAnswer.size() == 3 ? 1 : 0);
        // The questions: the restart question, then the save question with its topic.
        const auto& w = frontEnd->waits;
        const std::size_t save = w.size() - 1 - c.saveAnswer.size();
        EXPECT_EQ(WindowRow(w[save - 1], qem::WIN_QUESTION, 0).substr(0, 28), "  Переходим на начало игры ?");
        EXPECT_EQ(frontEnd->topics[save - 1], "7");
        EXPECT_EQ(WindowRow(w[save], qem::WIN_QUESTION, 0),
                  "  " + std::string("   Сохpанить pезультаты? ") + "    ");
        EXPECT_EQ(frontEnd->topics[save], "8");
        // The next block's menu, with the key line of a block's start.
        EXPECT_EQ(RowOf(w.back(), 24), LINE_AT_START);
    }
}

// The twentieth block saved: no further block fits, so it is said and the block is played again
// in its own slots.
TEST_F(LoopTest, NoBlockAfterTheTwentieth) {
    qem::AccountingHistory& h = session->model.history;
    h.blockNumber = shell::BLOCK_CAPACITY;
    for (int b = 1; b <= shell::BLOCK_CAPACITY; ++b) {
        h.turnSlots.blockEnd[static_cast<std::size_t>(b)] = static_cast<int16_t>(2 * b - 1);
        h.quarterSlots.blockEnd[static_cast<std::size_t>(b)] = static_cast<int16_t>(b - 1);
    }
    h.turnSlots.index = h.turnSlots.blockEnd[20] = 38;  // block 20 starts in slot 38
    h.quarterSlots.index = 19;
    Run(MONTH + Keys{F9, ENTER, ENTER, ESC, RIGHT, ENTER});  // no report file: Esc, НЕТ
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 2u);  // "Расчет произведен", then
    EXPECT_EQ(shown[1].ms, 2500u);
    EXPECT_EQ(WindowRow(shown[1].screen, qem::WIN_MESSAGE, 0).substr(0, 28), " Места для нового блока нет:");
    EXPECT_EQ(WindowRow(shown[1].screen, qem::WIN_MESSAGE, 1).substr(0, 26), " блок будет сыгран заново.");
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(h.blockNumber, 20);
    EXPECT_EQ(h.turnSlots.index, 38);
    EXPECT_EQ(h.turnSlots.blockEnd[20], 38);
    EXPECT_EQ(h.quarterSlots.index, 19);
}

// F10: without a month computed no save question; with one the save question, and either answer
// ends the program with code 0.
TEST_F(LoopTest, ExitQuestions) {
    struct Case {
        const char* name;
        Keys keys;
        bool saveAsked;
    };
    const Case cases[] = {
        {"at the start", {F10, ENTER}, false},
        {"after a month, ДА", MONTH + Keys{F10, ENTER, ENTER}, true},
        {"after a month, НЕТ", MONTH + Keys{F10, ENTER, RIGHT, ENTER}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Run(c.keys);
        EXPECT_TRUE(programEnded);
        EXPECT_EQ(exitCode, 0);
        bool asked = false;
        for (const Screen& s : frontEnd->waits) asked = asked || Shows(s, "    Сохранить результаты ? ");
        EXPECT_EQ(asked, c.saveAsked);
    }
}

// F10 answered НЕТ: the menu goes on.
TEST_F(LoopTest, ExitDeclined) {
    Run({F10, RIGHT, ENTER, ESC});
    EXPECT_FALSE(programEnded);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(frontEnd->topics.back(), "0");
}

}  // namespace
}  // namespace qemtest
