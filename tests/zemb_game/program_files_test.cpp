// The enterprise game's files in the real program: an install directory whose name code page 866
// cannot spell, and special files in the place of its data files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "screen_text.h"

namespace {

namespace fs = std::filesystem;

using pctest::Count;

// Help, assignment, description, the configuration chooser and its description all found, whatever
// the install directory is called; no message and no bell at start-up.
TEST(ZembFiles, TheDataFilesAreFoundInAnyInstallDirectory) {
    const char* const names[] = {"plain", "Игры", "José", "中文",
                                 "bad\xff\xfe"
                                 "bytes"};
    const std::string script = R"(wait 30000
dump start
F1 dump help
Esc
Enter dump chooser
Alt-F7 dump description
Esc Esc
F3 dump assignment
Esc
F5 dump about
Esc
F10 Right Enter wait 500 Esc
)";
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string dir = pctest::ProgramCopy("zemb", name, {".fki"});
        const pctest::Run run = pctest::RunProgram(dir + "/zemb", script, {.args = {"pw"}, .workDir = dir});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(Count(run.File("dump/sound.log"), "bell"), 1) << "the exit question's bell only";
        EXPECT_NE(run.ScreenText("help").find("П О М О Щ Ь"), std::string::npos);
        EXPECT_NE(run.ScreenText("chooser").find("konkur3.fki"), std::string::npos);
        EXPECT_NE(run.ScreenText("description").find("ОПИСАНИЕ ФАЙЛОВ КОНФИГУРАЦИИ"), std::string::npos);
        EXPECT_NE(run.ScreenText("assignment").find("З А Д А Н И Е"), std::string::npos);
        EXPECT_NE(run.ScreenText("about").find("О П И С А Н И Е"), std::string::npos);
        fs::remove_all(fs::path(dir).parent_path());
    }
}

// A link to /dev/zero, a FIFO or a directory in the place of a data file is reported as a file that
// cannot be opened, and so is a FIFO in the place of temp.tmp; the program runs on and ends.
TEST(ZembFiles, SpecialFilesInTheirPlaceAreReportedAndNeverWaitedOn) {
    const std::string dir = pctest::ProgramCopy("zemb", "special");
    for (const char* file : {"zemb.hlp", "zemb.za", "zemb.op", "zemb.ofk"}) fs::remove(dir + "/" + file);
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zemb.hlp").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir + "/zemb.za").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir((dir + "/zemb.op").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zemb.ofk").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir + "/temp.tmp").c_str(), 0644), 0);
    const std::string script = "trace start\nwait 30000\ntrace help\nF1\nF10 Right Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram(dir + "/zemb", script, {.workDir = dir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (const char* text :
         {"Не могу открыть файл zemb.hlp!", "Не могу открыть файл zemb.za!", "Не могу открыть файл zemb.op!",
          "Не могу открыть файл zemb.ofk!", "Файл конфигурации не может быть записан"}) {
        EXPECT_EQ(run.TracedWith("start", text), 1) << text;
    }
    EXPECT_EQ(run.TracedWith("help", "Файл zemb.hlp не найден!"), 1);
    struct stat st {};
    ASSERT_EQ(::stat((dir + "/temp.tmp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is not this run's working copy: it stays";
    fs::remove_all(fs::path(dir).parent_path());
}

}  // namespace
