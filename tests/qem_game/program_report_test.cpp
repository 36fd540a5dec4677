// qem.rez written whole, headless: an automatic quarter and F9 with saving, a second block appended,
// both compared byte for byte with a file worked out by hand; a full disk, a directory that takes no
// file, a declined file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

constexpr long START_SECONDS = 946728000;  // PC_TIME: demand shifts 7, 6.5, 6.52
const std::string START = "wait 30000\n";
const std::string NO = "Right Enter";
const std::string EXIT = "F10 Enter\nwait 500 Esc\n";
// F9: yes to the restart, yes to saving.
const std::string SAVE_BLOCK = "F9 Enter Enter\n";

// Block 1, automatic: three months without production at 40, posted by the program, the quarter
// closed. Capacity 0.11 K'^0.8 (K' / 10)^0.2 = 0.0694 K' with K' = 880, 774.4, 681.472: 61.08,
// 53.75, 47.30; the 31 units in stock sold in month 1. Quarter 1 holds the balances before the
// closing entries: 01 890, 51 645 + 1240 - 206.6667 = 1678.3333, 80 345.496 - 210.6339 = 134.8621
// (debit); 85 2000, 02 318.528, 68 591.3341 - 206.6667 = 384.6674 (credit); 2703.1954 a side.
// Block 2: one month of 60 units at 40: demand 49 + 20.5 + 27.52 takes all 91 units.
const std::string AUTOMATIC_QUARTER =
    "Enter Enter Down Down Down Enter F2\nDown Enter Enter\n"
    "Enter F2\nDown Enter Enter\n"
    "Enter F2\nDown Enter\nEnter F2 Enter\n";
const std::string ONE_MONTH = "Enter F2\n";

pctest::Run RunQem(const std::string& script, const std::string& workDir = {}, bool automatic = false) {
    pctest::RunOptions options{.env = {{"PC_TIME", std::to_string(START_SECONDS)}}};
    if (automatic) options.args = {"auto"};
    if (!workDir.empty()) options.workDir = workDir;
    return pctest::RunProgram("qem", script, options);
}

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

TEST(QemProgramReport, TwoBlocksAsWorkedOutByHand) {
    const std::string script = START + AUTOMATIC_QUARTER + "dump menu\n" +
                               "F9 Enter Enter dump name Enter\n" + ONE_MONTH + "trace second " + SAVE_BLOCK +
                               "dump third\n" + EXIT;
    const pctest::Run run = RunQem(script, {}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "menu", "Хозяйственные операции"));
    EXPECT_TRUE(Has(run, "name", "Результаты записать в файл с именем"));
    // The second block is appended without the name question.
    EXPECT_EQ(run.TracedWith("second", "Результаты записать в файл с именем"), 0);
    EXPECT_TRUE(Has(run, "third", "Хозяйственные операции"));
    EXPECT_EQ(run.File("qem.rez"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/two_blocks.rez"));
}

// No to saving: nothing is written, and the exit asks nothing more.
TEST(QemProgramReport, NotSavedWritesNothing) {
    const pctest::Run run = RunQem(START + ONE_MONTH + "F9 Enter " + NO + "\n" + EXIT);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_FALSE(run.HasFile("qem.rez"));
}

// Esc to the offered name, then no to a report: no file; the next block starts.
TEST(QemProgramReport, DeclinedFile) {
    const pctest::Run run =
        RunQem(START + ONE_MONTH + SAVE_BLOCK + "Esc dump create " + NO + "\ndump menu\n" + EXIT);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_FALSE(run.HasFile("qem.rez"));
    EXPECT_TRUE(Has(run, "menu", "F2-изм.налогов"));  // a block without months
}

// qem.rez on a full disk: bell, the two lines for 4000 ms, the name asked again; Esc and no give up.
TEST(QemProgramReport, AFullDiskIsReported) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const pctest::Run probe = RunQem("");  // a working directory for the test
    ASSERT_EQ(::symlink("/dev/full", (probe.workDir + "/qem.rez").c_str()), 0);
    // Yes to "qem.rez ?", yes to overwriting it.
    const std::string script = START + ONE_MONTH + "F9 Enter Enter trace disk Enter Enter dump again\n" +
                               "Esc " + NO + " dump menu\n" + EXIT;
    const pctest::Run run = RunQem(script, probe.workDir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.TracedWith("disk", " Файл не может быть записан. "), 1);
    EXPECT_EQ(run.TracedWith("disk", " Недостаточно места на диске."), 1);
    EXPECT_TRUE(Has(run, "again", "Результаты записать в файл с именем"));
    EXPECT_TRUE(Has(run, "menu", "Хозяйственные операции"));
}

// A name in a directory where no file can be made: the name is asked again, nothing is written.
TEST(QemProgramReport, ADirectoryThatTakesNoFile) {
    std::string name = "/proc/qem.rez";
    const pctest::Run probe = RunQem("");
    if (::geteuid() != 0) {
        ASSERT_EQ(::mkdir((probe.workDir + "/ro").c_str(), 0555), 0);
        name = "ro/qem.rez";
    }
    const std::string script = START + ONE_MONTH + SAVE_BLOCK + NO + " \"" + name + "\" Enter\n" +
                               "dump again\n" + "Esc " + NO + "\n" + EXIT;
    const pctest::Run run = RunQem(script, probe.workDir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "again", "Укажите  имя  файла  результатов"));
    EXPECT_FALSE(run.HasFile("qem.rez"));
    EXPECT_FALSE(std::filesystem::exists(probe.workDir + "/ro/qem.rez"));
}

// F10 with months computed: the save question; yes writes the block.
TEST(QemProgramReport, ExitWithSaving) {
    const pctest::Run run = RunQem(START + ONE_MONTH + "F10 Enter Enter Enter\nwait 500 Esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const std::string report = run.File("qem.rez");
    EXPECT_EQ(report.rfind(std::string(66, '-') + "\n", 0), 0u);
    EXPECT_NE(report.find("\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xa8\xa3\xe0\xeb \xa7\xa0 1 "),
              std::string::npos);  // "Результаты игры за 1 партий"
}

}  // namespace
