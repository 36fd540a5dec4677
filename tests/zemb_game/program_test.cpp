// The enterprise game run whole, headless: start, turns, restart, the exit questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "screen_text.h"

namespace {

// The title runs to its end before the first key.
const std::string START = "wait 30000\n";
// From the game menu: a turn from item 0, then another from item 2 where the cursor then stands.
const std::string FIRST_TURN = "Down Enter wait 1000\n";
const std::string NEXT_TURN = "Up Enter wait 1000\n";
// The exit question (НЕТ first), answered ДА; the exit screen waits for a key.
const std::string EXIT_YES = "F10 Right Enter\n";
const std::string EXIT_SCREEN_KEY = "wait 500 Esc\n";

using pctest::DumpCells;
using pctest::Count;

TEST(ZembProgram, StartShowsTheGameMenuAsTabulated) {
    const pctest::Run run = pctest::RunProgram("zemb", START + "dump start\n" + EXIT_YES + EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto s = run.Screen("start");
    ASSERT_EQ(s.size(), 25u);
    // Window 8 (22,1-58,3) with the turn count.
    EXPECT_EQ(DumpCells(s[1], 22, 1), "╔");
    EXPECT_EQ(DumpCells(s[2], 22, 37), "║ Количество сыгранных партий : 0   ║");
    // Window 21 (10,7-73,17) behind menu 2 (x 20, y 9).
    EXPECT_EQ(DumpCells(s[7], 10, 1), "╔");
    EXPECT_EQ(DumpCells(s[17], 73, 1), "╝");
    EXPECT_EQ(DumpCells(s[10], 21, 43), "     Планирование производства и сбыта     ");
    EXPECT_EQ(DumpCells(s[13], 21, 43), "     Переход к конструированию новой игры  ");
    // Desktop of character 176 and the key line of the game menu.
    EXPECT_EQ(Count(s[0], "░"), 80);
    EXPECT_EQ(s[24], " F1-помощь  F3-задания   F4-история   F5-описание     F9-начало игры  F10-выход ");
    EXPECT_FALSE(run.HasFile("temp.tmp"));
}

TEST(ZembProgram, TwoTurnsThenExitWithoutSaving) {
    const std::string script = START + "trace turns\n" + FIRST_TURN + NEXT_TURN + "dump two\n" +
                               "trace exit\nF10 dump exit\n" + "Right Enter dump save\n" + "Right Enter\n" +
                               EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.TracedWith("turns", "Расчет произведен"), 2) << "one message a turn";
    EXPECT_NE(run.ScreenText("two").find("Количество сыгранных партий : 2"), std::string::npos);
    EXPECT_EQ(DumpCells(run.Screen("exit")[13], 26, 30), "   Вы хотите выйти из игры ?  ");
    EXPECT_EQ(DumpCells(run.Screen("exit")[15], 36, 14), "  НЕТ     ДА  ");
    EXPECT_EQ(DumpCells(run.Screen("save")[13], 26, 33), "    Сохранить результаты игры ?  ");
    EXPECT_FALSE(run.HasFile("temp.tmp"));  // written at the start, deleted at the end
    EXPECT_FALSE(run.HasFile("zemb.rez"));  // nothing written when the player says no
}

TEST(ZembProgram, WorkingConfigurationIsWrittenAtTheStart) {
    // The script ends while the game runs: the file is still there.
    const pctest::Run run = pctest::RunProgram("zemb", START + "Down\n");
    EXPECT_EQ(run.exitCode, 3);
    ASSERT_TRUE(run.HasFile("temp.tmp"));
    const std::string file = run.File("temp.tmp");
    EXPECT_EQ(file.substr(0, 5), " 1 5\n");
    EXPECT_EQ(Count(file, "\n"), 21);
}

TEST(ZembProgram, ExitAnsweredNoGoesOn) {
    const std::string script = START + "F10 Enter dump back\n" + "trace turn\n" + FIRST_TURN + "dump turn\n" +
                               "trace exit\n" + EXIT_YES + "Right Enter\n" + EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("back")[10], 21, 43), "     Планирование производства и сбыта     ");
    EXPECT_EQ(run.TracedWith("turn", "Расчет произведен"), 1) << "the turn is computed after the question";
    EXPECT_NE(run.ScreenText("turn").find("Количество сыгранных партий : 1"), std::string::npos);
}

TEST(ZembProgram, NoTurnPlayedNoSaveQuestion) {
    // ДА to the exit question goes straight to the exit screen.
    const pctest::Run run = pctest::RunProgram("zemb", START + EXIT_YES + "dump after\n" + EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.ScreenText("after").find("Сохранить результаты игры"), std::string::npos);
}

TEST(ZembProgram, ExitKeyInsideTheExitQuestionBeeps) {
    const pctest::Run run =
        pctest::RunProgram("zemb", START + "F10 F10 dump still\n" + EXIT_YES.substr(4) + EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("still")[13], 26, 30), "   Вы хотите выйти из игры ?  ");
    // One bell before the question, one for the F10 inside it.
    EXPECT_EQ(Count(run.File("dump/sound.log"), "bell"), 2);
}

