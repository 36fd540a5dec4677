/*
 * Holds the questions put to the player before a block is restarted, the password is accepted or
 * the program ends. The yes/no questions share one window, and their answers are read by item
 * number, whose meaning depends on the menu used. The restart and password dialogs only report an
 * answer and leave the action to the caller, while the exit dialog saves the results and ends the
 * program itself.
 */
#include <cstring>

#include "about.h"
#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "keys.h"
#include "menu.h"
#include "password_prompt.h"
#include "pc.h"
#include "window.h"
#include "yes_no.h"
#include "zemb/game.h"
#include "zemb/profile.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

// The results report dialogs' windows and choosers.
constexpr int16_t WIN_RESULTS_NAME = 20, WIN_RESULTS_INPUT = 19;

// blockTable[n] is the slot before block n, so a block holding only its opening state has lastSlot
// one above it. For block 1 the entry is -1: lastSlot 0 means nothing played, 1 means one turn.
bool NothingPlayed(Session& s) {
    return s.lastSlot == s.blockTable[s.currentBlock] + 1;
}

void Question(const char* text) {
    ui::WinGotoXY(WIN_QUESTION, 0, 0);
    ui::WinPuts(WIN_QUESTION, text);
}

// A question of window 11 with a chooser; the chooser row is closed after the answer.
ui::MenuResult Ask(const char* text, int16_t menu, const char* topicKey) {
    Question(text);
    const ui::MenuResult answer = shell::ChooseAnswerKey(menu, topicKey);
    ui::HMenuClose(menu);
    return answer;
}

bool MenuOpen(int16_t menu) {
    const ui::MenuSlot* m = ui::MenuFind(menu);
    return m != nullptr && m->isOpen;
}

}  // namespace

// An unplayed block has nothing to save and gives Cancelled: silently when toConstruction is set,
// otherwise after a notice of 2.5 seconds. RestartBlock stops on Cancelled, but
// LeaveForConstruction goes on, so the value doesn't by itself mean that the player said no.
RestartAnswer GameConfirmRestart(Session& s, RestartKind kind) {
    if (s.toConstruction && NothingPlayed(s)) return RestartAnswer::Cancelled;
    if (NothingPlayed(s)) {
        ui::WinOpen(WIN_QUESTION);
        ui::WinGotoXY(WIN_QUESTION, 11, 1);
        ui::WinPuts(WIN_QUESTION, "Начало игpы.");
        pc::delay(2500);
        ui::WinClose(WIN_QUESTION);
        return RestartAnswer::Cancelled;
    }
    pc::putch(7);
    ui::WinOpen(WIN_QUESTION);
    s.hMenuItem = 0;
    // Only F9 asks whether to restart at all; on the way to construction the save question comes
    // straight away.
    if (kind == RestartKind::F9) {
        GameSetTopic(topic::RESTART);
        if (!Ask("    Переходим на начало игры ?    ", MENU_YES_NO, topic::RESTART).IsItem(0)) {
            ui::WinClose(WIN_QUESTION);
            return RestartAnswer::Cancelled;
        }
    }
    const ui::MenuResult save = Ask("    Cохранить Ваши результаты ?   ", MENU_YES_NO, topic::SAVE_QUESTION);
    ui::WinClose(WIN_QUESTION);
    // Whatever isn't item 0 counts as NotSaved, not as Cancelled, so from here the restart goes
    // ahead.
    return save.IsItem(0) ? RestartAnswer::Saved : RestartAnswer::NotSaved;
}

PasswordAnswer ConfigAskPassword(Session& s) {
    s.hMenuItem = 0;
    // With no password set there is no prompt and the answer is Wrong; LeaveForConstruction tests
    // for this case itself to show a notice.
    if (s.password[0] == '\0') return PasswordAnswer::Wrong;
    switch (shell::PasswordAsk(kPasswordPrompt, s.password.data())) {
        case shell::PasswordCheck::Right:
            return PasswordAnswer::Right;
        case shell::PasswordCheck::Cancelled:
            return PasswordAnswer::Cancelled;
        case shell::PasswordCheck::Wrong:
            break;
    }
    return PasswordAnswer::Wrong;
}

void GameConfirmExit(Session& s) {
    int16_t column = 0, row = 0;
    ui::CursorGetPos(column, row);
    // Another question or a results dialog is on screen: F10 waits until it is answered.
    if (MenuOpen(MENU_YES_NO) || MenuOpen(MENU_YES_NO_LOW) || MenuOpen(MENU_YES_NO_NAME) ||
        ui::WindowIsOpen(WIN_RESULTS_NAME) || ui::WindowIsOpen(WIN_RESULTS_INPUT))
        return;
    const bool cursorWasVisible = ui::cursorVisible == 1;
    if (cursorWasVisible) ui::CursorHide();
    if (s.exitGuard) {
        pc::putch(7);
        return;
    }
    // Stays set while the dialog runs, so a nested call only beeps. It must be cleared on the way
    // back to the game, or later exit requests would be turned down.
    s.exitGuard = 1;
    ui::exitDialogActive = 1;
    const char* screenTopic = ui::currentTopicKey;
    s.hMenuItem = 0;
    GameSetTopic(topic::EXIT);
    pc::putch(7);
    ui::WinOpen(WIN_QUESTION);
    // Menu 10 has НЕТ first.
    if (!Ask("   Вы хотите выйти из игры ?  ", MENU_NO_YES, topic::EXIT).IsItem(1)) {
        ui::WinClose(WIN_QUESTION);
        ui::CursorSetPos(column, row);
        if (cursorWasVisible) ui::CursorShow();
        GameSetTopic(screenTopic);
        ui::exitDialogActive = 0;
        s.exitGuard = 0;
        return;
    }
    bool save = false;
    // Slot 0 can hold only the first block's opening state, so with lastSlot 0 there is nothing to
    // save, whatever blockTable says.
    if (!NothingPlayed(s) && s.lastSlot != 0) {
        s.hMenuItem = 0;
        ui::WinClear(WIN_QUESTION);
        save = Ask("    Сохранить результаты игры ?  ", MENU_YES_NO, topic::SAVE_QUESTION).IsItem(0);
    }
    ui::WinClose(WIN_QUESTION);
    // Saving has to come before the exit steps, as the session's results are lost once the program
    // ends.
    if (save) ResultsAppendBlock(s);
    tools::AboutExitPath(s.graphDriver, tools::AboutExitOrder::ScreenFirst);
    if (s.workConfigWritten) pc::remove(WORK_CONFIG_FILE);
    pc::Exit(0);
}

}  // namespace zemb
