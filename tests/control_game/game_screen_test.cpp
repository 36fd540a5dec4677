// The knowledge test's screens: messages, feedback, the tested-game rule, key lines and the exit question.
#include <filesystem>
#include <set>

#include "control_shell.h"
#include "exit_dialog.h"
#include "game_fixtures.h"
#include "help.h"
#include "key_legend.h"
#include "pc.h"
#include "run_program.h"
#include "screen_fixture.h"
#include "test_run.h"
#include "ui.h"

namespace {

using gametest::Attr;
using gametest::CtrlC;
using gametest::Keys;
using gametest::Text;
namespace kw = pc::keyword;

class ControlScreens : public gametest::ControlTest {};

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The message window (22,9)-(60,12): interior from column 23, rows 10 and 11.
std::string MessageRow(const gametest::Screen& s, int row) {
    // row is 0 or 1. The 37 characters cover columns 23 to 59, so the right border at 60 stays out
    // of the comparison.
    return Text(s, 23, 10 + row, 37);
}

// Builds the whole row that MessageRow returns, so stray characters beside the text fail the
// comparison too. At(13, "Правильно") is 13 blanks, 9 letters and 15 blanks, which puts the text
// at screen column 36. Column plus text must not exceed 37, or Blanks gets a negative count.
std::string At(int column, const std::string& text) {
    std::string row = Blanks(column) + text;
    return row + Blanks(37 - static_cast<int>(row.size()));
}

TEST_F(ControlScreens, FeedbackSwitchTellsRightOrWrongAfterEachAnswer) {
    struct Case {
        std::vector<std::string> args;
        bool feedback;
    };
    const Case cases[] = {
        {{"p"}, true}, {{"P"}, true}, {{}, false}, {{"x"}, false}, {{"pp"}, false}, {{"-p"}, false},
    };
    // Every case chooses game 0 again, so the loop depends on Start clearing the tested mark that
    // the previous case left at 1; without that the menu would refuse the game.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no argument" : c.args[0]);
        PutFile("firma.con", gamefix::AllFirstFile());
        // Right, wrong, right after a letter put the highlight back on option 1, then Ctrl+C.
        Script(Keys({kw::ENTER, kw::ENTER, kw::DOWN, kw::ENTER, kw::DOWN, 'a', kw::ENTER, CtrlC()}));
        Start(c.args);
        // -1 is the script running out: Ctrl+C leads back to the menu, which asks for a key that
        // is not there.
        EXPECT_EQ(RunMainLoop(), -1);
        EXPECT_EQ(control::feedbackMode, c.feedback ? 1 : 0);
        EXPECT_EQ(control::rightAnswers, 2);

        const auto& shots = frontEnd->delays;
        // Three answers and the interrupt give four pauses with feedback; without it only the
        // interrupt pauses. ASSERT stops the test on a mismatch because the lines below index
        // shots.
        ASSERT_EQ(shots.size(), c.feedback ? 4u : 1u);
        if (c.feedback) {
            const char* texts[] = {"Правильно", "Неправильно", "Правильно"};
            const int columns[] = {13, 12, 13};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(shots[i].ms, 2000u);
                EXPECT_EQ(MessageRow(shots[i].screen, 0), At(columns[i], texts[i])) << i;
                EXPECT_EQ(MessageRow(shots[i].screen, 1), Blanks(37));
                // Column 36 is 23 + 13, the first letter of "Правильно" and the second of
                // "Неправильно", so a lettered cell is checked in both cases.
                EXPECT_EQ(Attr(shots[i].screen, 36, 10), 0x4F);
                EXPECT_EQ(Text(shots[i].screen, 0, 24, 80), Blanks(80));
                EXPECT_EQ(Attr(shots[i].screen, 0, 24), 0x70);
            }
        }
        const gametest::Shot& interrupted = shots.back();
        EXPECT_EQ(interrupted.ms, 4000u);
        EXPECT_EQ(MessageRow(interrupted.screen, 0), At(12, "Контроль прерван"));
        EXPECT_EQ(MessageRow(interrupted.screen, 1), At(2, "Ваша оценка - неудовлетворительно"));
        // The game counts as tested; the screen is the menu again.
        EXPECT_EQ(control::testedGame[0], 1);
        EXPECT_FALSE(ui::WindowIsOpen(control::WINDOW_QUESTION));
        EXPECT_FALSE(ui::WindowIsOpen(control::WINDOW_MESSAGE));
    }
}

