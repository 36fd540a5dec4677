#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using pctest::RunOptions;
using pctest::RunProgram;

// A working directory prepared before the run (directories in the way, FIFOs).
std::string NewDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("pchl-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "dump");
    return dir.string();
}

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

// From `trace NAME` on, every delay of 300 ms or more writes NAME-1, NAME-2, ... as it begins: the
// screen as the program shows it for that while. A later trace starts a series of its own.
TEST(Headless, TraceDumpsTheScreenAtEachLongDelay) {
    const auto run = RunProgram("pcdemo", "F9 \"a\" trace msg F9 F7 F6 \"b\" trace other F9 Esc");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.Screen("msg-1")[1].find("key 4300"), std::string::npos);  // F9, 4000 ms
    EXPECT_NE(run.Screen("msg-2")[1].find("key 4000"), std::string::npos);  // F6, 300 ms; F7's 299 ms is not
    EXPECT_FALSE(run.HasFile("dump/msg-3.txt"));
    EXPECT_FALSE(run.HasFile("dump/msg-0.txt"));
    EXPECT_EQ(run.Attributes("msg-1").size(), 25u * 161u);
    EXPECT_NE(run.Screen("other-1")[1].find("key 4300"), std::string::npos);
    EXPECT_FALSE(run.HasFile("dump/other-2.txt"));
}

// A message that stands on the screen only during a delay: the enterprise game's "Расчет произведен"
// after a turn.
TEST(Headless, TraceCatchesAMessageShownDuringADelay) {
    const auto run = RunProgram("zemb",
                                "wait 30000 trace turn Down Enter wait 1000 F10 Right Enter Right Enter "
                                "wait 500 Esc");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.ScreenText("turn-1").find("Расчет произведен"), std::string::npos)
        << run.ScreenText("turn-1");
}

TEST(Headless, MissingDumpDirectoryIsMadeWithItsParents) {
    const auto run = RunProgram("pcdemo", "dump first \"x\"", {.env = {{"PC_DUMP", "dumps/new/deeper"}}});
    EXPECT_EQ(run.exitCode, 3) << run.stderrText;
    EXPECT_TRUE(run.HasFile("dumps/new/deeper/first.txt"));
    EXPECT_TRUE(run.HasFile("dumps/new/deeper/end.txt"));
    EXPECT_TRUE(run.HasFile("dumps/new/deeper/end.png"));
}

// What the harness cannot write stops the run with exit code 4 and says so; nothing claims it written.
TEST(Headless, DumpThatCannotBeWrittenStopsTheRun) {
    struct Case {
        const char* name;
        const char* inTheWay;  // a directory where the harness writes a file
        const char* script;
        std::vector<std::pair<std::string, std::string>> env;
    };
    const Case cases[] = {
        {"dump", "dump/first.txt", "dump first Esc", {}},
        {"attributes", "dump/first.attr", "dump first Esc", {}},
        {"shot", "dump/pic.png", "shot pic Esc", {}},
        {"trace", "dump/msg-1.txt", "trace msg F9 Esc", {}},
        {"end", "dump/end.txt", "\"x\"", {}},
        {"end shot", "dump/end.png", "\"x\"", {}},
        {"sound log", "dump/sound.log", "F5 Esc", {}},
        {"dump directory is a file", nullptr, "Esc", {{"PC_DUMP", "keys.txt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = NewDir("fail");
        if (c.inTheWay != nullptr) fs::create_directories(fs::path(dir) / c.inTheWay / "x");
        RunOptions options{.env = c.env, .workDir = dir};
        const auto run = RunProgram("pcdemo", c.script, options);
        EXPECT_EQ(run.exitCode, 4) << run.stderrText;
        EXPECT_NE(run.stderrText.find("headless: cannot"), std::string::npos) << run.stderrText;
        EXPECT_EQ(run.stderrText.find("written"), std::string::npos) << run.stderrText;
        fs::remove_all(dir);
    }
}

// The harness's settings are checked before the program starts: exit 2 and a message naming what is
// allowed. PC_ADAPTER and PC_SCALE in both front ends (the window, without a display, ends with 1
// when the settings are sound).
TEST(Headless, SettingsOutsideTheirRangesStopBeforeTheProgram) {
    const std::string dir = NewDir("settings");
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    fs::create_directories(dir + "/adir");
    struct Case {
        std::vector<std::pair<std::string, std::string>> env;
        int exitCode;
        const char* message;  // part of the message on standard error
    };
    const std::vector<std::pair<std::string, std::string>> window = {
        {"PC_FRONTEND", "sdl"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    auto inWindow = [&](std::vector<std::pair<std::string, std::string>> env) {
        env.insert(env.begin(), window.begin(), window.end());
        return env;
    };
    const Case cases[] = {
        {{{"PC_KEYS", "adir"}}, 2, "key script adir: not a regular file"},
        {{{"PC_KEYS", "fifo"}}, 2, "key script fifo: not a regular file"},
        {{{"PC_KEYS", "/dev/zero"}}, 2, "not a regular file"},
        {{{"PC_KEYS", "missing"}}, 2, "key script missing"},
        {{{"PC_TIME", "-1"}}, 2, "PC_TIME must be whole seconds since 1970 from 0 to 253402300799"},
        {{{"PC_TIME", "253402300800"}}, 2, "PC_TIME must be"},
        {{{"PC_TIME", "18446744073709551616"}}, 2, "PC_TIME must be"},
        {{{"PC_TIME", "18000000000000000"}}, 2, "PC_TIME must be"},
        {{{"PC_TIME", "1e9"}}, 2, "PC_TIME must be"},
        {{{"PC_TIME", " 5"}}, 2, "PC_TIME must be"},
        {{{"PC_TIME", "0"}}, 0, ""},
        {{{"PC_TIME", "253402300799"}}, 0, ""},
        {{{"PC_ADAPTER", "herc"}}, 2, "PC_ADAPTER must be vga, ega, cga or alt"},
        {{{"PC_ADAPTER", "VGA"}}, 2, "PC_ADAPTER must be"},
        {{{"PC_ADAPTER", "cga"}}, 0, ""},
        {{{"PC_SCALE", "2.5"}}, 2, "PC_SCALE must be a whole number from 1 to 8"},
        {{{"PC_SCALE", "0"}}, 2, "PC_SCALE must be"},
        {{{"PC_SCALE", "9"}}, 2, "PC_SCALE must be"},
        {{{"PC_SCALE", "-2"}}, 2, "PC_SCALE must be"},
        {{{"PC_SCALE", "8"}}, 0, ""},
        {inWindow({{"PC_ADAPTER", "mda"}}), 2, "PC_ADAPTER must be vga, ega, cga or alt"},
        {inWindow({{"PC_SCALE", "16"}}), 2, "PC_SCALE must be a whole number from 1 to 8"},
        {inWindow({{"PC_SCALE", "3"}, {"PC_ADAPTER", "ega"}}), 1, "no display"},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const auto& [k, v] : c.env) label += k + "=" + v + " ";
        SCOPED_TRACE(label);
        const auto run = RunProgram("pcdemo", "Esc", {.env = c.env, .workDir = dir});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
    }
    // the clock starts where it is told, also at the latest start (shown modulo 1,000,000 ms)
    const auto latest = RunProgram("pcdemo", "\"a\" dump t Esc", {.env = {{"PC_TIME", "253402300799"}}});
    EXPECT_NE(latest.Screen("t")[1].find("at 799000 "), std::string::npos) << latest.Screen("t")[1];
    fs::remove_all(dir);
}

}  // namespace
