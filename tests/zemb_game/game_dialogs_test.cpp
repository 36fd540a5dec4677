// The password question, the restart question, the exit question's way back, the menu loops and
// the key lines.
#include <cstdio>
#include <cstring>

#include "cursor.h"
#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "menu.h"
#include "menu_result_print.h"
#include "pc.h"
#include "screen.h"
#include "window.h"

namespace zembtest {
namespace {

using pc::keyword::BACKSPACE;
using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;
using pc::keyword::UP;

// One password dialog run: the password the game was started with, the keys typed and the answer
// wanted.
struct PasswordCase {
    const char* name;
    const char* argument;  // nullptr: started without one
    const char* typed;     // typed as it stands (Enter, Esc, Backspace included)
    // The answer's integer value: 3 for the right password, 77 for a wrong one or when none was
    // set, -1 for Esc.
    int expected;
};

class Password : public GameTest, public ::testing::WithParamInterface<PasswordCase> {};

// Turns a case's text into script items. Carriage return, escape and backspace become their key
// words; every other byte goes through pctest::Keys by itself. An empty text gives an empty
// script, which suits the case that must answer without waiting for a key.
std::vector<pctest::ScriptItem> KeysOf(const char* text) {
    std::vector<pctest::ScriptItem> keys;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\r')
            keys.push_back(K(ENTER));
        else if (*p == 27)
            keys.push_back(K(ESC));
        else if (*p == '\b')
            keys.push_back(K(BACKSPACE));
        else
            keys = keys + pctest::Keys(std::string(1, *p));
    }
    return keys;
}

// BackspaceCorrects types "secrx", takes the x back and adds "et", which makes "secret". The two
// cases of fifteen letters have no Enter at the end: the full field ends the input, and an Enter
// would be left over in the script.
const PasswordCase PASSWORD_CASES[] = {
    {"NoArgument", nullptr, "", 77},
    {"Right", "secret", "secret\r", 3},
    {"Wrong", "secret", "secre\r", 77},
    {"Empty", "secret", "\r", 77},
    {"EscCancels", "secret", "\x1b", -1},
    {"EscAfterTypingCancels", "secret", "secret\x1b", -1},
    {"BackspaceCorrects", "secret", "secrx\bet\r", 3},
    {"CyrillicArgument", "пароль", "пароль\r", 3},
    // A longer argument is kept to 15 characters, which the field takes: it ends by itself.
    {"LongArgumentFifteenTyped", "abcdefghijklmnopqrst", "abcdefghijklmno", 3},
    {"FifteenCharacters", "abcdefghijklmno", "abcdefghijklmno", 3},
};

// Runs the password question for one row of the table and checks the answer, the message and that
// the dialog's window and cursor are gone afterwards.
TEST_P(Password, Answers) {
    const PasswordCase& c = GetParam();
    zemb::GameSetPassword(session, c.argument);
    Script(KeysOf(c.typed));
    EXPECT_EQ(static_cast<int>(zemb::ConfigAskPassword(session)), c.expected);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_FALSE(ui::WindowIsOpen(3));
    EXPECT_EQ(ui::cursorVisible, 0);
    // The refusal is looked for among the delay screens, because it is shown during a pause and
    // not at a key wait.
    bool wrongShown = false;
    for (const auto& screen : DelayScreens()) {
        wrongShown = wrongShown || RowOf(screen, 15, 30, 19) == "  ПАРОЛЬ НЕВЕРНЫЙ  ";
    }
    // A missing password also answers 77, but without the message: nothing was typed that could be
    // called wrong. So the code 77 alone does not decide whether the text must appear.
    EXPECT_EQ(wrongShown, c.expected == 77 && c.argument != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, Password, ::testing::ValuesIn(PASSWORD_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

// ScreenRow reads the screen at the last key wait, which is the one before Enter is handed over.
// By then a, b and c are typed, so cells 41 to 43 hold stars and cell 44 is still blank. The
// answer itself does not matter here.
TEST_F(GameTest, PasswordIsEchoedAsStars) {
    zemb::GameSetPassword(session, "secret");
    Script(KeysOf("abc\r"));
    zemb::ConfigAskPassword(session);
    EXPECT_EQ(ScreenRow(14, 25, 15), "Введите пароль ");
    EXPECT_EQ(ScreenRow(14, 41, 4), "*** ");
    EXPECT_STREQ(ui::currentTopicKey, " parol  ");
}

// Of the 26 letters given, a to o are kept. strlen also proves that the terminator stands right
// after the fifteenth.
TEST_F(GameTest, PasswordBufferKeepsFifteenCharacters) {
    zemb::GameSetPassword(session, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(std::strlen(session.password.data()), 15u);
    EXPECT_STREQ(session.password.data(), "abcdefghijklmno");
}

// The restart question depends on whether a turn has been played, so a test that needs the
// question calls Played() first; without it the session is still at its opening state.
class Restart : public GameTest {
protected:
    // The two values belong together: while the first block is played, blockTable[2] carries the
    // same number as lastSlot.
    void Played() {
        session.lastSlot = 1;  // one turn after the opening state in slot 0
        session.blockTable[2] = 1;
    }
};

struct RestartCase {
    const char* name;
    // Cast to zemb::RestartKind. Kind 1 asks about the restart and then about saving; kind 2, used
    // by the construction cases, goes straight to the question about saving.
    int kind;
    std::vector<pctest::ScriptItem> keys;
    // 3 is go on and save, -3 go on without saving, -1 stay in the game.
    int expected;
};

TEST_F(Restart, NothingPlayedSaysBeginningOfTheGame) {
    Script({});
    EXPECT_EQ(zemb::GameConfirmRestart(session, zemb::RestartKind::F9), zemb::RestartAnswer::Cancelled);
    ASSERT_FALSE(DelayScreens().empty());
    EXPECT_EQ(RowOf(DelayScreens()[0], 14, 37, 12), "Начало игpы.");
    EXPECT_EQ(frontEnd->DelayedMs(), 2500u);
}

// The same state gives the same answer here, but without the notice; a total delay of 0 ms shows
// that nothing was held on the screen.
TEST_F(Restart, OnTheWayToConstructionNothingPlayedAsksNothing) {
    session.toConstruction = 1;
    Script({});
    EXPECT_EQ(zemb::GameConfirmRestart(session, zemb::RestartKind::ToConstruction),
              zemb::RestartAnswer::Cancelled);
    EXPECT_EQ(frontEnd->DelayedMs(), 0u);
}

TEST_F(Restart, Answers) {
    // Esc means different things at the two questions. At the first it refuses the restart (-1);
    // at the second the restart is already agreed, so it only refuses saving (-3). In
    // YesDoNotSave, Enter takes ДА, Right moves to НЕТ and the second Enter gives -3.
    const RestartCase cases[] = {
        {"YesSave", 1, {K(ENTER), K(ENTER)}, 3},
        {"YesDoNotSave", 1, {K(ENTER), K(RIGHT), K(ENTER)}, -3},
        {"YesEscOnSave", 1, {K(ENTER), K(ESC)}, -3},
        {"No", 1, {K(RIGHT), K(ENTER)}, -1},
        {"Esc", 1, {K(ESC)}, -1},
        {"ConstructionSave", 2, {K(ENTER)}, 3},
        {"ConstructionDoNotSave", 2, {K(RIGHT), K(ENTER)}, -3},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one session, so the played turn is set again before each.
        Played();
        Script(c.keys);
        EXPECT_EQ(static_cast<int>(zemb::GameConfirmRestart(session, static_cast<zemb::RestartKind>(c.kind))),
                  c.expected);
        EXPECT_TRUE(frontEnd->Finished());
        // Whatever the answer, the question must leave nothing open: GameConfirmExit does nothing
        // while the yes/no menu is open, so a leftover would disable the exit question.
        EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_QUESTION));
        EXPECT_FALSE(ui::MenuAt(zemb::MENU_YES_NO).isOpen);
    }
}

TEST_F(Restart, QuestionTexts) {
    Played();
    Script({K(ENTER), K(RIGHT), K(ENTER)});
    zemb::GameConfirmRestart(session, zemb::RestartKind::F9);
    // The last wait: the save question in window 11 (row 13), the bar on row 15.
    EXPECT_EQ(ScreenRow(13, 26, 34), "    Cохранить Ваши результаты ?   ");
    EXPECT_EQ(ScreenRow(15, 36, 14), "  ДА      НЕТ ");
}

TEST_F(GameTest, ExitAnsweredNoPutsEverythingBack) {
    // A topic, a visible cursor and a position are set first, so that the checks below can tell
    // restored values from ones that were merely never set.
    zemb::GameSetTopic(" 18     ");
    ui::CursorShow();
    ui::CursorSetPos(5, 7);
    Script({K(ENTER)});  // НЕТ stands first
    zemb::GameConfirmExit(session);
    // The question is closed by now, so its text is read from the screen recorded at the key wait.
    EXPECT_EQ(ScreenRow(13, 26, 30), "   Вы хотите выйти из игры ?  ");
    EXPECT_STREQ(ui::currentTopicKey, " 18     ");
    EXPECT_EQ(session.exitGuard, 0);
    EXPECT_EQ(ui::exitDialogActive, 0);
    EXPECT_EQ(ui::cursorVisible, 1);
    int16_t col = 0, row = 0;
    ui::CursorGetPos(col, row);
    EXPECT_EQ(col, 5);
    EXPECT_EQ(row, 7);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_QUESTION));
}

TEST_F(GameTest, ExitIsIgnoredWhileAnotherQuestionOrAResultsDialogIsOpen) {
    for (int16_t menu : {zemb::MENU_YES_NO, zemb::MENU_YES_NO_LOW}) {
        // The callback answers at once, but the menu stays open after HMenuRun returns. That is
        // the state this test needs, and the reason why each pass closes the menu itself.
        ui::HMenuRun(menu, [](int) { return ui::MenuResult::Item(0); });
        Script({});
        zemb::GameConfirmExit(session);
        EXPECT_EQ(frontEnd->Bells(), 0);
        EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_QUESTION));
        ui::HMenuClose(menu);
    }
    for (int16_t window : {20, 19}) {
        ui::WinOpen(window);
        Script({});
        zemb::GameConfirmExit(session);
        EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_QUESTION));
        ui::WinClose(window);
    }
}