TEST_F(ControlScreens, FileMessages) {
    // Eleven questions less two unusable ones leave nine, one short of the ten a test needs. The
    // total alone would be enough, so this case shows that usable questions are what is counted.
    std::vector<gamefix::Question> twoUnusable(11, gamefix::Question{4, 1});
    twoUnusable[2].key = 0;
    twoUnusable[6] = {2, 3};  // the key points at an absent option
    struct Case {
        const char* name;
        int game;
        const char* file;
        std::string bytes;  // empty: no file
        std::string row0, row1;
        uint8_t attr;
    };
    // The two missing-file cases supply the other game's file, which shows that each game looks
    // for its own name and does not fall back on the other.
    const Case cases[] = {
        {"firma missing", 0, "yal.con", gamefix::AllFirstFile(), At(5, "Не найден файл с данными"),
         At(14, "firma.con"), 0x4E},
        {"yal missing", 1, "firma.con", gamefix::AllFirstFile(), At(5, "Не найден файл с данными"),
         At(14, "yal.con"), 0x4E},
        {"nine questions", 0, "firma.con", gamefix::AllFirstFile(9), At(8, "Вопросов меньше десяти"),
         Blanks(37), 0x4F},
        {"nine usable of eleven", 1, "yal.con", gamefix::QuestionFile(twoUnusable),
         At(8, "Вопросов меньше десяти"), Blanks(37), 0x4F},
        {"count beyond the bank", 0, "firma.con", "26483\n", At(8, "Вопросов меньше десяти"), Blanks(37),
         0x4F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so the cases share one directory. Without clearing
        // it, the yal.con written by the first case would still be there when the second expects
        // it missing.
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove(entry.path());
        PutFile(c.file, c.bytes);
        std::vector<pctest::ScriptItem> keys = c.game == 0 ? Keys({kw::ENTER}) : Keys({kw::DOWN, kw::ENTER});
        Script(keys);
        Start();
        EXPECT_EQ(RunMainLoop(), -1);
        ASSERT_EQ(frontEnd->delays.size(), 1u);
        const gametest::Shot& shot = frontEnd->delays[0];
        EXPECT_EQ(shot.ms, 4000u);
        EXPECT_EQ(MessageRow(shot.screen, 0), c.row0);
        EXPECT_EQ(MessageRow(shot.screen, 1), c.row1);
        // Interior column 8 lies inside the text of each case: the missing-file text spans 5 to 28
        // and the other starts at 8. The border keeps 0x4F even when the text is 0x4E.
        EXPECT_EQ(Attr(shot.screen, 23 + 8, 10), c.attr);
        EXPECT_EQ(Text(shot.screen, 22, 9, 1), "╔");
        EXPECT_EQ(Attr(shot.screen, 22, 9), 0x4F);
        EXPECT_EQ(Text(shot.screen, 0, 24, 80), Blanks(80));
        EXPECT_EQ(frontEnd->Bells(), 1);
        // The test did not start: the game may be chosen again.
        EXPECT_EQ(control::testedGame[static_cast<std::size_t>(c.game)], 0);
        EXPECT_FALSE(ui::WindowIsOpen(control::WINDOW_MESSAGE));
    }
}

TEST_F(ControlScreens, EachGameIsTestedOncePerRun) {
    PutFile("firma.con", gamefix::AllFirstFile());
    PutFile("yal.con", gamefix::AllFirstFile());
    // firma interrupted, yal answered and graded; then both again, each twice.
    std::vector<pctest::ScriptItem> keys = Keys({kw::ENTER, CtrlC(), kw::DOWN, kw::ENTER});
    // Ten answers to yal's questions. Of the seven keys added after them, the first closes the
    // grade window and the other six make four choices in the menu.
    for (int k = 0; k < 10; ++k) keys.push_back(pctest::Key(kw::ENTER));
    keys = keys + Keys({kw::ENTER, kw::ENTER, kw::DOWN, kw::ENTER, kw::ENTER, kw::DOWN, kw::ENTER});
    Script(keys);
    Start();
    EXPECT_EQ(RunMainLoop(), -1);
    EXPECT_EQ(control::testedGame[0], 1);
    EXPECT_EQ(control::testedGame[1], 1);
    const auto& shots = frontEnd->delays;
    ASSERT_EQ(shots.size(), 5u);  // the interrupt, then four times the message
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].ms, 3000u);
        EXPECT_EQ(MessageRow(shots[i].screen, 0), At(9, "Контроль по этой игре")) << i;
        EXPECT_EQ(MessageRow(shots[i].screen, 1), At(14, "проведен")) << i;
        EXPECT_EQ(Text(shots[i].screen, 0, 24, 80), Blanks(80));
    }
    EXPECT_EQ(frontEnd->Bells(), 4);
}

