// The exit questions, the working file on F10 and Ctrl-Q, and the start-up's arguments.
#include <sys/stat.h>

#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "keyboard.h"
#include "kvl/model/history_table.h"
#include "menu.h"
#include "window.h"

namespace kvltest {
namespace {

using pc::keyword::CTRL_Q;
using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::F;
using pc::keyword::RIGHT;

// Window 29 (24,9-58,12): interior rows 10 and 11 from column 25.
std::string ExitLine(const Screen& s, int row) {
    std::string line = RowOf(s, 10 + row, 25, 33);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

bool Exists(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0;
}

class Dialogs : public KvlGameTest {};

TEST_F(Dialogs, ExitAnsweredNoPutsEverythingBack) {
    for (const auto& answer : {std::vector{K(ENTER)}, std::vector{K(ESC)}}) {
        Fresh();
        Script(std::vector{K(F(10))} + answer);
        RunLoop();
        ASSERT_EQ(frontEnd->waits.size(), 3u);
        EXPECT_EQ(ExitLine(frontEnd->waits[1], 0), "   Вы хотите выйти из игры ?");
        EXPECT_EQ(RowOf(frontEnd->waits[1], 11, 33, 16), "  НЕТ     ДА    ");
        EXPECT_FALSE(programEnded);
        EXPECT_EQ(frontEnd->waits[2], frontEnd->waits[0]) << "the same wait, the same screen";
        EXPECT_EQ(ui::exitDialogActive, 0);
        EXPECT_STREQ(ui::currentTopicKey, "1");
    }
}

TEST_F(Dialogs, ExitInsideTheExitQuestionRingsTheBell) {
    Script({K(F(10)), K(F(10)), K(ENTER)});
    RunLoop();
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(frontEnd->waits[2], frontEnd->waits[1]) << "the question stays as it was";
    EXPECT_FALSE(programEnded);
}

// ДА ends the program; the save question only when something was played in the block.
TEST_F(Dialogs, ExitAnsweredYes) {
    struct Case {
        const char* what;
        std::vector<pctest::ScriptItem> keys;
        bool saveAsked;
    };
    const Case cases[] = {
        {"nothing played", {K(F(10)), K(RIGHT), K(ENTER)}, false},
        {"a turn played", {K(F(2)), K(F(10)), K(RIGHT), K(ENTER), K(RIGHT), K(ENTER)}, true},
        {"a turn played, the block restarted",
         {K(F(2)), K(F(9)), K(ENTER), K(RIGHT), K(ENTER), K(F(10)), K(RIGHT), K(ENTER)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Script(c.keys);
        RunLoop();
        EXPECT_TRUE(programEnded);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(frontEnd->Finished());
        bool asked = false;
        for (const Screen& s : frontEnd->waits) asked |= ExitLine(s, 0) == "   Сохранить результаты игры ?";
        EXPECT_EQ(asked, c.saveAsked);
    }
}

// "temp.ifk" in the current directory goes only when this run wrote it, by F10 and by Ctrl-Q alike.
TEST_F(Dialogs, WorkFileGoesOnlyWhenThisRunWroteIt) {
    struct Case {
        const char* what;
        uint16_t key;
        std::vector<pctest::ScriptItem> answers;
        int16_t written;
        int code;
    };
    const Case cases[] = {
        {"F10, not written", F(10), {K(RIGHT), K(ENTER)}, 0, 0},
        {"F10, written", F(10), {K(RIGHT), K(ENTER)}, 1, 0},
        {"Ctrl-Q, not written", CTRL_Q, {}, 0, 1},
        {"Ctrl-Q, written", CTRL_Q, {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        WriteFile("temp.ifk", "a configuration");
        session->tempConfigWritten = c.written;
        Script(std::vector{K(c.key)} + c.answers);
        RunLoop();
        EXPECT_TRUE(programEnded);
        EXPECT_EQ(exitCode, c.code);
        EXPECT_EQ(Exists("temp.ifk"), c.written == 0);
        EXPECT_TRUE(Exists("base.ifk")) << "the base configuration stays";
    }
}

// F10 during the restart question: the exit question over it, and after НЕТ the restart question
// is answered as before.
TEST_F(Dialogs, ExitDuringTheRestartQuestion) {
    Script({K(F(2)), K(F(9)), K(F(10)), K(ENTER), K(RIGHT), K(ENTER)});
    RunLoop();
    EXPECT_FALSE(programEnded);
    ASSERT_GE(frontEnd->waits.size(), 4u);
    EXPECT_EQ(ExitLine(frontEnd->waits[3], 0), "   Вы хотите выйти из игры ?");
    EXPECT_EQ(ui::exitDialogActive, 0);
    EXPECT_EQ(session->model.history.lastSlot, 1) << "НЕТ to the restart: the block goes on";
    EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_MESSAGE));
    EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_EXIT));
}

TEST_F(Dialogs, StartupTakesTheArguments) {
    struct Case {
        std::vector<std::string> args;
        int16_t constructionAllowed;
        const char* password;
        const char* programDir;
    };
    const Case cases[] = {
        {{"C:\\GAMES\\KVL.EXE"}, 0, "", "C:\\GAMES\\"},
        {{"KVL.EXE", "word"}, 1, "word", ""},
        {{"A:KVL.EXE", "a-password-of-20-chars", "more"}, 1, "a-password-of-2", "A:"},
    };
    for (const Case& c : cases) {
        Fresh();
        std::vector<std::string> args = c.args;
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        kvl::GameStartup(*session, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(session->constructionAllowed, c.constructionAllowed);
        EXPECT_EQ(session->password, c.password);
        EXPECT_EQ(session->programDir, c.programDir);
        EXPECT_EQ(session->configLoaded, 0);
    }
}

// With an argument the construction mode runs once, at the first block; the top row is cleared for it.
TEST_F(Dialogs, ConstructionModeRunsOnceAtTheStart) {
    session->constructionAllowed = 1;
    session->password = "word";
    // The construction menu: "Переход к игре", НЕТ to a new file (temp.ifk is written); then play.
    Script({K(DOWN), K(DOWN), K(ENTER), K(ENTER), K(F(2)), K(F(9)), K(ENTER), K(RIGHT), K(ENTER)});
    RunLoop();
    EXPECT_EQ(session->constructionDone, 1);
    EXPECT_EQ(session->model.configPath, "temp.ifk");
    EXPECT_EQ(session->model.history.lastSlot, 0);
    EXPECT_EQ(session->model.portfolio.currentAccount, 50000) << "the configuration applied again";
    EXPECT_EQ(RowOf(frontEnd->waits.back(), 2, 50, 12), "ПАРТИЯ :   1");
}

}  // namespace
}  // namespace kvltest