// A nonzero exitGuard stands for an exit question already on the screen. A second request then
// gives one bell and opens no window, unlike the silent refusal under another question's menu.
TEST_F(GameTest, ExitInsideTheExitQuestionBeeps) {
    session.exitGuard = 1;
    Script({});
    zemb::GameConfirmExit(session);
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_QUESTION));
    session.exitGuard = 0;
}

// The selected item lives in session.vMenuItem and outlasts each call. F4 leaves it at 1, F9 does
// not move it, and so the later Enter answers Item(1). Function keys end the selection and come
// back as Key, while Esc has a result of its own.
TEST_F(GameTest, GameMenuSetsTopicsWrapsAndReturnsKeys) {
    ui::VMenuRun(zemb::MENU_GAME, [](int) { return ui::MenuResult::Item(0); });  // shown
    Script({K(UP), K(UP), K(DOWN), K(DOWN), K(DOWN), K(pc::keyword::F(4))});
    EXPECT_EQ(zemb::GameVMenuSelect(session, zemb::MENU_GAME), ui::MenuResult::Key(190));  // F4
    EXPECT_EQ(session.vMenuItem, 1);                                                       // 0, 3, 2, 3, 0, 1
    EXPECT_STREQ(ui::currentTopicKey, " 19     ");
    Script({K(pc::keyword::F(9))});
    EXPECT_EQ(zemb::GameVMenuSelect(session, zemb::MENU_GAME), ui::MenuResult::Key(195));
    // A control character is not taken for an item number.
    Script(pctest::Keys("\x02") + std::vector{K(ENTER)});
    EXPECT_EQ(zemb::GameVMenuSelect(session, zemb::MENU_GAME), ui::MenuResult::Item(1));
    Script({K(ESC)});
    EXPECT_EQ(zemb::GameVMenuSelect(session, zemb::MENU_GAME), ui::MenuResult::Escape());
}