TEST_F(ControlScreens, UnusableQuestionsAreNeverAskedAndNoneTwice) {
    // Only entries 2 and 8, questions 3 and 9, are left out. A single option with key 1 still
    // counts as usable, so question 11 is asked. Twelve less two is exactly ten, so each remaining
    // question must come up once, in whatever order.
    std::vector<gamefix::Question> questions(12, gamefix::Question{4, 1});
    questions[2].key = 6;    // unscrambles to no answer
    questions[8] = {3, 4};   // the key points at an absent option
    questions[10] = {1, 1};  // a single option
    PutFile("firma.con", gamefix::QuestionFile(questions));
    std::vector<pctest::ScriptItem> keys = Keys({kw::ENTER});
    for (int k = 0; k < 10; ++k) keys.push_back(pctest::Key(kw::ENTER));
    Script(keys);
    Start();
    EXPECT_EQ(RunMainLoop(), -1);
    // At each answer the question window shows "Question N" on its line 1 (screen row 7).
    std::multiset<std::string> asked;
    // Item 0 is the Enter that chose the game, so items 1 to 10 are the answers. Each screen is
    // the one showing as the key is handed over, before the key takes effect.
    for (std::size_t item = 1; item <= 10; ++item) {
        ASSERT_EQ(frontEnd->ScreensAtKeys().count(item), 1u);
        std::string line = Text(frontEnd->ScreensAtKeys().at(item), 9, 7, 12);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        asked.insert(line);
    }
    std::multiset<std::string> expected;
    for (int n : {1, 2, 4, 5, 6, 7, 8, 10, 11, 12}) expected.insert(gamefix::QuestionText(n));
    EXPECT_EQ(asked, expected);
    // All ten right: the grade window waits for Enter.
    EXPECT_EQ(control::rightAnswers, 10);
    EXPECT_TRUE(ui::WindowIsOpen(control::WINDOW_GRADE));
    const gametest::Screen grade = gametest::ScreenBytes();
    EXPECT_EQ(Text(grade, 21, 11, 24), "Количество вопросов:  10");
    EXPECT_EQ(Text(grade, 21, 12, 34), "Количество правильных ответов:  10");
    EXPECT_EQ(Text(grade, 21, 13, 21), "Ваша оценка : отлично");
    EXPECT_EQ(Attr(grade, 21, 13), 0x71);
    EXPECT_STREQ(ui::currentTopicKey, "3");
}

