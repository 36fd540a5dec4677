// The enterprise game run whole: blocks saved into the results report by F9 and at the exit.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "screen_text.h"

namespace {

const std::string START = "wait 30000\n";
const std::string TURN = "Down Enter wait 1000\n";  // from item 0 of the game menu
// F9, ДА to the restart, ДА to saving.
const std::string SAVE_BLOCK = "F9 Enter Enter wait 500\n";
const std::string NAME_QUESTION_YES = "Enter wait 500\n";  // the first save: zemb.rez offered
const std::string EXIT_SAVING = "F10 Right Enter Enter wait 500 Esc\n";

using pctest::Count;

// The block heading of the report, in code page 866 ("Результаты игры в блоке  N: %d").
std::string BlockHeading(int block) {
    const std::string words =
        "\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xa8\xa3\xe0\xeb \xa2 \xa1\xab\xae\xaa\xa5  N: ";
    return words + std::to_string(block) + " \n";
}

TEST(ZembProgramReport, RestartWithSavingOpensTheNextBlock) {
    const std::string script =
        START + TURN + SAVE_BLOCK + NAME_QUESTION_YES + "dump next\n" + TURN + EXIT_SAVING;
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.ScreenText("next").find("Количество сыгранных партий : 0"), std::string::npos);
    const std::string report = run.File("zemb.rez");
    EXPECT_EQ(Count(report, BlockHeading(1)), 1);
    EXPECT_EQ(Count(report, BlockHeading(2)), 1);
    EXPECT_FALSE(run.HasFile("temp.tmp"));
}

// The working file, a configuration file and a name with a Tab in it are refused as the report's
// name; the block goes into the name given then, and the working file stays a configuration.
TEST(ZembProgramReport, TheProgramsOwnFilesAndControlCharactersAreNoReportNames) {
    const std::string script = START + TURN + "F9 Enter Enter wait 500\n" + "Right Enter\n" + "trace bad\n" +
                               "\"temp.tmp\" Enter\n\"TEMP.TMP\" Enter\n\"konkur3.fki\" Enter\n" +
                               "\"ab\" Tab \"c\" Enter\n" + "trace good\n\"good.rez\" Enter wait 500\n" +
                               "dump next\n" + TURN + "F10 Right Enter Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.TracedWith("bad", "Неверно задано имя."), 4);
    EXPECT_EQ(run.TracedWith("good", "Неверно задано имя."), 0);
    EXPECT_NE(run.ScreenText("next").find("Количество сыгранных партий : 0"), std::string::npos);
    const std::string report = run.File("good.rez");
    EXPECT_EQ(Count(report, BlockHeading(1)), 1);
    EXPECT_EQ(Count(report, BlockHeading(2)), 1);
    EXPECT_FALSE(run.HasFile("konkur3.fki"));
    EXPECT_FALSE(run.HasFile("ab\tc"));
    EXPECT_FALSE(run.HasFile("temp.tmp")) << "the working file was the program's own and is gone";
}

TEST(ZembProgramReport, FullHistoryPlaysTheLastBlockAgain) {
    // Blocks of one turn take two history slots: block 54 opens at slot 106, and a block opening
    // at 108 could not hold its 12 turns, so the F9 that saves block 54 starts block 54 again.
    std::string script = START + TURN + SAVE_BLOCK + NAME_QUESTION_YES;
    for (int block = 2; block <= 53; ++block) script += TURN + SAVE_BLOCK;
    script += TURN + "trace full\n" + SAVE_BLOCK + "dump again\n" + TURN + EXIT_SAVING;
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_GE(run.TracedWith("full", "История заполнена. Повтор того же блока"), 1);
    const std::string report = run.File("zemb.rez");
    EXPECT_EQ(Count(report, BlockHeading(53)), 1);
    EXPECT_EQ(Count(report, BlockHeading(54)), 2);
    EXPECT_EQ(Count(report, BlockHeading(55)), 0);
    EXPECT_NE(run.ScreenText("again").find("Количество сыгранных партий : 0"), std::string::npos);
}

}  // namespace
