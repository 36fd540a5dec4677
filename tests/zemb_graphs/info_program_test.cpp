// The information screens and graphs reached from the game's menus after two computed turns.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Two turns of the base variant, then the information menu.
constexpr const char* TWO_TURNS = R"(
wait 30000
Down Enter wait 2000
Up Enter wait 2000
Enter wait 500
)";

TEST(InfoProgram, ScreensOfTheInformationMenu) {
    // TWO_TURNS leaves the program in the information menu. Each Enter there opens a different
    // screen with no Down between, so the order of the dumps matters. F4 Enter takes the first
    // choice, the history of the first market.
    const std::string script = std::string(TWO_TURNS) + R"(
Enter dump stats
F4 Enter dump market
Right dump market_right
Esc Esc Esc
Enter dump finance
Esc
Enter dump operations
Esc
)";
    const pctest::Run run = pctest::RunProgram("zemb", script);
    EXPECT_EQ(run.exitCode, 3);  // the script ends in the information menu
    const std::vector<std::string> stats = run.Screen("stats");
    // ASSERT and not EXPECT: the rows are indexed below, and a shorter dump would be read past its
    // end.
    ASSERT_EQ(stats.size(), 25U);
    EXPECT_TRUE(Contains(stats[0], " ОБЩЕРЫНОЧНЫЕ ПОКАЗАТЕЛИ (выход ESC) "));
    EXPECT_TRUE(Contains(stats[2], "  Поволжье   Урал     Зап.Сибирь Дал.Восток   Центр         Всего"));
    EXPECT_TRUE(Contains(stats[19], "Средняя цена"));
    const std::vector<std::string> market = run.Screen("market");
    ASSERT_EQ(market.size(), 25U);
    EXPECT_TRUE(Contains(market[1], "Р Ы Н О К       Поволжье"));
    EXPECT_TRUE(Contains(market[2], "партии  NN:     1           2"));
    EXPECT_EQ(run.Screen("market_right")[2], market[2]);  // two turns: nothing further right
    EXPECT_TRUE(Contains(run.ScreenText("finance"), " ФИНАНСЫ ПРЕДПРИЯТИЯ  (выход ESC) "));
    EXPECT_TRUE(Contains(run.ScreenText("finance"), "ЧИСТАЯ ПРИБЫЛЬ"));
    EXPECT_TRUE(Contains(run.ScreenText("operations"), " ОПЕРАТИВНАЯ ИНФОРМАЦИЯ (выход ESC) "));
    EXPECT_TRUE(Contains(run.ScreenText("operations"), "товар  1      товар  2      товар  3"));
}

TEST(InfoProgram, PieAndSubjectGraphComeBackToTheirTables) {
    // Two turns are the least that both graphs accept. F8 starts on the first goods row, so one
    // Down picks the demand of good 2 for the pie, which Esc leaves. F4 Enter F6 Enter then
    // reaches the subject graph of the first good in the first market, and any key, here Space,
    // closes it.
    const std::string script = std::string(TWO_TURNS) + R"(
Enter F8 Down Enter
Esc dump after_pie
F4 Enter F6 Enter
Space dump after_subject
)";
    const pctest::Run run = pctest::RunProgram("zemb", script);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(Contains(run.Screen("after_pie")[0], " ОБЩЕРЫНОЧНЫЕ ПОКАЗАТЕЛИ (выход ESC) "));
    EXPECT_TRUE(Contains(run.Screen("after_pie")[5], "товар 1"));
    EXPECT_TRUE(Contains(run.Screen("after_subject")[1], "Р Ы Н О К       Поволжье"));
    // The key line at the bottom must be back as well, not just the table above it.
    EXPECT_TRUE(Contains(run.Screen("after_subject")[24], "F6-графики"));
}

}  // namespace