TEST_F(ControlScreens, KeyLines) {
    struct Case {
        int16_t context;
        int row;
        std::string text;
        std::vector<std::pair<int, int>> keys;  // column, length in 0x74
    };
    // Key columns count from the screen edge. In context 1, "F1-помощь" fills 2 to 10 and four
    // blanks follow, so CTRL+C covers 15 to 20.
    const Case cases[] = {
        {1, 24, "  F1-помощь    CTRL+C-прерывание    F10-выход", {{2, 2}, {15, 6}, {36, 3}}},
        {2, 24, "  F1-помощь    F10-выход", {{2, 2}, {15, 3}}},
        {3, 24, "", {}},
        {4, 24, "  F1-помощь    ENTER-продолжение    F10-выход", {{2, 2}, {15, 5}, {36, 3}}},
        {5, 24, "  F1-помощь    ESC-возврат", {{2, 2}, {15, 3}}},
        {6, 24, "  ESC-возврат", {{2, 3}}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        // Wipes the previous case's line and gives row 0 the pattern that the last check of the
        // loop looks for.
        ui::DesktopFill(0x71);
        control::KeyLegendShow(c.context);
        EXPECT_EQ(ui::keyLegendContext, c.context);
        const gametest::Screen s = gametest::ScreenBytes();
        EXPECT_EQ(Text(s, 0, c.row, 80), c.text + Blanks(80 - static_cast<int>(c.text.size())));
        for (int x = 0; x < 80; ++x) {
            uint8_t want = 0x70;
            for (auto [column, length] : c.keys) {
                if (x >= column && x < column + length) want = 0x74;
            }
            EXPECT_EQ(Attr(s, x, c.row), want) << x;
        }
        EXPECT_EQ(Text(s, 0, 0, 1), "░");  // row 0 untouched
    }
    // The heading on row 0.
    control::KeyLegendShow(0);
    const gametest::Screen s = gametest::ScreenBytes();
    EXPECT_EQ(Text(s, 0, 0, 80), "        < МОДУЛЬ КОНТРОЛЯ ЗНАНИЙ >" + Blanks(46));
    for (int x = 0; x < 80; ++x) {
        // Cells 10 to 31 hold the 22 characters of the title in 0x74. The angle brackets and the
        // blanks beside them, at 8, 9, 32 and 33, have 0x71, and the rest of the row 0x70.
        const uint8_t want = x >= 10 && x < 32 ? 0x74 : x == 8 || x == 9 || x == 32 || x == 33 ? 0x71 : 0x70;
        EXPECT_EQ(Attr(s, x, 0), want) << x;
    }
    // Other contexts paint nothing.
    for (int16_t other : {-1, 7, 13}) {
        const gametest::Screen before = gametest::ScreenBytes();
        control::KeyLegendShow(other);
        EXPECT_EQ(gametest::ScreenBytes(), before);
        // -1 and 7 lie just outside the contexts 0 to 6. The stored context must stay 0, the last
        // one painted, so that it goes on matching the screen.
        EXPECT_EQ(ui::keyLegendContext, 0);
    }
}

TEST_F(ControlScreens, ExitQuestionAnsweredNoDuringAQuestion) {
    PutFile("firma.con", gamefix::AllFirstFile());
    // F10; F10 again inside the question rings the bell only; Esc at the second F10.
    Script(Keys({kw::ENTER, kw::DOWN, kw::F(10), kw::F(10), kw::ENTER, kw::F(10), kw::ESC, kw::ENTER}));
    Start();
    EXPECT_EQ(RunMainLoop(), -1);
    // Script positions: 2 is the first F10, with option 2 highlighted; 3 and 4 go to the exit
    // question; 5 opens it again, 6 is Esc and 7 answers. Screens 2, 5 and 7 therefore show the
    // same question.
    const auto at = frontEnd->ScreensAtKeys();
    // Inside the question: context 5, the question window, help key "F10" current while it is shown.
    const gametest::Screen& question = at.at(3);
    EXPECT_EQ(Text(question, 27, 10, 23), "     Закончить работу ?");
    EXPECT_EQ(Text(question, 0, 24, 26), "  F1-помощь    ESC-возврат");
    EXPECT_EQ(frontEnd->Bells(), 1);
    // Back at the same question with its key line and option 2 still highlighted.
    EXPECT_EQ(at.at(5), at.at(2));
    EXPECT_EQ(at.at(7), at.at(2));
    EXPECT_EQ(Attr(at.at(7), 9, 13), 0x1E);
    EXPECT_EQ(Text(at.at(7), 0, 24, 20), "  F1-помощь    CTRL+");
    EXPECT_EQ(ui::keyLegendContext, 1);
    EXPECT_EQ(ui::exitDialogActive, 0);
    // The exit question switches the topic to "F10" while it is open, so it has to put "2" back
    // when it closes.
    EXPECT_STREQ(ui::currentTopicKey, "2");
    // Enter took option 2: wrong; the next question waits.
    EXPECT_EQ(control::rightAnswers, 0);
}

TEST_F(ControlScreens, ExitQuestionKeepsTheHelpKeyAndTheViewersLine) {
    Start();
    control::KeyLegendShow(2);
    ui::HelpSetTopic("demo");
    // One key that only moves the highlight leaves the question open when the script runs out. The
    // exception cuts GameConfirmExit short, so the state checked afterwards is that of an open
    // question.
    Script(Keys({kw::RIGHT}));
    try {
        control::GameConfirmExit();
    } catch (const pctest::ScriptEnded&) {
    }
    EXPECT_STREQ(ui::currentTopicKey, "F10");
    EXPECT_EQ(ui::exitDialogActive, 1);

    // While the help viewer runs, the line is the viewer's and stays so after "  НЕТ  ".
    Start();
    control::KeyLegendShow(1);
    ui::HelpSetTopic("2");
    // Set by hand: no viewer is open here, and the flag alone must decide whose line is painted.
    // keyLegendContext still stays 1, the context of the screen underneath.
    ui::helpViewerActive = 1;
    Script(Keys({kw::ENTER}));
    control::GameConfirmExit();
    EXPECT_EQ(Text(gametest::ScreenBytes(), 0, 24, 14), "  ESC-возврат ");
    EXPECT_EQ(ui::keyLegendContext, 1);
    EXPECT_STREQ(ui::currentTopicKey, "2");
    EXPECT_FALSE(ui::WindowIsOpen(control::WINDOW_EXIT));
}

// The tests read the help text that ships with the program, so the titles expected in
// HelpTopicFollowsTheScreen must change along with control.hlp.
std::string ShippedHelp() {
    return pctest::ReadFileBytes(std::string(PC_BIN_DIR) + "/control.hlp");
}

TEST_F(ControlScreens, HelpTopicFollowsTheScreen) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;  // to the screen
        const char* firstLine;
        const char* statusBar;
    };
    std::vector<pctest::ScriptItem> toGrade = Keys({kw::ENTER});
    for (int k = 0; k < 10; ++k) toGrade.push_back(pctest::Key(kw::ENTER));
    const Case cases[] = {
        {"menu", {}, " МОДУЛЬ КОНТРОЛЯ ЗНАНИЙ", "   ESC-возврат   F10-выход"},
        {"question", Keys({kw::ENTER, kw::DOWN}), " ОТВЕТ НА ВОПРОС", "   ESC-возврат   F10-выход"},
        {"grade", toGrade, " ОЦЕНКА", "   ESC-возврат   F10-выход"},
        {"exit question", Keys({kw::F(10)}), " ОКОНЧАНИЕ РАБОТЫ", " ESC-выход"},
        {"exit question in a question", Keys({kw::ENTER, kw::F(10)}), " ОКОНЧАНИЕ РАБОТЫ", " ESC-выход"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile("firma.con", gamefix::AllFirstFile());
        PutFile("control.hlp", ShippedHelp());
        // F1 comes right after c.keys, so its position equals their count. For the grade case that
        // is 11: screen 11 is before F1, 12 shows the viewer and 13 is after Esc. The final 'x' is
        // there so that a screen is recorded after Esc.
        const std::size_t f1 = c.keys.size();
        Script(c.keys + Keys({kw::F(1), kw::ESC, 'x'}));
        Start();
        EXPECT_EQ(RunMainLoop(), -1);
        const gametest::Screen viewer = frontEnd->ScreensAtKeys().at(f1 + 1);
        EXPECT_EQ(Text(viewer, 28, 3, 26), " ПОМОЩЬ [ ESC - возврат ] ");
        const std::string first = c.firstLine;
        EXPECT_EQ(Text(viewer, 11, 5, static_cast<int>(first.size())), first);
        const std::string bar = c.statusBar;
        EXPECT_EQ(Text(viewer, 0, 24, 80), bar + Blanks(80 - static_cast<int>(bar.size())));
        // Esc gives the screen back as it was.
        EXPECT_EQ(frontEnd->ScreensAtKeys().at(f1 + 2), frontEnd->ScreensAtKeys().at(f1));
    }
}

