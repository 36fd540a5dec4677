// The main menu's passes, F6 from it, the exit question from it and the exit's save rule.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "keyboard.h"
#include "klint/key_lines.h"
#include "screen.h"

namespace klinttest {
namespace {

namespace kw = pc::keyword;

class MainMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ui::DesktopFill(0x71);
    }
};

// Menu 4 at (18, 9): its items at column 19, rows 10 and 11.
uint8_t ItemAttr(const Screen& s, int item) {
    return AttrOf(s, 19, 10 + item);
}

TEST_F(MainMenuTest, TheMenuInItsWindowWithTheKeptItemAndTopic) {
    session->menuItem = 1;
    Script({});
    RunMainMenu();
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(s, 7, 10, 2), "\xC9\xCD");  // window 14's frame at (10, 7)
    EXPECT_EQ(RowOf(s, 10, 19, 46), "         ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА          ");
    EXPECT_EQ(RowOf(s, 11, 19, 46), "          РАЗРАБОТКА  ПЛАНА  СБЫТА            ");
    EXPECT_EQ(ItemAttr(s, 0), 0x20);
    EXPECT_EQ(ItemAttr(s, 1), 0x1E);
    EXPECT_EQ(RowOf(s, 24, 0, 80),
              " F1-помощь F3-задания F5-описание F6-себестоимость Alt+F3-калькулятор F10-выход ");
    EXPECT_EQ(ui::keyLegendContext, klint::KeyLineContext(klint::KeyLine::MainMenu));
    EXPECT_EQ(ui::currentTopicKey, std::string("16"));
    EXPECT_EQ(session->gameMode, klint::GameMode::MainMenu);
}

TEST_F(MainMenuTest, KeysThatChooseNoModeDrawTheMenuAgain) {
    struct Case {
        const char* name;
        int16_t start;
        std::vector<pctest::ScriptItem> keys;
        int16_t itemAfter;
    };
    const Case cases[] = {
        {"Esc", 0, {K(kw::ESC)}, 0},
        {"Space on the last item", 1, {K(kw::SPACE)}, 1},
        {"another key", 1, {K(kw::F(4))}, 1},
        {"F6, then Esc", 0, {K(kw::F(6)), K(kw::ESC)}, 0},
        {"the plan mode left with F9 and yes", 1, {K(kw::ENTER), K(kw::F(9)), K(kw::ENTER)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ui::DesktopFill(0x71);
        session->menuItem = c.start;
        Script(c.keys);
        RunMainMenu();
        const Screen& again = frontEnd->waits.back();
        EXPECT_EQ(ItemAttr(again, c.itemAfter), 0x1E);
        EXPECT_EQ(ItemAttr(again, 1 - c.itemAfter), 0x20);
        EXPECT_EQ(RowOf(again, 11, 19, 46), RowOf(frontEnd->waits[0], 11, 19, 46));
        EXPECT_EQ(RowOf(again, 24), RowOf(frontEnd->waits[0], 24));
        EXPECT_EQ(session->menuItem, c.itemAfter);
        EXPECT_EQ(session->model.costValue, 4);
    }
}

// F6 over the menu: window 44 in front of it; Esc closes the window and the menu is drawn again.
TEST_F(MainMenuTest, CostValueOverTheMenu) {
    Script(std::vector{K(kw::F(6))} + Typed("12") + std::vector{K(kw::ESC)});
    RunMainMenu();
    ASSERT_EQ(frontEnd->waits.size(), 6u);
    EXPECT_TRUE(Shows(frontEnd->waits[1], "Введите значение себестоимости"));
    EXPECT_EQ(RowOf(frontEnd->waits[1], 7, 10, 2), "\xC9\xCD");  // window 14 behind it
    EXPECT_EQ(session->model.costValue, 12);
    EXPECT_EQ(frontEnd->waits[5], frontEnd->waits[0]);
}

// From the main menu the program ends without the save question, also with research turns.
TEST_F(MainMenuTest, ExitFromTheMainMenu) {
    session->model.research.k = 3;
    Script({K(kw::F(10)), K(kw::RIGHT), K(kw::ENTER), K(kw::F(10)), K(kw::ENTER)});
    RunMainMenu();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(frontEnd->Finished());
    // The menu, the question, no, the menu again with its topic, the question: no save question.
    ASSERT_EQ(frontEnd->waits.size(), 5u);
    EXPECT_EQ(RowOf(frontEnd->waits[1], 12, 25, 27), "   Вы хотите выйти из игры?");
    EXPECT_EQ(frontEnd->waits[3], frontEnd->waits[0]);
    EXPECT_EQ(ui::currentTopicKey, std::string("15"));
}

TEST_F(MainMenuTest, SaveRuleOfTheExitQuestion) {
    struct Case {
        klint::GameMode mode;
        int16_t turns;
        bool asked;
    };
    const Case cases[] = {
        {klint::GameMode::MainMenu, 0, false}, {klint::GameMode::MainMenu, 4, false},
        {klint::GameMode::Research, 0, false}, {klint::GameMode::Research, 1, true},
        {klint::GameMode::Plan, 0, false},  // no plan recorded yet
    };
    for (const Case& c : cases) {
        session->gameMode = c.mode;
        session->model.research.k = c.turns;
        EXPECT_EQ(klint::ExitResultsUnsaved(*session), c.asked) << static_cast<int>(c.mode) << " " << c.turns;
    }
}

}  // namespace
}  // namespace klinttest
