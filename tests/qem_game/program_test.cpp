// The accounting game run whole, headless: the start plain, with "auto" and with "AUTO"; F9 before
// a month; a month with its message and the reminder; F9 with the save question and the block
// played again; a second month; F10 with the exit and save questions.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

using pctest::DumpCells;

constexpr long START_SECONDS = 946728000;  // PC_TIME
// The title runs to its end on the virtual clock before the shifts are drawn.
constexpr long TITLE_SECONDS = 20;

const std::string START = "wait 30000\n";
const std::string EXIT_YES = "F10 Enter\nwait 500 Esc\n";

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

// The operative panel's six values ("%7.0f") on a dumped screen.
std::string Panel(const pctest::Run& run, const std::string& dump) {
    const auto s = run.Screen(dump);
    std::string values;
    for (int row = 6; row <= 11; ++row) values += DumpCells(s.at(static_cast<std::size_t>(row)), 47, 7) + "|";
    return values;
}

class QemProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new pctest::Run(pctest::RunProgram("qem", "trace notice\n" + START + R"(dump menu
trace start9
F9
dump afterstart9
Enter dump plan
Down Down Enter Down Enter
trace month
F2
dump computed
Enter dump reminder
Esc
Down Enter dump nothing
F9 dump restart
Enter dump save
Right Enter dump replayed
Enter F2
Enter dump reminder2
Esc
F10 dump exit
Enter dump savequestion
Right Enter
wait 500 Esc
)",
                                                 {.env = {{"PC_TIME", std::to_string(START_SECONDS)}}}));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static pctest::Run* run;
};

pctest::Run* QemProgram::run = nullptr;

TEST_F(QemProgram, EndsWithExitCodeZero) {
    EXPECT_EQ(run->exitCode, 0) << run->stderrText;
    EXPECT_FALSE(run->HasFile("qem.rez"));
}

TEST_F(QemProgram, MainMenuAtTheStartWithoutTheAutomaticNotice) {
    const auto s = run->Screen("menu");
    ASSERT_EQ(s.size(), 25u);
    EXPECT_EQ(DumpCells(s[11], 27, 24), " Хозяйственные операции ");
    EXPECT_EQ(DumpCells(s[12], 27, 20), " Бухгалтерский учет ");
    EXPECT_EQ(s[24], " F1-помощь F2-изм.налогов F3-задания F4-история F5-описание F9-начало F10-выход ");
    EXPECT_EQ(run->TracedWith("notice", "Загружен  режим"), 0);
}

TEST_F(QemProgram, RestartBeforeAMonthOnlyShowsTheStart) {
    EXPECT_EQ(run->TracedWith("start9", "Начало игpы."), 1);
    EXPECT_EQ(run->ScreenText("afterstart9"), run->ScreenText("menu"));
}

// The shifts of the run, drawn after seeding with the second the title ends,
// 946728020 x 22695477 + 1 = 0x964B8565 (mod 2^32), r = 0x964B & 0x7FFF = 5707, the same for all three:
//   A = 10 - [119847 / 32768] = 7, B = (100 - [1147107 / 32768]) / 10 = 6.5,
//   C = (1000 - [11419707 / 32768]) / 100 = 6.52.
// Month 1, price +20 % = 48: demand (80 - 45.6) + 7 + (40 - 31.2) + 6.5 + (25 - 4.8) + 6.52 = 83.42;
//   available 31 + 60, sold 83.42, stock 7.58; capacity 0.11 * 880^0.8 * 88^0.2 = 61.08.
// Block played again, month 1 at the start price 40: demand 49 + 20.5 + 27.52 = 97.02 > 91: all sold.
TEST_F(QemProgram, MonthsFromTheClocksShifts) {
    static_assert(START_SECONDS + TITLE_SECONDS == 946728020);
    EXPECT_EQ(run->TracedWith("month", "Расчет произведен"), 2);  // the series runs to the end: both months
    const auto plan = run->Screen("plan");
    EXPECT_EQ(DumpCells(plan[2], 22, 36), "║    КВАРТАЛ  1        МЕСЯЦ  1    ║");
    EXPECT_EQ(Panel(*run, "plan"), "     64|     60|      0|     40|     47|     31|");
    EXPECT_EQ(plan[24], " F1-помощь  F2-расчет  F3-задания  F4-история  F5-описание  F9-начало  F10-выход");
    EXPECT_EQ(run->Screen("computed")[24],
              "F1-помощь F3-задания F4-история F5-описание Alt+F3-калькулятор F9-начало F10-вых");
    EXPECT_EQ(Panel(*run, "reminder"), "     61|     60|      0|     48|     83|      8|");
    EXPECT_EQ(Panel(*run, "reminder2"), "     61|     60|      0|     40|     91|      0|");
}

TEST_F(QemProgram, ReminderHoldsTheNextPlan) {
    const auto s = run->Screen("reminder");
    EXPECT_TRUE(Has(*run, "reminder", "Вы не выполнили проводку счетов"));
    EXPECT_TRUE(Has(*run, "reminder", " в режиме 'Бухгалтерский учет'"));
    EXPECT_FALSE(Has(*run, "reminder", "Объем производства"));
    EXPECT_EQ(s[24], "F1-помощь  F3-задания  F4-история  F5-описание  F9-начало  ESC-возврат F10-выход");
    // The accounting item with the month pending: the journal's role menu, not the balance or a message.
    EXPECT_TRUE(Has(*run, "nothing", "│Главный бухгалтер      "));
    EXPECT_TRUE(Has(*run, "nothing", "│Бухгалтер по реализации продукции"));
    EXPECT_FALSE(Has(*run, "nothing", "БАЛАНС"));
}

TEST_F(QemProgram, RestartAfterAMonthAndTheBlockPlayedAgain) {
    EXPECT_TRUE(Has(*run, "restart", "  Переходим на начало игры ?"));
    EXPECT_TRUE(Has(*run, "save", "   Сохpанить pезультаты? "));
    EXPECT_EQ(run->Screen("replayed")[24], run->Screen("menu")[24]);
}

TEST_F(QemProgram, ExitWithTheSaveQuestion) {
    EXPECT_TRUE(Has(*run, "exit", "   Вы хотите выйти из игры?"));
    EXPECT_TRUE(Has(*run, "savequestion", "    Сохранить результаты ? "));
}

// "auto" as the first argument: the notice after the title; "AUTO" is no such argument.
TEST(QemProgramArguments, AutomaticModeOnlyWithAuto) {
    struct Case {
        const char* arg;
        int notices;
    };
    for (const Case c : {Case{"auto", 1}, Case{"AUTO", 0}}) {
        SCOPED_TRACE(c.arg);
        const pctest::Run r =
            pctest::RunProgram("qem", "trace notice\n" + START + "dump menu\n" + EXIT_YES, {.args = {c.arg}});
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(r.TracedWith("notice", "       Загружен  режим "), c.notices);
        EXPECT_EQ(r.TracedWith("notice", "   автоматического МОКСТАРа"), c.notices);
        EXPECT_EQ(r.Screen("menu")[24],
                  " F1-помощь F2-изм.налогов F3-задания F4-история F5-описание F9-начало F10-выход ");
    }
}

}  // namespace