TEST_F(ControlScreens, ExitQuestionInsideTheHelpViewer) {
    PutFile("firma.con", gamefix::AllFirstFile());
    PutFile("control.hlp", ShippedHelp());
    // In a question: F1, F10, "  НЕТ  ", Esc; then F10 and "  НЕТ  " from the question itself.
    Script(Keys({kw::ENTER, kw::F(1), kw::F(10), kw::ENTER, kw::ESC, kw::F(10), kw::ENTER, 'x'}));
    Start();
    EXPECT_EQ(RunMainLoop(), -1);
    // Positions: 1 is F1 at the question, 2 F10 in the viewer, 3 the Enter that declines, 4 Esc in
    // the viewer, 5 F10 at the question, 6 the second decline and 7 'x'.
    const auto at = frontEnd->ScreensAtKeys();
    const std::string viewerLine = "  ESC-возврат" + Blanks(67);
    EXPECT_EQ(Text(at.at(3), 0, 24, 80), viewerLine);  // the exit question over the viewer
    EXPECT_EQ(Text(at.at(3), 27, 10, 23), "     Закончить работу ?");
    EXPECT_EQ(Text(at.at(4), 0, 24, 80), viewerLine);  // the viewer again, its line kept
    EXPECT_EQ(Text(at.at(4), 28, 3, 26), " ПОМОЩЬ [ ESC - возврат ] ");
    // The viewer closed: the question with its own line, also after a second exit question.
    EXPECT_EQ(at.at(5), at.at(1));
    EXPECT_EQ(at.at(7), at.at(1));
    EXPECT_EQ(Text(at.at(7), 0, 24, 20), "  F1-помощь    CTRL+");
    EXPECT_EQ(ui::keyLegendContext, 1);
}

