// The append of a block: first save, later blocks, a full disk, a file that cannot be written, and a
// write that fails midway.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "all_profiles.h"
#include "results_report.h"
#include "shell_fixture.h"
#include "yes_no.h"

namespace shelltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;
using pctest::ScriptItem;

const shell::ResultsGame& g = zemb::kResults;

const std::string kBlock =
    "\n------------------------------------------------------------------\n"
    " файл конфигурации: базовый вариант\n";

class ResultsAppend : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::ResultsDefineWindows(g);
    }
    // The message of a failed append: its two lines in the message box.
    void ExpectFailure(const SnapFrontEnd::Shown& shot, const std::string& line2) {
        EXPECT_EQ(shot.ms, 3000u);
        EXPECT_EQ(InteriorRow(shot.screen, g.writeFailBox, 0, 3).substr(0, 29),
                  " Файл не может быть записан. ");
        EXPECT_EQ(InteriorRow(shot.screen, g.writeFailBox, 2, 2).substr(0, line2.size()), line2);
    }
    shell::ResultsReport report{g};
};

TEST_F(ResultsAppend, FirstSaveAsksThenLaterBlocksAppendWithoutAsking) {
    WriteFile("zemb.rez", "from an earlier run\n");
    Script({K(ENTER), K(ENTER)});  // ДА to the name, ДА to overwriting
    EXPECT_EQ(shell::ResultsAppendText(report, kBlock), shell::ResultsAppend::Written);
    EXPECT_TRUE(report.chosen);
    EXPECT_EQ(ReadFile("zemb.rez"), kBlock);

    Script({});  // no key: nothing may be asked
    EXPECT_EQ(shell::ResultsAppendText(report, "second\n"), shell::ResultsAppend::Written);
    EXPECT_EQ(ReadFile("zemb.rez"), kBlock + "second\n");
}

TEST_F(ResultsAppend, DeclinedReportWritesNothingAndAsksAgainNextTime) {
    Script({K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(shell::ResultsAppendText(report, kBlock), shell::ResultsAppend::NoReport);
    EXPECT_FALSE(report.chosen);
    EXPECT_FALSE(Exists("zemb.rez"));

    shell::chooserItem = 0;
    Script({K(ENTER)});
    EXPECT_EQ(shell::ResultsAppendText(report, kBlock), shell::ResultsAppend::Written);
    EXPECT_EQ(ReadFile("zemb.rez"), kBlock);
}

TEST_F(ResultsAppend, FullDiskIsReportedAndTheBlockSavedUnderAnotherName) {
    if (!Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    report.name = "/dev/full";
    // ДА, ДА to overwriting; after the failure: НЕТ to the same name, then another name
    SnapFrontEnd* fe =
        Script(std::vector<ScriptItem>{K(ENTER), K(ENTER), K(RIGHT), K(ENTER)} + Line("good.rez"));
    EXPECT_EQ(shell::ResultsAppendText(report, kBlock), shell::ResultsAppend::Written);
    ASSERT_EQ(fe->delays.size(), 1u);
    ExpectFailure(fe->delays[0], " Недостаточно места на диске.");
    EXPECT_EQ(ReadFile("good.rez"), kBlock);
    EXPECT_EQ(report.name, "good.rez");
    EXPECT_TRUE(report.chosen);
}

TEST_F(ResultsAppend, FileThatCannotBeWrittenIsReportedAndAskedAgain) {
    WriteFile("sub", "a regular file, no directory");
    report.name = "sub/zemb.rez";
    report.chosen = true;  // chosen on an earlier save
    // after the failure: ДА to the same name (it cannot be created, so the entry follows silently)
    SnapFrontEnd* fe = Script(std::vector<ScriptItem>{K(ENTER)} + Line("good.rez"));
    EXPECT_EQ(shell::ResultsAppendText(report, kBlock), shell::ResultsAppend::Written);
    ASSERT_EQ(fe->delays.size(), 1u);
    ExpectFailure(fe->delays[0], "   Ошибка записи. ");
    EXPECT_EQ(ReadFile("good.rez"), kBlock);
    EXPECT_EQ(ReadFile("sub"), "a regular file, no directory");
}

TEST_F(ResultsAppend, WriteFailingMidwayLeavesTheFileAsItWas) {
    const std::string before(100, 'x');
    WriteFile("big.rez", before);
    report.name = "big.rez";
    report.chosen = true;
    const std::string block(300, 'b');

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 150;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SnapFrontEnd* fe = Script({});  // the failure, then the name question waits
    EXPECT_THROW(shell::ResultsAppendText(report, block), pctest::ScriptEnded);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(fe->delays.size(), 1u);
    ExpectFailure(fe->delays[0], "   Ошибка записи. ");
    EXPECT_EQ(ReadFile("big.rez"), before);
    EXPECT_FALSE(report.chosen);

    // the same block saved again under another name
    fe = Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + Line("good.rez"));
    shell::chooserItem = 0;
    ui::FrameworkInit(zemb::kFrameworkSettings);
    shell::ResultsDefineWindows(g);
    EXPECT_EQ(shell::ResultsAppendText(report, block), shell::ResultsAppend::Written);
    EXPECT_EQ(ReadFile("good.rez"), block);
    EXPECT_EQ(ReadFile("big.rez"), before);
}

}  // namespace
}  // namespace shelltest
