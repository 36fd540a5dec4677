/*
 * Asks the restart and exit questions on yes/no bars and shows timed messages. Both confirmations
 * hide the text cursor through KeptCursor, put their questions up with Ask and write the results
 * through ResultsAppendBlock if the player agrees. The restart outcome goes into the session and
 * back to the caller; the block itself is not reset here. The exit dialog either returns to the
 * screen it interrupted or ends the program.
 */
#include "about.h"
#include "cursor.h"
#include "game.h"
#include "globals.h"
#include "graphics.h"
#include "help.h"
#include "keyreader.h"
#include "menu.h"
#include "pc.h"
#include "screen_save.h"
#include "video.h"
#include "window.h"
#include "window_text.h"
#include "yal/report.h"
#include "yal/topics.h"
#include "yes_no.h"

namespace yal {
namespace {

constexpr int YES = 0;

// The cursor as it stood before a question, hidden while the question is up.
class KeptCursor {
public:
    // visible_ is read before the constructor hides the cursor. There is no destructor to undo
    // that, so a path that returns to the game has to call Restore.
    KeptCursor() : visible_(ui::cursorVisible == 1) {
        ui::CursorGetPos(column_, row_);
        if (visible_) ui::CursorHide();
    }
    void Restore() const {
        ui::CursorSetPos(column_, row_);
        if (visible_) ui::CursorShow();
    }

private:
    bool visible_;
    int16_t column_ = 0, row_ = 0;
};

// A question in a window's first row answered on a bar (its row closed first, should it still be
// shown): 0 or 1 for the bar's items, -1 for Esc. The caller closes the bar.
int Ask(int16_t window, const char* question, int16_t menu) {
    ui::WinPutsAt(window, 0, 0, question);
    ui::HMenuClose(menu);
    const ui::MenuResult answer = shell::ChooseBar(menu, nullptr);
    return answer.IsItem() ? answer.item : -1;
}

// Closes a question's bar and its window.
void CloseQuestion(int16_t window, int16_t menu) {
    ui::HMenuClose(menu);
    ui::WinClose(window);
}

}  // namespace

void GameShowMessage(int16_t window, const WindowMessage& message) {
    if (message.text == nullptr) return;
    ui::WinOpen(window);
    if (message.column != AT_CURSOR) ui::WinGotoXY(window, static_cast<int16_t>(message.column), 0);
    ui::WinPuts(window, message.text);
    pc::delay(static_cast<unsigned>(message.ms));
    ui::WinClose(window);
}

int16_t GameConfirmRestart(Session& s, int16_t mode) {
    // This early return leaves s.restartResult and the cursor untouched.
    if (!GameRestartAllowed(s.model)) return RESTART_NO_TURN;
    const KeptCursor cursor;
    ui::WinOpen(WIN_MESSAGE);
    if (mode == 1) {
        const int answer = Ask(WIN_MESSAGE, "        Переходим на начало игры ?", MENU_YES_NO);
        CloseQuestion(WIN_MESSAGE, MENU_YES_NO);
        if (answer != YES) {
            cursor.Restore();
            s.restartResult = RESTART_CANCELLED;
            return s.restartResult;
        }
        // CloseQuestion has closed the window, so it is opened again for the second question.
        ui::WinOpen(WIN_MESSAGE);
    }
    // Esc counts as no here: the restart goes ahead unsaved, whereas Esc at the first question
    // cancels it.
    const bool save = Ask(WIN_MESSAGE, "       Cохранить Ваши результаты ?", MENU_YES_NO) == YES;
    if (save) ResultsAppendBlock(s);
    CloseQuestion(WIN_MESSAGE, MENU_YES_NO);
    cursor.Restore();
    s.restartResult = save ? RESTART_SAVED : RESTART_NOT_SAVED;
    return s.restartResult;
}

void GameConfirmExit(Session& s) {
    const KeptCursor cursor;
    // A second call while the dialog is up only beeps, so the questions cannot nest.
    if (ui::exitDialogActive == 1) {
        pc::putch(7);
        cursor.Restore();
        return;
    }
    ui::exitDialogActive = 1;
    const char* screenTopic = ui::currentTopicKey;
    ui::HelpSetTopic(topic::EXIT);
    ui::WinOpen(WIN_QUESTION);
    const int leave = Ask(WIN_QUESTION, "   Вы хотите выйти из игры ?  ", MENU_NO_YES);
    ui::HMenuClose(MENU_NO_YES);
    // On this bar item 0 is no and item 1 is yes, so YES does not fit; Esc gives -1 and also stays
    // in the game.
    if (leave != 1) {
        ui::WinClose(WIN_QUESTION);
        ui::exitDialogActive = 0;
        cursor.Restore();
        ui::HelpSetTopic(screenTopic);
        return;
    }
    if (s.model.engine.turn != 0) {
        if (Ask(WIN_QUESTION, "  Сохранить результаты игры ?  ", MENU_YES_NO) == YES) ResultsAppendBlock(s);
        ui::HMenuClose(MENU_YES_NO);
    }
    ui::WinClose(WIN_QUESTION);

    tools::AboutExitPath(s.graphDriver);
    if (tools::altDisplay == 0) {
        pc::clrscr();
        ui::ScreenRestore();
    }
    pc::textattr(15);
    if (ui::hooks.programExit) ui::hooks.programExit(0);
    pc::Exit(0);
}

}  // namespace yal