// The working directory is new and gets no control.hlp, so both F1 presses end in the error
// window. Screens 0 and 1 are the menu before and after the first, 2 and 3 the question around the
// second.
TEST_F(ControlScreens, MissingHelpFile) {
    PutFile("firma.con", gamefix::AllFirstFile());
    Script(Keys({kw::F(1), kw::ENTER, kw::F(1), 'x'}));
    Start();
    EXPECT_EQ(RunMainLoop(), -1);
    ASSERT_EQ(frontEnd->delays.size(), 2u);
    for (const gametest::Shot& shot : frontEnd->delays) {
        EXPECT_EQ(shot.ms, 3000u);
        EXPECT_EQ(Text(shot.screen, 28, 10, 27), "Не могу открыть файл помощи");
        EXPECT_EQ(Text(shot.screen, 24, 9, 1), "╔");
        EXPECT_EQ(Text(shot.screen, 37, 9, 8), " ОШИБКА ");
        EXPECT_EQ(Attr(shot.screen, 28, 10), 0x4F);
    }
    EXPECT_EQ(frontEnd->Bells(), 2);
    // In the menu F1 then ends the menu, which comes again; in a question it puts the highlight on option 1.
    EXPECT_EQ(frontEnd->ScreensAtKeys().at(1), frontEnd->ScreensAtKeys().at(0));
    EXPECT_EQ(Attr(frontEnd->ScreensAtKeys().at(3), 9, 11), 0x1E);
}

TEST_F(ControlScreens, EndsPutTheScreenBack) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;
        int code;
    };
    // The exit question opens on "  НЕТ  ", so one RIGHT or SPACE before Enter means yes. Leaving
    // that way ends with code 0, Ctrl-Q with code 1.
    const Case cases[] = {
        {"yes", Keys({kw::F(10), kw::RIGHT, kw::ENTER}), 0},
        {"yes in a question", Keys({kw::ENTER, kw::F(10), kw::SPACE, kw::ENTER}), 0},
        {"Ctrl-Q", Keys({kw::CTRL_Q}), 1},
        {"Ctrl-Q in a question", Keys({kw::ENTER, kw::DOWN, kw::CTRL_Q}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile("firma.con", gamefix::AllFirstFile());
        pc::ResetTextAdapter();
        uint8_t* mem = pc::TextMemory();
        // Letters repeat every 26 cells and attributes every 0x60: cell 27 is 'B' in 0x2B. As the
        // periods differ, a screen put back with its cells shifted or rows swapped would not
        // match.
        for (std::size_t i = 0; i < pc::TEXT_VISIBLE_BYTES; i += 2) {
            mem[i] = static_cast<uint8_t>('A' + i / 2 % 26);
            mem[i + 1] = static_cast<uint8_t>(0x10 + i / 2 % 0x60);
        }
        const gametest::Screen before = gametest::ScreenBytes();
        Script(c.keys);
        Start();
        EXPECT_EQ(RunMainLoop(), c.code);
        EXPECT_EQ(gametest::ScreenBytes(), before);
        EXPECT_EQ(ui::cursorVisible, 1);
        EXPECT_EQ(pc::CurrentTextAttr(), 7);
    }
}

TEST(ControlSwitch, FirstArgumentOnly) {
    struct Case {
        std::vector<std::string> args;
        int16_t feedback;
    };
    // Only the first argument counts, and it must be exactly the one letter: "p" before "x"
    // switches feedback on, "x" before "p" does not.
    const Case cases[] = {
        {{}, 0},         {{"p"}, 1},  {{"P"}, 1}, {{"p", "x"}, 1},
        {{"x", "p"}, 0}, {{"pp"}, 0}, {{""}, 0},  {{"/p"}, 0},
    };
    for (const Case& c : cases) {
        // argv holds pointers into these strings, so store has to be complete before the first
        // data() call; a later insert could move them. The program name counts in argc, which puts
        // the first argument at argv[1].
        std::vector<std::string> store = {"C:\\CONTROL.EXE"};
        store.insert(store.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : store) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(control::ControlFeedbackSwitch(static_cast<int>(store.size()), argv.data()), c.feedback)
            << (c.args.empty() ? "" : c.args[0]);
    }
}

}  // namespace