TEST(ZembProgram, ExitKeyIsIgnoredDuringTheRestartQuestion) {
    const std::string script = START + FIRST_TURN + "F9 dump restart\n" + "F10 dump ignored\n" +
                               "Right Enter dump cancelled\n" + EXIT_YES + "Right Enter\n" + EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("restart")[13], 26, 34), "    Переходим на начало игры ?    ");
    EXPECT_EQ(run.ScreenText("ignored"), run.ScreenText("restart"));
    EXPECT_NE(run.ScreenText("cancelled").find("Количество сыгранных партий : 1"), std::string::npos);
}

TEST(ZembProgram, RestartWithoutSavingStartsTheBlockAgain) {
    // After the restart nothing is played: F9 only says so.
    const std::string script = START + FIRST_TURN + NEXT_TURN + "F9 Enter Right Enter dump restarted\n" +
                               "trace nothing\nF9\ntrace turn\n" + FIRST_TURN + "dump again\n" + EXIT_YES +
                               "Right Enter\n" + EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const std::vector<std::string> nothing = run.Traced("nothing");
    ASSERT_EQ(nothing.size(), 1u);
    EXPECT_NE(nothing[0].find("Начало игpы."), std::string::npos);
    EXPECT_EQ(nothing[0].find("Переходим на начало игры"), std::string::npos);
    EXPECT_NE(run.ScreenText("restarted").find("Количество сыгранных партий : 0"), std::string::npos);
    EXPECT_NE(run.ScreenText("again").find("Количество сыгранных партий : 1"), std::string::npos);
    EXPECT_FALSE(run.HasFile("zemb.rez"));
    EXPECT_FALSE(run.HasFile("temp.tmp"));
}

TEST(ZembProgram, PlanScreensAreReachedFromTheGameMenu) {
    const std::string script = START + "Enter dump bar\n" + "Enter dump production\n" +
                               "Esc Right Enter dump finance\n" + "Esc Right Enter dump marketing\n" +
                               "Esc Right Enter dump preview\n" + "Esc Right Enter dump back\n" + EXIT_YES +
                               EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("bar")[1], 0, 16), "  Производство  ");
    EXPECT_EQ(DumpCells(run.Screen("production")[0], 21, 36), "перемещение стрелками, выход  - ESC ");
    EXPECT_NE(run.ScreenText("production").find("Производство продукции"), std::string::npos);
    EXPECT_NE(run.ScreenText("finance").find("Виды кредита"), std::string::npos);
    EXPECT_NE(run.ScreenText("marketing").find("МАРКЕТИНГ и СБЫТ"), std::string::npos);
    EXPECT_NE(run.ScreenText("preview").find("БАЛАНС КАПИТАЛОВ"), std::string::npos);
    EXPECT_EQ(DumpCells(run.Screen("back")[10], 21, 43), "     Планирование производства и сбыта     ");
}

}  // namespace

namespace {

TEST(ZembProgram, RightPasswordLeadsBackToConstruction) {
    // Construction first: "Переход к игре" (Up wraps to it), no new configuration file.
    const std::string script = START + "Up Enter Right Enter wait 500\n" + FIRST_TURN +
                               "Down Enter \"pw\" Enter dump saveq\n" + "Right Enter wait 500 dump back\n" +
                               EXIT_YES + EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script, {.args = {"pw"}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("saveq")[13], 26, 34), "    Cохранить Ваши результаты ?   ");
    EXPECT_NE(run.ScreenText("back").find("КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ"), std::string::npos);
    EXPECT_FALSE(run.HasFile("temp.tmp"));  // written on the way to play, deleted at the end
}

TEST(ZembProgram, WrongPasswordKeepsThePlayerInTheGame) {
    const std::string script = START + "Up Enter Right Enter wait 500\n" + FIRST_TURN + "trace wrong\n" +
                               "Down Enter \"px\" Enter wait 1000 dump still\n" + EXIT_YES + "Right Enter\n" +
                               EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script, {.args = {"pw"}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.TracedWith("wrong", "ПАРОЛЬ НЕВЕРНЫЙ"), 1);
    EXPECT_NE(run.ScreenText("still").find("Количество сыгранных партий : 1"), std::string::npos);
}

TEST(ZembProgram, LongArgumentIsNoLockOut) {
    // 20 characters given, 15 kept: typing them ends the field by itself.
    const std::string script = START + "Up Enter Right Enter wait 500\n" + FIRST_TURN +
                               "Down Enter \"abcdefghijklmno\" Right Enter wait 500 dump back\n" + EXIT_YES +
                               EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script, {.args = {"abcdefghijklmnopqrst"}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.ScreenText("back").find("КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ"), std::string::npos);
}

TEST(ZembProgram, WorkingFileOfOthersIsKept) {
    // Started for construction and left before play: this run never wrote "temp.tmp".
    const pctest::Run run = pctest::RunProgram("zemb", START + EXIT_YES + EXIT_SCREEN_KEY,
                                               {.args = {"pw"}, .files = {{"temp.tmp", "x\n"}}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.File("temp.tmp"), "x\n");
}

}  // namespace
