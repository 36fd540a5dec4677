// The market-equilibrium game run whole, headless: the start menu with its keys and texts, the
// viewers, the calculator, the exit question both ways; F1 without the help file beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

namespace {
namespace fs = std::filesystem;

// The title runs to its end before the first key; the exit question answered ДА, and the key the
// exit screen waits for.
const std::string START = "wait 30000\n";
const std::string EXIT_YES = "F10 Enter\nwait 500 Esc\n";

using pctest::DumpCells;

// A cell's attribute from a dump's .attr lines.
int AttrOf(const pctest::Run& run, const std::string& dump, int x, int y) {
    const std::string all = run.Attributes(dump);
    std::size_t start = 0;
    for (int row = 0; row < y; ++row) start = all.find('\n', start) + 1;
    return std::stoi(all.substr(start + static_cast<std::size_t>(x) * 2, 2), nullptr, 16);
}

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

class DorvProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new pctest::Run(pctest::RunProgram("dorv", START + R"(dump menu
Esc dump esc
Down dump down
F1 dump help26 Esc
Up F1 dump help25 Esc
Space dump plan F9 Enter dump space0
Space dump space1
F3 dump za Esc
F5 dump op Esc
Alt-F3 dump calc Esc
dump back
F10 dump exit
Right Enter dump no
)" + EXIT_YES));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static pctest::Run* run;
};

pctest::Run* DorvProgram::run = nullptr;

TEST_F(DorvProgram, EndsWithExitCodeZero) {
    EXPECT_EQ(run->exitCode, 0) << run->stderrText;
}

TEST_F(DorvProgram, StartMenu) {
    const auto s = run->Screen("menu");
    ASSERT_EQ(s.size(), 25u);
    EXPECT_EQ(DumpCells(s[10], 19, 46), "               ПРОГНОЗ  ДОРВАЛЯ               ");
    EXPECT_EQ(DumpCells(s[11], 19, 46), "           УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ           ");
    EXPECT_EQ(s[24], "    F1-помощь    F3-задания    Alt+F3-калькулятор    F5-описание    F10-выход   ");
    EXPECT_EQ(DumpCells(s[0], 0, 3), "░░░");
    EXPECT_EQ(AttrOf(*run, "menu", 19, 10), 30);  // the first item highlighted
    EXPECT_EQ(AttrOf(*run, "menu", 19, 11), 32);
    // Esc draws the menu again.
    EXPECT_EQ(run->ScreenText("esc"), run->ScreenText("menu"));
    EXPECT_EQ(run->Attributes("esc"), run->Attributes("menu"));
    EXPECT_EQ(AttrOf(*run, "down", 19, 11), 30);
}

TEST_F(DorvProgram, HelpOfEachItem) {
    EXPECT_TRUE(Has(*run, "help25", "║ ПРОГНОЗ ДОРВАЛЯ"));
    EXPECT_TRUE(Has(*run, "help26", "║ УПРАВЛЕНИЕ ПРЕДПРИЯТИЕМ"));
    EXPECT_TRUE(Has(*run, "help25", "ПОМОЩЬ [ ESC - возврат ]"));
}

// Space on the first item starts the firm mode (left at once by F9 and yes in its plan form) and
// leaves the second item current; Space on it chooses nothing and the menu stays on it.
TEST_F(DorvProgram, SpaceInTheStartMenu) {
    EXPECT_TRUE(Has(*run, "plan", "ПРОИЗВОДСТВЕННАЯ  МОЩНОСТЬ  :     3000"));
    EXPECT_EQ(AttrOf(*run, "space0", 19, 11), 30);
    EXPECT_EQ(AttrOf(*run, "space1", 19, 11), 30);
    EXPECT_EQ(run->ScreenText("space1"), run->ScreenText("menu"));
}

TEST_F(DorvProgram, AssignmentDescriptionAndCalculator) {
    EXPECT_TRUE(Has(*run, "za", "ЗАДАНИЯ К ДЕЛОВОЙ ИГРЕ"));
    EXPECT_TRUE(Has(*run, "op", "ОПИСАНИЕ ДЕЛОВОЙ ИГРЫ"));
    const auto calc = run->Screen("calc");
    EXPECT_EQ(calc[24], "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ");
    EXPECT_EQ(run->ScreenText("back"), run->ScreenText("space1"));
}

TEST_F(DorvProgram, ExitQuestionNoThenYes) {
    EXPECT_TRUE(Has(*run, "exit", "║   Вы хотите выйти из игры?"));
    EXPECT_TRUE(Has(*run, "exit", "  ДА      НЕТ  "));
    EXPECT_EQ(run->ScreenText("no"), run->ScreenText("back"));
    EXPECT_EQ(run->Attributes("no"), run->Attributes("back"));
}

// Without dorv.hlp beside the program F1 says so in window 43 for 1300 ms, and the menu goes on.
TEST(DorvProgramFiles, HelpMissing) {
    const std::string dir = pctest::ProgramCopy("dorv", "dorv-nohelp");
    fs::remove(fs::path(dir) / "dorv.hlp");
    ASSERT_TRUE(fs::exists(fs::path(dir) / "dorv.za"));
    const pctest::Run r = pctest::RunProgram(
        dir + "/dorv", START + "dump menu trace none F1 dump back\n" + EXIT_YES, {.workDir = dir});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    const auto shown = r.Screen("none-1");
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(DumpCells(shown[12], 19, 34), "       Файл  dorv.hlp  не найден !");
    EXPECT_EQ(r.ScreenText("back"), r.ScreenText("menu"));
    fs::remove_all(fs::path(dir).parent_path());
}

}  // namespace
