// The restart questions and the exit handler with each game's record: the texts, the bells, F10
// inside the exit question, what "no" gives back, the save rule both ways, the report writer, and
// the end of the program on EGA, CGA and the alternate display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about.h"
#include "all_profiles.h"
#include "block_restart.h"
#include "confirm_exit.h"
#include "confirm_restart.h"
#include "cursor.h"
#include "globals.h"
#include "graphics.h"
#include "help.h"
#include "keyreader.h"
#include "menu.h"
#include "screen.h"
#include "screen_save.h"
#include "shell_fixture.h"
#include "video.h"
#include "window.h"
#include "window_spec.h"

namespace shelltest {
namespace {

namespace kw = pc::keyword;

// Plays scripted answers to the restart questions and to the exit handler, and checks the texts,
// bells, topics and what is left behind. The program's exit is replaced by a hook that throws
// ProgramEnded, so the code after the exit call does not run and the test goes on. The base
// fixture defines the window, the yes/no bar and a small help file, and the front end keeps the
// screen and the topic at each wait. The exit tests add the handler's hooks and reach it as the
// program does, by F10 during a wait for a key. Start comes before the keys are given, because it
// resets what the previous run changed.
struct ProgramEnded {
    int code;
};

// Keeps the current help topic's name at every wait, beside the screen.
class WaitFrontEnd : public SnapFrontEnd {
public:
    WaitFrontEnd() {
        onWait = [this](std::size_t) {
            // A negative index means that no topic is current; an empty name is kept for it, so
            // that topics and waits stay in step.
            const int16_t t = ui::HelpCurrentTopic();
            std::string name = t < 0 ? "" : ui::HelpTopicAt(t).name.data();
            // A topic name can carry the line end of its help file line, which would spoil the
            // comparison with a plain name.
            if (!name.empty() && name.back() == '\n') name.pop_back();
            topics.push_back(name);
        };
    }
    // Entry i belongs to the screen in waits[i].
    std::vector<std::string> topics;
};

// A window at the message box's place and a yes/no bar under its question.
shell::WindowSpec BoxOf(int16_t window) {
    // The frame leaves 31 columns, 25 to 55, and two rows: the question stands in row 12 and the
    // bar in row 13.
    return {window, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F};
}

class QuestionTest : public ShellTest {
protected:
    void Start(const ui::FrameworkSettings& settings, int16_t window, int16_t bar) {
        Use(settings);
        shell::WindowSpecDefine(BoxOf(window));
        shell::YesNoBarDefine({bar, 30, 13, 0x4E, 0x1E});
        // Names each topic that the tests expect at a wait: the screen's own, the exit question's
        // and those of the restart questions.
        WriteFile("test.hlp", "<abc\nthe screen\n<F10\nexit\n<16\n<13\n<9\n<7\nrestart\n<end>\n");
        ui::HelpOpen("test.hlp");
        ui::HelpSetTopic("abc");
        // A real exit does not return, so the hook must not either: by throwing it keeps the
        // handler from running on past the end of the program.
        ui::hooks.programExit = [this](int code) {
            exitCode = code;
            throw ProgramEnded{code};
        };
    }
    // Installs a fresh front end with these keys. The framework takes ownership, so the returned
    // pointer, like waits and frontEnd, holds only until the next front end is set.
    WaitFrontEnd* Keys(std::vector<pctest::ScriptItem> items) {
        auto fe = std::make_unique<WaitFrontEnd>();
        fe->items = std::move(items);
        // The raw pointers are taken before the move, which leaves fe empty.
        waits = fe.get();
        frontEnd = fe.get();
        // Keys still queued from an earlier run would otherwise be read before the script.
        pc::KeyboardClear();
        pc::SetFrontEnd(std::move(fe));
        return waits;
    }
    WaitFrontEnd* waits = nullptr;
    // -1 tells a program that has not ended from one that ended with code 0.
    int exitCode = -1;
};

struct RestartGame {
    const char* name;
    const ui::FrameworkSettings* settings;
    const shell::RestartQuestion* question;
    // Selected while the question is asked, and still selected after the answer.
    const char* topic;
};

std::vector<RestartGame> RestartGames() {
    return {{"dorv", &dorv::kFrameworkSettings, &dorv::kRestartQuestion, "16"},
            {"klint", &klint::kFrameworkSettings, &klint::kRestartQuestion, "13"},
            {"nelb", &nelb::kFrameworkSettings, &nelb::kRestartQuestion, "9"}};
}

// The bar starts on yes, so Enter alone accepts and Right then Enter refuses. Any other way out of
// the bar rings once and asks again: F2 and Esc before a refusal make two bells.
TEST_F(QuestionTest, RestartAsksUntilYesOrNo) {
    struct Case {
        std::vector<pctest::ScriptItem> keys;
        bool yes;
        int bells;
    };
    const Case cases[] = {
        {{K(kw::ENTER)}, true, 0},
        {{K(kw::RIGHT), K(kw::ENTER)}, false, 0},
        {{K(kw::ESC), K(kw::ENTER)}, true, 1},                              // Esc rings and asks again
        {{K(kw::F(2)), K(kw::ESC), K(kw::RIGHT), K(kw::ENTER)}, false, 2},  // so does a key handed back
    };
    for (const RestartGame& g : RestartGames()) {
        SCOPED_TRACE(g.name);
        for (const Case& c : cases) {
            // Repeated for each case because the question leaves its own topic selected.
            Start(*g.settings, g.question->window, g.question->bar);
            Keys(c.keys);
            EXPECT_EQ(shell::GameConfirmRestart(*g.question), c.yes);
            EXPECT_EQ(frontEnd->Bells(), c.bells);
            EXPECT_TRUE(frontEnd->Finished());
            EXPECT_FALSE(ui::WindowIsOpen(g.question->window));
            EXPECT_EQ(ui::MenuAt(g.question->bar).isOpen, 0);
            // The topic stays the restart topic: the caller selects its own.
            EXPECT_STREQ(ui::currentTopicKey, g.topic);
            const shell::WindowSpec box = BoxOf(g.question->window);
            // The question is 28 characters long in a 31-column row, so only that part is
            // compared.
            EXPECT_EQ(InteriorRow(waits->waits.at(0), box, 0, 0).substr(0, 28),
                      "  Переходим на начало игры ?");
            EXPECT_EQ(waits->topics.at(0), g.topic);
        }
    }
}

struct BlockRestartGame {
    const char* name;
    const ui::FrameworkSettings* settings;
    const shell::BlockRestartQuestion* question;
    const char* topic;
};

std::vector<BlockRestartGame> BlockRestartGames() {
    return {{"qem", &qem::kFrameworkSettings, &qem::kBlockRestart, "7"},
            {"tev", &tev::kFrameworkSettings, &tev::kBlockRestart, "9"}};
}

// No turn played yet: only "Начало игpы." for 2500 ms; no key is read, the flag and the topic stay.
TEST_F(QuestionTest, BlockRestartWithoutATurnOnlyShowsTheStart) {
    for (const BlockRestartGame& g : BlockRestartGames()) {
        SCOPED_TRACE(g.name);
        Start(*g.settings, g.question->window, g.question->bar);
        // This front end has no keys, so a question asked here would run out of script and throw.
        // It also keeps the screen at each delay.
        auto fe = std::make_unique<SnapFrontEnd>();
        SnapFrontEnd* snaps = fe.get();
        frontEnd = snaps;
        pc::SetFrontEnd(std::move(fe));
        int16_t requested = 0;
        // The 0 stands for no turn played; the test below passes 3 and gets the question.
        EXPECT_FALSE(shell::BlockConfirmRestart(*g.question, 0, requested));
        EXPECT_EQ(requested, 0);
        ASSERT_EQ(snaps->delays.size(), 1u);
        EXPECT_EQ(snaps->delays[0].ms, 2500u);
        const shell::WindowSpec box = BoxOf(g.question->window);
        // Read from the screen kept at the delay, since the window is closed again after the call.
        EXPECT_EQ(InteriorRow(snaps->delays[0].screen, box, 0), "         Начало игpы.          ");
        EXPECT_FALSE(ui::WindowIsOpen(g.question->window));
        EXPECT_STREQ(ui::currentTopicKey, "abc");
    }
}

TEST_F(QuestionTest, BlockRestartAsksUntilYesOrNoAndSetsTheFlagOnYes) {
    struct Case {
        std::vector<pctest::ScriptItem> keys;
        bool yes;
        int bells;
    };
    const Case cases[] = {
        {{K(kw::ENTER)}, true, 0},
        {{K(kw::RIGHT), K(kw::ENTER)}, false, 0},
        {{K(kw::ESC), K(kw::ENTER)}, true, 1},                              // Esc rings and asks again
        {{K(kw::F(2)), K(kw::ESC), K(kw::RIGHT), K(kw::ENTER)}, false, 2},  // so does a key handed back
    };
    for (const BlockRestartGame& g : BlockRestartGames()) {
        SCOPED_TRACE(g.name);
        for (const Case& c : cases) {
            Start(*g.settings, g.question->window, g.question->bar);
            Keys(c.keys);
            int16_t requested = 0;
            EXPECT_EQ(shell::BlockConfirmRestart(*g.question, 3, requested), c.yes);
            // The flag starts at 0 and is set to 1 on yes; a refusal leaves it as it was.
            EXPECT_EQ(requested, c.yes ? 1 : 0);
            EXPECT_EQ(frontEnd->Bells(), c.bells);
            EXPECT_TRUE(frontEnd->Finished());
            EXPECT_FALSE(ui::WindowIsOpen(g.question->window));
            EXPECT_EQ(ui::MenuAt(g.question->bar).isOpen, 0);
            EXPECT_STREQ(ui::currentTopicKey, g.topic);
            const shell::WindowSpec box = BoxOf(g.question->window);
            // Checks every wait and not just the first, so the question and its topic must also
            // stand after each bell. The longest script has four waits.
            for (std::size_t w = 0; w < waits->waits.size(); ++w) {
                EXPECT_EQ(InteriorRow(waits->waits[w], box, 0).substr(0, 28), "  Переходим на начало игры ?");
                EXPECT_EQ(waits->topics[w], g.topic);
            }
        }
    }
}

struct ExitGame {
    const char* name;
    const ui::FrameworkSettings* settings;
    const shell::ExitQuestion* question;
    const char* text;
    const char* saveText;
    // Whether the question's window is still open when the report writer is called.
    bool windowUpWhileSaving;
};

std::vector<ExitGame> ExitGames() {
    return {
        {"dorv", &dorv::kFrameworkSettings, &dorv::kExitQuestion, "   Вы хотите выйти из игры?",
         "    Сохранить результаты ? ", false},
        {"qem", &qem::kFrameworkSettings, &qem::kExitQuestion, "   Вы хотите выйти из игры?",
         "    Сохранить результаты ? ", false},
        {"klint", &klint::kFrameworkSettings, &klint::kExitQuestion, "   Вы хотите выйти из игры?",
         "    Сохранить результаты ? ", false},
        {"tev", &tev::kFrameworkSettings, &tev::kExitQuestion, "   Вы хотите выйти из игры?",
         "    Сохранить результаты ? ", false},
        {"nelb", &nelb::kFrameworkSettings, &nelb::kExitQuestion, "   Вы хотите выйти из игры? ",
         "   Сохранить результаты ? ", true},
    };
}

class ExitTest : public QuestionTest {
protected:
    // Hides the base Start and calls it first. The hooks keep a reference to g, so the game's
    // record must live as long as F10 can be pressed. The driver is set to CGA, where the end of
    // the program waits for no key, so the scripts need none for it.
    void Start(const ExitGame& g, bool unsaved) {
        QuestionTest::Start(*g.settings, g.question->window, g.question->bar);
        hooks = {.resultsUnsaved = [unsaved] { return unsaved; },
                 .writeReport =
                     [this, &g] {
                         ++reports;
                         // Noted inside the callback, because the window's state during the save
                         // cannot be seen once the program has ended.
                         windowUpAtReport = ui::WindowIsOpen(g.question->window);
                     },
                 .graphDriver = pc::CGA};
        // The handler reads the hooks member when F10 is pressed, not now, so a test may still
        // change a hook after Start.
        ui::hooks.exitHandler = [this, &g] { shell::GameConfirmExit(*g.question, hooks); };
        // From here on F10 is taken by the exit handler inside GetKey and does not reach the
        // caller as a key.
        ui::ExitKeyArm();
    }
    // F10 from a screen that waits for keys.
    void PressF10(std::vector<pctest::ScriptItem> keys) {
        // The screen's own wait reads this F10, so wait 0 belongs to the screen and wait 1 is the
        // first one inside the question.
        keys.insert(keys.begin(), K(kw::F(10)));
        Keys(keys);
        // Three outcomes are possible. After yes, ProgramEnded arrives and ended is set. After no,
        // GetKey waits again and returns the next key, or throws ScriptEnded when there is none;
        // that is swallowed, as the test then looks at the state left behind.
        try {
            ui::GetKey();
        } catch (const ProgramEnded&) {
            ended = true;
        } catch (const pctest::ScriptEnded&) {
        }
    }
    shell::ExitHooks hooks;
    int reports = 0;
    bool windowUpAtReport = false;
    // PressF10 sets this but does not clear it, so a test that runs several cases clears it
    // itself.
    bool ended = false;
};

TEST_F(ExitTest, NoGivesBackTheCursorTheAttributeAndTheTopic) {
    for (const ExitGame& g : ExitGames()) {
        SCOPED_TRACE(g.name);
        Start(g, true);
        // The attribute, position and cursor are given known values, since the question draws with
        // its own and has to put these back.
        pc::textattr(0x1E);
        pc::gotoxy(12, 7);
        ui::CursorShow();
        // Right and Enter answer no. The second Enter is for the screen: GetKey must still be
        // waiting after the question and return it.
        PressF10({K(kw::RIGHT), K(kw::ENTER), K(kw::ENTER)});
        EXPECT_FALSE(ended);
        EXPECT_TRUE(frontEnd->Finished());  // the key after the question went to the screen
        EXPECT_EQ(pc::CurrentTextAttr(), 0x1E);
        EXPECT_EQ(pc::wherex(), 12);
        EXPECT_EQ(pc::wherey(), 7);
        EXPECT_EQ(ui::cursorVisible, 1);
        EXPECT_EQ(ui::exitDialogActive, 0);
        EXPECT_STREQ(ui::currentTopicKey, "abc");
        EXPECT_EQ(waits->topics.at(1), "F10");  // during the question
        // The last wait is the screen's again, so its topic was already back before the next key
        // was read.
        EXPECT_EQ(waits->topics.back(), "abc");
        EXPECT_FALSE(ui::WindowIsOpen(g.question->window));
        EXPECT_EQ(reports, 0);
        const Cells& asked = waits->waits.at(1);
        EXPECT_EQ(InteriorRow(asked, BoxOf(g.question->window), 0).substr(0, std::string(g.text).size()),
                  g.text);
        EXPECT_EQ(ui::cursorVisible, 1);
    }
}

TEST_F(ExitTest, FTenInsideTheQuestionAndOtherAnswersRingTheBell) {
    for (const ExitGame& g : ExitGames()) {
        SCOPED_TRACE(g.name);
        Start(g, false);
        // F10, Esc and F4 ring once each, three bells in all, and then Right and Enter answer no.
        // No key is left for the screen, so GetKey runs out of script, which PressF10 absorbs.
        PressF10({K(kw::F(10)), K(kw::ESC), K(kw::F(4)), K(kw::RIGHT), K(kw::ENTER)});
        EXPECT_FALSE(ended);
        EXPECT_EQ(frontEnd->Bells(), 3);
        EXPECT_TRUE(frontEnd->Finished());
        // The question is unchanged after the F10 inside it.
        EXPECT_EQ(waits->waits.at(2), waits->waits.at(1));
    }
}

TEST_F(ExitTest, TheSaveQuestionByTheGamesRuleAndItsAnswer) {
    struct Case {
        bool unsaved;
        std::vector<pctest::ScriptItem> keys;  // after yes to the exit question
        int reports;
        bool asked;
    };
    const Case cases[] = {
        {true, {K(kw::ENTER)}, 1, true},
        {true, {K(kw::RIGHT), K(kw::ENTER)}, 0, true},
        {true, {K(kw::ESC)}, 0, true},  // any other answer skips the report
        {false, {}, 0, false},
    };
    for (const ExitGame& g : ExitGames()) {
        SCOPED_TRACE(g.name);
        for (const Case& c : cases) {
            Start(g, c.unsaved);
            // The fixture lives through the whole loop, so the count and the flag of the previous
            // case have to be cleared.
            reports = 0;
            ended = false;
            std::vector<pctest::ScriptItem> keys = {K(kw::ENTER)};
            keys.insert(keys.end(), c.keys.begin(), c.keys.end());
            PressF10(keys);
            EXPECT_TRUE(ended);
            EXPECT_EQ(exitCode, 0);
            EXPECT_EQ(reports, c.reports);
            // Without a report the callback has not run and the flag would still hold an older
            // case's value.
            if (c.reports > 0) {
                EXPECT_EQ(windowUpAtReport, g.windowUpWhileSaving);
            }
            // A wait for each key: the screen's, the exit question's, then the save question's.
            ASSERT_EQ(waits->waits.size(), 2 + c.keys.size());
            if (c.asked) {
                const std::string row = InteriorRow(waits->waits.at(2), BoxOf(g.question->window), 0);
                EXPECT_EQ(row.substr(0, std::string(g.saveText).size()), g.saveText);
                // The save question replaces the exit question in the same row, so the rest of the
                // 31 columns must be blank: 4 after a text of 27 characters.
                EXPECT_EQ(row.substr(std::string(g.saveText).size()),
                          std::string(31 - std::string(g.saveText).size(), ' '));
            }
        }
    }
}

// The end: the exit screen on EGA, nothing on CGA, the advert box on the alternate display (both
// wait for a key); the screen saved at the start comes back but on the alternate display.
TEST_F(ExitTest, TheEndOnEachAdapter) {
    struct Case {
        pc::AdapterKind adapter;
        bool keyRead;
        bool screenBack;
    };
    const Case cases[] = {{pc::AdapterKind::Ega, true, true},
                          {pc::AdapterKind::Cga, false, true},
                          {pc::AdapterKind::Alt, true, false}};
    // A copy, because the vector is gone after this line while the hooks refer to g during the
    // whole test.
    const ExitGame g = ExitGames()[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.adapter));
        // The old adapter and graphics state go first, then the new adapter is chosen; initgraph
        // detects its driver from it, so this order matters.
        pc::ResetTextAdapter();
        pc::GraphicsResetForTest();
        pc::SetAdapterForTest(c.adapter);
        tools::altDisplay = c.adapter == pc::AdapterKind::Alt ? 1 : 0;
        // DETECT asks initgraph to find the driver and to write its number back here, for the exit
        // hooks below.
        int driver = pc::DETECT, mode = 0;
        pc::initgraph(&driver, &mode, " ");
        // initgraph has switched to graphics. The program's screens are text, so text mode is set
        // again before the screen layer reads the video state.
        pc::BiosSetVideoMode(3);
        ui::ScrInitVideo();
        Start(g, false);
        // Start has put CGA here, so the detected driver must be stored after it.
        hooks.graphDriver = driver;
        ui::ScrPutText(0, 5, "the screen of the start", 0x1F);
        // Saves the screen with the line just written; finding that line again at the end shows
        // that the screen was restored.
        ui::ScreenSave();
        ended = false;
        // Enter answers yes and Esc is for the closing screen. On CGA nothing waits, so Esc stays
        // unread and the script is not finished.
        PressF10({K(kw::ENTER), K(kw::ESC)});
        EXPECT_TRUE(ended);
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(frontEnd->Finished(), c.keyRead);
        // Both sides are truth values: on the alternate display the line must be absent, not
        // merely unchecked.
        EXPECT_EQ(RowText(5, 0, 23) == "the screen of the start", c.screenBack);
        if (c.adapter == pc::AdapterKind::Alt) {
            EXPECT_EQ(RowText(4, 28, 26), std::string(tools::ABOUT_FIRM_LINE));
        }
        // On every adapter the program must end in text mode, also after the EGA exit screen.
        EXPECT_FALSE(pc::GraphicsShown());
    }
    // The adapter and the display flag are global, so they are put back for the tests that run
    // afterwards.
    tools::altDisplay = 0;
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

}  // namespace
}  // namespace shelltest
