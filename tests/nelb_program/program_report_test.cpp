// The competition game run whole: two blocks saved into nelb.rez as worked out by hand, the full
// disk, a directory that takes no file, a declined file, and the full history.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

// The title asks for its first key 3.17 s after the start; the wait lets it run and places the
// block set-ups in the middle of the second 1000000000, the seed of every set-up and of every
// seeding by types 2 and 4 in these runs (no other time passes while keys are at hand).
const std::string START = "wait 30330\n";
const pctest::RunOptions CLOCK{.env = {{"PC_TIME", "999999967"}}};

const std::string INFO = "Enter\n";                   // ДА: the competitors' results shown
const std::string RESTART_SAVE = "F9 Enter Enter\n";  // ДА to the restart, ДА to saving
const std::string NAME_YES = "Enter\n";               // the first save: nelb.rez offered
const std::string EXIT = "F10 Enter wait 500 Esc\n";
const std::string EXIT_SAVING = "F10 Enter Enter wait 500 Esc\n";

std::string Plan(const std::string& price, const std::string& quantity) {
    return "\"" + price + "\" Enter \"" + quantity + "\" Enter Enter\n";
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The block heading of the report in code page 866 ("Результаты игры в блоке  N: %d ").
std::string BlockHeading(int block) {
    const std::string words =
        "\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xa8\xa3\xe0\xeb \xa2 \xa1\xab\xae\xaa\xa5  N: ";
    return words + std::to_string(block) + " \n";
}

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

// Block 1: two turns of 3.5 x 400, saved by F9; block 2, set up alike: the same two turns, two of
// 3.1 x 330, two of 4.5 x 500 and one of 2.8 x 600, saved at the exit. The file beside this test
// was worked out by hand from the formulas, the stored values single precision:
// set-up (second 1000000000, as in the model's set-up test): demand 3991; type 2 4.3 x 442.47,
// type 3 3.2 x 313.6, types 1 and 4 out.
// Turn 1: order 1, 4, 3, player, 2; type 2 sells 1587.48 / 4.3 / 442.47 = 83.4 %; mean price
//   3.685878, demand 1082.8 units, offer 1156.1; player: costs 1532.3, profit -132.3, cash 1867.7,
//   share 36.9. Decisions: type 1 3.685878 x 262.05, type 2 out (mean price not above 4.5), type
//   3 the leader itself 3.2 x 313.6, type 4 3.785878 x 226.22.
// Turn 2: type 4 sells 621.59 / 3.785878 / 226.22 = 72.6 %; mean price 3.501375, demand 1139.8;
//   cash 1735.4, share 35.1. Decisions (running means 3.593626, 232.585): type 1 3.593626 x 272.13;
//   type 3 copies the leader type 1: 3.685878 x 262.05; type 4 (not sold out, t = 2) 3.785878 -
//   3 / (1.414 + 2) = 2.907198, 226.22 x (1 - 0.43 x 0.8 / 17) = 221.64.
// Turn 3 (3.1 x 330): all sold out; mean price 3.325753, demand 1200.0; costs 330^0.5 / 130 x
//   9960 = 1391.8, profit -368.8, cash 1366.6, share 27.5. Type 1 leads: type 3 3.593626 x
//   272.13; type 4 sold out: 2.907198 + 3 / (1.732 + 2.1) = 3.690069, x 1.2 step: 223.61.
// Turn 4: mean price 3.442421, demand 1159.4, cash 997.8, share 28.5; type 4 4.421776 x 225.49.
// Turn 5 (4.5 x 500): the player last, 1142.21 left: 50.8 %; mean price 3.955848, demand 1008.9;
//   costs 1713.2, profit 1142.21 - 1713.17 = -570.9, cash 426.9, share 25.2; type 4 leads:
//   type 3 4.421776 x 225.49, type 4 5.113647 x 227.30.
// Turn 6: the player 91.2 %, type 4 nothing (price above the money left); mean price 4.225634,
//   demand 944.5, profit 338.1 (the leader), cash 765.0, share 48.3. Type 3 takes the player's
//   4.5 x 500; type 4 loses: 3.689485 x 0.73 = 2.69 below 2.7: out.
// Turn 7 (2.8 x 600): type 3 59.0 %, type 4 "-"; mean price 3.435981, demand 1161.5; costs
//   1876.7, profit -196.7, cash 568.3, share 51.7.
TEST(NelbProgramReport, TwoBlocksAsMadeByHand) {
    const std::string script = START + INFO + Plan("3.5", "400") + "dump set-up\n" + "F2\n" + RESTART_SAVE +
                               NAME_YES + INFO + Plan("3.5", "400") + "F2\n" + "F6 " + Plan("3.1", "330") +
                               "F2\n" + "F6 " + Plan("4.5", "500") + "F2\n" + "F6 " + Plan("2.8", "600") +
                               EXIT_SAVING + NAME_YES;
    const pctest::Run run = pctest::RunProgram("nelb", script, CLOCK);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(Has(run, "set-up", "         2            4.3        442.5"))
        << "the set-up was not drawn in the second 1000000000: has the title's length changed?";
    EXPECT_EQ(run.File("nelb.rez"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/two_blocks.rez"));
}

// nelb.rez on a full disk: the file is emptied, the block does not fit, the message, the file is
// asked for again; declining then writes nothing, and the next block starts.
TEST(NelbProgramReport, AFullDiskIsReportedAndNothingIsShownAsWritten) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const std::string dir =
        std::filesystem::temp_directory_path() / ("nelb-full-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::symlink("/dev/full", (dir + "/nelb.rez").c_str()), 0);
    // ДА to "nelb.rez ?", ДА to overwriting it; after the message Esc and НЕТ: no report.
    const std::string script = START + "trace disk\n" + INFO + Plan("3.5", "400") + RESTART_SAVE +
                               "Enter Enter dump again\n" + "Esc Right Enter dump next\n" + EXIT;
    const pctest::Run run = pctest::RunProgram("nelb", script, {.workDir = dir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_GE(run.TracedWith("disk", "Недостаточно места на диске."), 1);
    EXPECT_GE(run.TracedWith("disk", "Файл не может быть записан."), 1);
    EXPECT_TRUE(Has(run, "again", "Результаты записать в файл с именем    nelb.rez ?"));
    EXPECT_TRUE(Has(run, "next", "Нужна оперативная информация"));
    EXPECT_GE(Count(run.File("dump/sound.log"), "bell"), 1);
    std::filesystem::remove_all(dir);
}

// A name in a directory where no file can be made (/proc takes none, even from root; a directory
// of mode 0555 for others): " Неверно задано имя. " and the name is asked again.
TEST(NelbProgramReport, ADirectoryThatTakesNoFileAsksForAnotherName) {
    std::string name = "/proc/nelb.rez";
    const pctest::Run probe = pctest::RunProgram("nelb", "");  // a working directory for the test
    if (::geteuid() != 0) {
        ASSERT_EQ(::mkdir((probe.workDir + "/ro").c_str(), 0555), 0);
        name = "ro/nelb.rez";
    }
    // НЕТ to the offered name, the name typed, then Esc and НЕТ: no report.
    const std::string script = START + "trace name\n" + INFO + Plan("3.5", "400") + RESTART_SAVE +
                               "Right Enter \"" + name + "\" Enter\n" + "dump again\n" + "Esc Right Enter\n" +
                               EXIT;
    const pctest::Run run = pctest::RunProgram("nelb", script, {.workDir = probe.workDir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_GE(run.TracedWith("name", "Неверно задано имя."), 1);
    EXPECT_TRUE(Has(run, "again", "Укажите  имя  файла  результатов"));
    EXPECT_FALSE(run.HasFile("nelb.rez"));
    EXPECT_FALSE(std::filesystem::exists(probe.workDir + "/ro/nelb.rez"));
}

// ДА to saving, then no file (Esc, НЕТ to creating one): nothing is written, the block number goes
// on, and the next save asks for the file again.
TEST(NelbProgramReport, ADeclinedFileIsAskedForAtTheNextSave) {
    const std::string script = START + INFO + Plan("3.5", "400") + RESTART_SAVE + "Esc Right Enter\n" + INFO +
                               Plan("3.5", "400") + "F10 Enter Enter dump asked\n" + NAME_YES +
                               "wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "asked", "Результаты записать в файл с именем    nelb.rez ?"));
    const std::string report = run.File("nelb.rez");
    EXPECT_EQ(Count(report, BlockHeading(1)), 0);
    EXPECT_EQ(Count(report, BlockHeading(2)), 1);
}

// Blocks of 15 turns take 16 columns each: block 20 starts in column 304 and its 15th turn fills
// column 319. The next F2 is refused; saving block 20 finds no block after it, so block 20 is
// played again and saved a second time at the exit. A plan of 1 x 1 loses 75.6 a turn: every
// block stays solvent.
TEST(NelbProgramReport, FullHistory) {
    std::string block = INFO + Plan("1", "1");
    for (int t = 1; t < 15; ++t) block += " F2";
    block += "\n";
    std::string script = START + block + RESTART_SAVE + NAME_YES;
    for (int b = 2; b < 20; ++b) script += block + RESTART_SAVE;
    script += block + "trace full F2 dump full\n" + RESTART_SAVE + "dump again\n" + INFO + Plan("1", "1") +
              "dump replayed\n" + EXIT_SAVING;
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_GE(run.TracedWith("full", "Места для партий больше нет."), 1);
    EXPECT_GE(run.TracedWith("full", "F9-начало блока, F10-выход"), 1);
    EXPECT_GE(run.TracedWith("full", "Места для нового блока нет."), 1);
    EXPECT_GE(run.TracedWith("full", "Блок будет сыгран заново."), 1);
    EXPECT_TRUE(Has(run, "full", "Партия игры        :      15       14"));
    EXPECT_TRUE(Has(run, "again", "Нужна оперативная информация"));
    EXPECT_TRUE(Has(run, "replayed", "Партия игры        :       1        0"));
    const std::string report = run.File("nelb.rez");
    for (int b = 1; b < 20; ++b) EXPECT_EQ(Count(report, BlockHeading(b)), 1) << b;
    EXPECT_EQ(Count(report, BlockHeading(20)), 2);
    EXPECT_EQ(Count(report, BlockHeading(21)), 0);
}

}  // namespace
