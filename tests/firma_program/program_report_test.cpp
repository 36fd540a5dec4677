// The manager game run whole: blocks saved into firma.rez by F9 and at the exit, a declined file,
// a full disk, a directory that takes no file, and the full history.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_program.h"
#include "screen_text.h"

namespace {

const std::string START = "wait 30000\n";
// F9: ДА to the restart, ДА to saving.
const std::string SAVE_BLOCK = "F9 Enter Enter\n";
const std::string NAME_YES = "Enter\n";  // the first save: firma.rez offered
// F10: ДА to the exit, ДА to saving; the exit screen waits for a key.
const std::string EXIT_SAVING = "F10 Right Enter Enter wait 500 Esc\n";
const std::string EXIT = "F10 Right Enter wait 500 Esc\n";

using pctest::Count;

// The block heading of the report in code page 866 ("Результаты игры в блоке  N: %d ").
std::string BlockHeading(int block) {
    const std::string words =
        "\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xa8\xa3\xe0\xeb \xa2 \xa1\xab\xae\xaa\xa5  N: ";
    return words + std::to_string(block) + " \n";
}

// Whether one of the screens written by "trace NAME" shows the text.
bool Traced(const pctest::Run& run, const std::string& name, const std::string& text) {
    for (int i = 1; run.HasFile("dump/" + name + "-" + std::to_string(i) + ".txt"); ++i) {
        if (run.ScreenText(name + "-" + std::to_string(i)).find(text) != std::string::npos) return true;
    }
    return false;
}

// Five turns, the last two with price 45 and innovation 20, saved at the exit: groups 0 - 4 and 5.
// The file beside this test was made by hand from the formulas: turns 1 - 3 as in the model's tests
// (capacity 63.85, 65.91, 67.72; sold 47, 46.69, 46.38; cash 967, 1102, 1146.36); turn 4: demand A
// 30 - 42.75 + 10 + 0.4 < 0 is 0, B (15 - 29.25 + 35 + 0.2) e^-0.015 = 20.64, C (10 - 4.5 + 15 + 5)
// e^-0.03 = 24.75, sold 45.38, unit cost 20 - 10 / (e^-0.02 + 1) = 14.95, costs 897, stock 85.55,
// storage 727.18, profit after tax 75.73, cash 1222.10, assets 45 x 85.55 + 998.57 + 1222.10 =
// 6070.44; turn 5: unit cost 14.90, sold 45.04, stock 100.52, profit -32.73, cash 1189.37,
// K' 1018.74, assets 6731.30.
TEST(FirmaProgramReport, FiveTurnsSavedAtTheExitAsMadeByHand) {
    const std::string script = START + "F2 F2 F2\n" +
                               "Down \"20\" Enter Down Down Down \"45\" Enter F2 F2\n" +
                               "F10 Right Enter Enter\n" + NAME_YES + "wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("firma", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.File("firma.rez"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/five_turns.rez"));
}

TEST(FirmaProgramReport, F9SavingOpensTheNextBlock) {
    const std::string script =
        START + "F2\n" + SAVE_BLOCK + NAME_YES + "dump next\n" + "F2 F2\n" + EXIT_SAVING;
    const pctest::Run run = pctest::RunProgram("firma", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.ScreenText("next").find("║ начало игры ║"), std::string::npos);
    const std::string report = run.File("firma.rez");
    EXPECT_EQ(Count(report, BlockHeading(1)), 1);
    EXPECT_EQ(Count(report, BlockHeading(2)), 1);
    // Block 1 of one turn, block 2 of two: turns 0 - 1, then 0 - 2.
    EXPECT_EQ(Count(report, ":       0       1\n"), 1);
    EXPECT_EQ(Count(report, ":       0       1       2\n"), 1);
    EXPECT_LT(report.find(BlockHeading(1)), report.find(BlockHeading(2)));
}

// ДА to saving, then no file (Esc, НЕТ to creating one): nothing is written, the next block starts,
// and the next save asks for the file again.
TEST(FirmaProgramReport, ADeclinedFileIsAskedForAtTheNextSave) {
    const std::string script = START + "F2\n" + SAVE_BLOCK + "Esc Right Enter dump next\n" + "F2\n" +
                               "F10 Right Enter Enter dump asked\n" + NAME_YES + "wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("firma", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.ScreenText("next").find("║ начало игры ║"), std::string::npos);
    EXPECT_NE(run.ScreenText("asked").find("Результаты записать в файл с именем    firma.rez ?"),
              std::string::npos);
    const std::string report = run.File("firma.rez");
    EXPECT_EQ(Count(report, BlockHeading(1)), 0);
    EXPECT_EQ(Count(report, BlockHeading(2)), 1);
}

