#include <gtest/gtest.h>

#include "run_program.h"

namespace {

using pctest::RunProgram;

TEST(Headless, KeysReachTheProgramAndDumpsShowTheScreen) {
    const auto run = RunProgram("pcdemo", "dump start \"a\" dump afterA F1 Enter dump last Esc", {.args = {"Привет"}});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    const auto start = run.Screen("start");
    ASSERT_EQ(start.size(), 25u);
    EXPECT_EQ(start[0].substr(0, 5), "READY");
    EXPECT_EQ(start[2].substr(0, 12), "Привет");  // the argument arrived in 866 and shows as UTF-8 again
    EXPECT_NE(run.Screen("afterA")[1].find("key 1E61"), std::string::npos);
    EXPECT_NE(run.Screen("last")[1].find("key 1C0D"), std::string::npos);
    const std::string attrs = run.Attributes("start");
    EXPECT_EQ(attrs.substr(0, 10), "1F1F1F1F1F");
    EXPECT_EQ(attrs.size(), 25u * 161u);
}

TEST(Headless, UsedUpScriptEndsWithCodeThreeAndEndDump) {
    const auto run = RunProgram("pcdemo", "\"x\"");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.HasFile("dump/end.txt"));
    EXPECT_TRUE(run.HasFile("dump/end.png"));
    EXPECT_NE(run.stderrText.find("used up"), std::string::npos);
}

TEST(Headless, BadScriptStopsBeforeTheProgramWithItsLine) {
    const auto run = RunProgram("pcdemo", "Enter\nNoSuchKey\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find(":2:"), std::string::npos) << run.stderrText;
    EXPECT_FALSE(run.HasFile("dump/end.txt"));
}

TEST(Headless, DelayAndWaitMoveTheVirtualClock) {
    // PC_TIME 1000 s: the clock starts at 1,000,000 ms, shown modulo 1,000,000.
    const auto run = RunProgram("pcdemo", "\"a\" dump t0 F9 dump t1 wait 250 \"b\" dump t2 Esc",
                                {.env = {{"PC_TIME", "1000"}}});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.Screen("t0")[1].find("at 0 "), std::string::npos) << run.Screen("t0")[1];
    EXPECT_NE(run.Screen("t1")[1].find("key 4300 at 0 "), std::string::npos) << run.Screen("t1")[1];
    EXPECT_NE(run.Screen("t2")[1].find("key 3062 at 4250 "), std::string::npos) << run.Screen("t2")[1];
}

TEST(Headless, ExitCodeOfTheProgramIsKept) {
    const auto run = RunProgram("pcdemo", "F8");
    EXPECT_EQ(run.exitCode, 5);
}

}  // namespace
