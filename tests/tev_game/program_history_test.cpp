// Two turns (an American and a Dutch one), F4's table, the graphs on their own and on the common
// scale with the chart's bars, F10 with saving, run whole, headless: tev.rez against the block laid
// out by hand in two_turns_run.rez.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

// The turns of program_auction_test.cpp's script, then the history.
constexpr const char* SCRIPT = R"(wait 30000
Enter
Right Right Right Right Space F2
Enter Enter
F7 "500" Enter Esc
Enter Enter Enter Enter Enter
Enter Enter Enter Enter
Right Enter
Right Enter
F6 Esc
Enter
Down Enter
Right Right Right Right Right Right Space F2
Enter
Right Enter
F7 "5000" Enter Esc
Enter Enter Enter Enter Enter Enter
Enter
Right Enter
Right Enter
Enter
dump kinds
F4 dump table
F6 Space Enter shot own Esc dump back6
F7 Space Down Space Enter shot common Right shot bars Esc dump back7
Esc dump left
F10 Enter Enter Enter Enter
wait 500 Esc
)";

TEST(TevProgramHistory, TwoTurnsTableGraphsAndExitSaving) {
    const pctest::Run run = pctest::RunProgram("tev", SCRIPT, {.env = {{"PC_TIME", "1000000000"}}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "table", "(блок N: 1 )"));
    EXPECT_TRUE(Has(run, "table", "партии  NN:           1       2"));
    EXPECT_TRUE(Has(run, "table", " вид торга                      А       Г"));
    EXPECT_TRUE(Has(run, "table", " убыток                       120    1400"));
    EXPECT_TRUE(Has(run, "table", " задолженность                  0     273"));
    EXPECT_EQ(run.ScreenText("back6"), run.ScreenText("table"));
    EXPECT_EQ(run.ScreenText("back7"), run.ScreenText("table"));
    EXPECT_EQ(run.ScreenText("left"), run.ScreenText("kinds"));
    EXPECT_TRUE(run.HasFile("dump/own.png"));
    EXPECT_TRUE(run.HasFile("dump/common.png"));
    EXPECT_TRUE(run.HasFile("dump/bars.png"));
    EXPECT_EQ(run.File("tev.rez"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/two_turns_run.rez"));
}

}  // namespace
