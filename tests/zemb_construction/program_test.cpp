// The construction mode in the real program: a configuration edited, saved, chosen again and
// played; the description on Alt-F7 in the chooser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cp866.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// A directory that holds a copy of the program and its files, so that a configuration saved in
// the current directory lies in the program's directory too and the chooser lists it.
std::string ProgramCopy() {
    return pctest::ProgramCopy("zemb", "zemb-cons", {".fki"});
}

bool Has(const std::vector<std::string>& screen, const std::string& text) {
    for (const std::string& line : screen) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ConstructionProgram, EditSaveChooseAgainAndPlay) {
    const std::string dir = ProgramCopy();
    const std::string script = R"(wait 30000
dump menu
Down Down Enter "3" Enter   # three markets
Enter "Север" Enter Enter Enter   # the first one renamed
Down Down Enter "40" Esc   # the bank: short-term credit at 40 %
dump bank_done
Enter Enter "mycfg" Enter   # to play, saved as mycfg.fki
Down Enter   # one turn
dump play1
Down Enter "пароль" Enter   # back to construction
Right Enter   # results not saved
dump back
Down Down Enter "2" Enter Right Enter   # two markets for now
dump two_markets
Up Up Up Enter   # the chooser
dump chooser
Alt-F7
dump description1
PgDn
dump description2
Esc
Down Enter   # mycfg.fki
dump chosen
Up Enter Right Enter   # to play without a new file
Down Enter
dump play2
F10 Right Enter Right Enter
Enter Enter
)";
    const pctest::Run run = pctest::RunProgram(dir + "/zemb", script, {.args = {"пароль"}, .workDir = dir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    EXPECT_TRUE(Has(run.Screen("menu"), "КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ"));
    EXPECT_TRUE(Has(run.Screen("play1"), "Количество сыгранных партий : 1"));

    // The file written on the way to play.
    const std::vector<std::string> saved = Lines(run.File("mycfg.fki"));
    ASSERT_EQ(saved.size(), 21u);
    EXPECT_EQ(saved[0], " 1 3");
    EXPECT_EQ(saved[1], pc::Utf8ToCp866(" Север   Урал     Зап.Сибирь"));
    EXPECT_EQ(saved[14], " 40 30 20");

    // Back in the construction mode the chooser lists the new file beside the shipped ones.
    EXPECT_TRUE(Has(run.Screen("back"), "КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ"));
    EXPECT_NE(run.Screen("two_markets").at(10).find("( 2 )"), std::string::npos);
    const auto chooser = run.Screen("chooser");
    EXPECT_TRUE(Has(chooser, "Список файлов конфигурации деловой игры"));
    EXPECT_TRUE(Has(chooser, "konkur3.fki"));
    EXPECT_TRUE(Has(chooser, "mycfg.fki"));
    EXPECT_TRUE(Has(chooser, "rynok3.fki"));
    EXPECT_TRUE(Has(run.Screen("description1"), "ОПИСАНИЕ ФАЙЛОВ КОНФИГУРАЦИИ"));
    EXPECT_TRUE(Has(run.Screen("description1"), "PgDn-следующая страница"));
    EXPECT_TRUE(Has(run.Screen("description2"), "PgUp-предыдущая страница"));
    EXPECT_NE(run.ScreenText("description1"), run.ScreenText("description2"));

    // The chosen file's counts in the menu: no competitors, three markets.
    const auto chosen = run.Screen("chosen");
    ASSERT_GE(chosen.size(), 11u);
    EXPECT_NE(chosen[9].find("( 0 )"), std::string::npos) << chosen[9];
    EXPECT_NE(chosen[10].find("( 3 )"), std::string::npos) << chosen[10];
    EXPECT_TRUE(Has(run.Screen("play2"), "Количество сыгранных партий : 1"));
    // The working copy is the program's own and is gone at the end.
    EXPECT_FALSE(run.HasFile("temp.tmp"));
    fs::remove_all(fs::path(dir).parent_path());
}

// Without a configuration file the chooser says so for a while and the menu follows.
TEST(ConstructionProgram, NoConfigurationFilesIsShownForAWhile) {
    const std::string dir = pctest::ProgramCopy("zemb", "zemb-none");
    const std::string script = "wait 30000\ntrace none\nEnter\ndump menu\nF10 Right Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram(dir + "/zemb", script, {.args = {"pw"}, .workDir = dir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const std::vector<std::string> traced = run.Traced("none");
    ASSERT_EQ(traced.size(), 1u);
    const std::vector<std::string> screen = Lines(traced[0]);
    ASSERT_GE(screen.size(), 6u);
    EXPECT_NE(screen[5].find("НЕТ ФАЙЛОВ КОНФИГУРАЦИИ"), std::string::npos) << screen[5];
    EXPECT_TRUE(Has(run.Screen("menu"), "КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ"));
    EXPECT_FALSE(Has(run.Screen("menu"), "НЕТ ФАЙЛОВ КОНФИГУРАЦИИ"));
    fs::remove_all(fs::path(dir).parent_path());
}

}  // namespace
