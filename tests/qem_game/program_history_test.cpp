// F2, a month, F4's tables and graphs and F10 with saving, run whole, headless.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

// The clock is pinned because the demand shifts follow from it; with another start time the sales
// figure checked below could differ.
constexpr long START_SECONDS = 946728000;  // PC_TIME
const std::string START = "wait 30000\n";

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

TEST(QemProgramHistory, TaxRatesMonthTablesGraphsAndExitSaving) {
    // The order matters: the month has to be computed before F4 for the tables to have a second
    // column, and before F10 for the exit to have a block to save.
    const std::string script = START +
                               "F2 dump tax \"30\" Enter Esc\n"
                               "Enter F2\n"
                               "F4 dump months\n"
                               "F6 Space Enter shot ownscale Esc dump back6\n"
                               "F7 Space Down Space Enter shot common Right shot bars Esc dump back7\n"
                               "PgDn dump quarters trace few F6\n"
                               "PgUp dump monthsagain PgDn Esc dump menu\n"
                               "F10 Enter Enter Enter\nwait 500 Esc\n";
    const pctest::Run run =
        pctest::RunProgram("qem", script, {.env = {{"PC_TIME", std::to_string(START_SECONDS)}}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Dumped before 30 is typed, so these are the rates before the edit.
    EXPECT_TRUE(Has(run, "tax", "Налог на прибыль               :    38.0 %"));
    EXPECT_TRUE(Has(run, "tax", "Размер минимальной зарплаты    : 14620.0 руб."));
    // One month: the start state and month 1 (60 units made, all 91 sold).
    EXPECT_TRUE(Has(run, "months", "партии  NN:         0       1"));
    // Stock 31 + 60 made = 91 available; demand 49 + 20.5 + 27.52 = 97.02 exceeds it, so
    // everything is sold.
    EXPECT_TRUE(Has(run, "months", " объем сбыта                   47      91"));
    // Esc from a graph must restore the table exactly.
    EXPECT_EQ(run.ScreenText("back6"), run.ScreenText("months"));
    EXPECT_EQ(run.ScreenText("back7"), run.ScreenText("months"));
    EXPECT_TRUE(run.HasFile("dump/ownscale.png"));
    EXPECT_TRUE(run.HasFile("dump/common.png"));
    EXPECT_TRUE(run.HasFile("dump/bars.png"));
    EXPECT_TRUE(Has(run, "quarters", "кварталы NN:         0"));
    EXPECT_TRUE(Has(run, "quarters", " 85 Уставный фонд            2000"));
    // With only column 0 there is a single point, so F6 gives this message; the trace starts
    // before the key in order to catch it.
    EXPECT_EQ(run.TracedWith("few", "Недостаточно точек для графика"), 1);
    EXPECT_EQ(run.ScreenText("monthsagain"), run.ScreenText("months"));
    EXPECT_TRUE(Has(run, "menu", "Хозяйственные операции"));
    const std::string report = run.File("qem.rez");
    // The report is matched as raw single-byte text, unlike the screen dumps.
    EXPECT_NE(report.find("\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xa8\xa3\xe0\xeb \xa7\xa0 1 "),
              std::string::npos);  // "Результаты игры за 1 партий"
}

}  // namespace