// firma.rez on a full disk: the file is emptied, the block does not fit, the message, and the file
// is asked for again; declining then leaves nothing written.
TEST(FirmaProgramReport, AFullDiskIsReportedAndNothingIsShownAsWritten) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const std::string dir =
        std::filesystem::temp_directory_path() / ("firma-full-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::symlink("/dev/full", (dir + "/firma.rez").c_str()), 0);
    // ДА to "firma.rez ?", ДА to overwriting it; after the message Esc and НЕТ: no report.
    const std::string script = START + "trace disk F2\n" + SAVE_BLOCK + "Enter Enter dump again\n" +
                               "Esc Right Enter dump next\n" + EXIT;
    const pctest::Run run = pctest::RunProgram("firma", script, {.workDir = dir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Traced(run, "disk", "Недостаточно места на диске."));
    EXPECT_TRUE(Traced(run, "disk", "Файл не может быть записан."));
    EXPECT_NE(run.ScreenText("again").find("Результаты записать в файл с именем"), std::string::npos);
    EXPECT_NE(run.ScreenText("next").find("║ начало игры ║"), std::string::npos);
    EXPECT_GE(Count(run.File("dump/sound.log"), "bell"), 1);
    std::filesystem::remove_all(dir);
}

// A name in a directory where no file can be made (/proc takes none, even from root; a directory
// of mode 0555 for others): " Неверно задано имя. " and the name is asked again.
TEST(FirmaProgramReport, ADirectoryThatTakesNoFileAsksForAnotherName) {
    std::string name = "/proc/firma.rez";
    const pctest::Run probe = pctest::RunProgram("firma", "");  // a working directory for the test
    if (::geteuid() != 0) {
        ASSERT_EQ(::mkdir((probe.workDir + "/ro").c_str(), 0555), 0);
        name = "ro/firma.rez";
    }
    // НЕТ to the offered name, the name typed, then Esc and НЕТ: no report.
    const std::string script = START + "trace name F2\n" + SAVE_BLOCK + "Right Enter \"" + name +
                               "\" Enter\n" + "dump again\n" + "Esc Right Enter\n" + EXIT;
    const pctest::Run run = pctest::RunProgram("firma", script, {.workDir = probe.workDir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Traced(run, "name", "Неверно задано имя."));
    EXPECT_NE(run.ScreenText("again").find("Укажите  имя  файла  результатов"), std::string::npos);
    EXPECT_FALSE(run.HasFile("firma.rez"));
    EXPECT_FALSE(std::filesystem::exists(probe.workDir + "/ro/firma.rez"));
}

// Blocks of 14 turns take 15 slots each: block 20 starts in slot 285 and its 14th turn fills slot 299.
// The next F2 is refused; saving block 20 finds no block after it, so block 20 is played again and
// saved a second time at the exit. Production 47 keeps every block solvent.
TEST(FirmaProgramReport, FullHistory) {
    std::string block = "\"47\" Enter";
    for (int t = 0; t < 14; ++t) block += " F2";
    block += "\n";
    std::string script = START + block + SAVE_BLOCK + NAME_YES;
    for (int b = 2; b < 20; ++b) script += block + SAVE_BLOCK;
    script += block + "trace full F2 dump full\n" + SAVE_BLOCK + "dump again\n" + "F2 dump replayed\n" +
              EXIT_SAVING;
    const pctest::Run run = pctest::RunProgram("firma", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Traced(run, "full", "История игры заполнена !"));
    EXPECT_TRUE(Traced(run, "full", "F9 - начало игры, F10 - выход"));
    EXPECT_TRUE(Traced(run, "full", "Места для нового блока нет:"));
    EXPECT_NE(run.ScreenText("full").find("║ партия : 14 ║"), std::string::npos);
    EXPECT_NE(run.ScreenText("again").find("║ начало игры ║"), std::string::npos);
    EXPECT_NE(run.ScreenText("replayed").find("║ партия :  1 ║"), std::string::npos);
    const std::string report = run.File("firma.rez");
    for (int b = 1; b < 20; ++b) EXPECT_EQ(Count(report, BlockHeading(b)), 1) << b;
    EXPECT_EQ(Count(report, BlockHeading(20)), 2);
    EXPECT_EQ(Count(report, BlockHeading(21)), 0);
    EXPECT_EQ(Count(report, ":       0       1\n"), 1);  // block 20 played again for one turn
}

}  // namespace