TEST_F(GameTest, InfoMenuTopic) {
    ui::VMenuRun(zemb::MENU_INFO, [](int) { return ui::MenuResult::Item(0); });
    Script({K(DOWN), K(ENTER)});
    EXPECT_EQ(zemb::GameVMenuSelect(session, zemb::MENU_INFO), ui::MenuResult::Item(1));
    EXPECT_STREQ(ui::currentTopicKey, " 26     ");
}

// Each screen of the information menu paints its own key line; back in the menu, the menu's comes back.
TEST_F(GameTest, InfoMenuKeyLineComesBackAfterEachScreen) {
    const std::string infoLine =
        " F1-помощь  F3-задания  Alt+F3-калькулятор  F5-описание  ESC-возврат  F10-выход ";
    for (int screens = 1; screens <= 3; ++screens) {
        std::vector<pctest::ScriptItem> keys;
        // Enter opens a screen and Esc goes back to the menu, once for each screen of the pass.
        for (int i = 0; i < screens; ++i) keys = keys + std::vector{K(ENTER), K(ESC)};
        Script(keys);
        // The script runs out when the menu waits for its next key. The exception ends the menu
        // there, with the menu on the screen.
        EXPECT_THROW(zemb::GameShowInfoMenu(session), pctest::ScriptEnded);
        EXPECT_EQ(ScreenRow(24), infoLine) << screens;
        // The exception skipped the menu's own closing, so the menu and its two windows are closed
        // by hand before the next pass.
        ui::VMenuClose(zemb::MENU_INFO);
        ui::WinClose(zemb::WIN_MENU_FRAME);
        ui::WinClose(zemb::WIN_TURN_COUNT);
    }
}

TEST_F(GameTest, BarMenusWrapAndSetTopics) {
    ui::HMenuRun(zemb::MENU_MARKET_BAR, [](int) { return ui::MenuResult::Item(0); });
    // Both bars share session.hMenuItem, and a selection starts from it. Without the reset before
    // the second bar it would begin at item 2, where the first one ended.
    session.hMenuItem = 0;
    Script({K(pc::keyword::LEFT), K(pc::keyword::LEFT), K(pc::keyword::LEFT), K(ENTER)});
    EXPECT_EQ(zemb::GameHMenuSelect(session, zemb::MENU_MARKET_BAR), ui::MenuResult::Item(2));  // 0, 4, 3, 2
    EXPECT_STREQ(ui::currentTopicKey, " 9      ");
    ui::HMenuClose(zemb::MENU_MARKET_BAR);
    ui::HMenuRun(zemb::MENU_PLAN_BAR, [](int) { return ui::MenuResult::Item(0); });
    session.hMenuItem = 0;
    Script({K(pc::keyword::F(4)), K(ESC)});  // other keys are ignored
    EXPECT_EQ(zemb::GameHMenuSelect(session, zemb::MENU_PLAN_BAR), ui::MenuResult::Escape());
    EXPECT_STREQ(ui::currentTopicKey, " 22     ");
    EXPECT_EQ(RowNow(2, 0, 7), std::string(7, static_cast<char>(176)));
}

TEST_F(GameTest, KeyLinesNameTheirKeys) {
    zemb::KeyLegendShow(2);
    EXPECT_EQ(RowNow(24), " F1-помощь  F3-задания   F4-история   F5-описание     F9-начало игры  F10-выход ");
    EXPECT_EQ(ui::keyLegendContext, 2);
    EXPECT_EQ(pctest::AttrNow(1, 24), 116);  // F1
    EXPECT_EQ(pctest::AttrNow(3, 24), 112);
    EXPECT_EQ(pctest::AttrNow(71, 24), 116);  // F10
    zemb::KeyLegendShow(7);
    EXPECT_EQ(RowNow(24), "ПРОБЕЛ-выбрать показатель    BK -построить графики      ESC -возврат   F10-выход");
    // Kept for comparison: a number that has no line must leave the row as it was, not blank it.
    const std::string before = RowNow(24);
    zemb::KeyLegendShow(11);  // no line
    EXPECT_EQ(RowNow(24), before);
}

// Where a key line carries its key names in its text, the bright names stand on them.
TEST_F(GameTest, KeyNamesStandOnTheirTextInEveryLine) {
    zemb::KeyLegendShow(6);
    EXPECT_EQ(RowNow(24), "     F4 - история     Alt+F3 - калькулятор    ESC - возврат     F10 - выход     ");
    // ESC fills cells 46 to 48 and F10 cells 64 to 66. The next check takes the cells on both
    // sides, so a highlight shifted or stretched by one cell fails.
    for (int col : {46, 47, 48, 64, 65, 66}) EXPECT_EQ(pctest::AttrNow(col, 24), 116) << col;
    for (int col : {45, 49, 63, 67}) EXPECT_EQ(pctest::AttrNow(col, 24), 112) << col;
}

}  // namespace
}  // namespace zembtest

namespace zembtest {
namespace {

// The market choice of the good tables names the markets as they are called in the game.
TEST_F(GameTest, MarketChoiceNamesRenamedMarkets) {
    // Only MenuAt is called between this write and the checks, so both menus must show the name
    // the session holds now, not one copied when the game was set up.
    std::snprintf(session.config.marketNames[2].data(), session.config.marketNames[2].size(), "%s",
                  "  Север   ");
    const ui::MenuSlot& choice = ui::MenuAt(zemb::MENU_DEFAULT_MARKETS);
    EXPECT_STREQ(choice.items[2], "  Север   ");
    EXPECT_STREQ(ui::MenuAt(zemb::MENU_MARKET_OR_GOOD).items[2], "  Север   ");
}

}  // namespace
}  // namespace zembtest
