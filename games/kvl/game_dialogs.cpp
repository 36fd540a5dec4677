// The restart question (F9, and on the way into the construction mode), the bankruptcy and the exit.
#include "about.h"
#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "menu.h"
#include "pc.h"
#include "screen_save.h"
#include "video.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace kvl {
namespace {

constexpr const char* WORK_CONFIG_FILE = "temp.ifk";
constexpr const char* RESTART_QUESTION = "   Переходим на начало игры ?     ";
constexpr const char* SAVE_QUESTION = "   Cохранить Ваши результаты ?   ";  // a Latin C
constexpr const char* EXIT_QUESTION = "   Вы хотите выйти из игры ?  ";
constexpr const char* EXIT_SAVE_QUESTION = "   Сохранить результаты игры ?  ";
constexpr const char* NOTHING_PLAYED = "Начало игpы";  // a Latin p
constexpr unsigned NOTHING_PLAYED_MS = 2500;
constexpr const char* BANKRUPT_LINE1 = "Вы банкрот!";
constexpr const char* BANKRUPT_LINE2 = "Начинаем игру с начала";
constexpr unsigned BANKRUPT_SECONDS = 3;

// The cursor as it was before a question, put back after it.
struct SavedCursor {
    // The position is read before the cursor is hidden. A cursor that was already hidden leaves
    // visible false, so Restore never shows a cursor the screen had switched off itself.
    SavedCursor() {
        ui::CursorGetPos(column, row);
        visible = ui::cursorVisible == 1;
        if (visible) ui::CursorHide();
    }
    void Restore() const {
        ui::CursorSetPos(column, row);
        if (visible) ui::CursorShow();
    }
    int16_t column = 0, row = 0;
    bool visible = false;
};

// A question at row 0 of an open window, answered on a yes/no bar: 0, 1 or -1; the bar is closed.
int Ask(int16_t window, const char* question, int16_t menu) {
    ui::WinPutsAt(window, 0, 0, question);
    const ui::MenuResult answer = shell::ChooseBar(menu, nullptr);
    ui::HMenuClose(menu);
    // A bar left without a pick gives -1. The callers compare with 0, the place of "ДА" in YES_NO,
    // so leaving the bar counts as a no.
    return answer.IsItem() ? answer.item : -1;
}

// A menu number that MenuFind does not know counts as closed.
bool MenuOpen(int16_t menu) {
    const ui::MenuSlot* m = ui::MenuFind(menu);
    return m != nullptr && m->isOpen;
}

void EndProgram() {
    if (ui::hooks.programExit != nullptr) {
        ui::hooks.programExit(0);
    } else {
        pc::Exit(0);
    }
}

}  // namespace

// Cancelled means only that no block end is due. ToConstruction gets it when nothing has been
// played and still goes on into the construction mode, while RestartBlock stops there. The caller
// must call BlockEndSaved or BlockEndNotSaved for the other two answers, since the history is not
// moved on here.
RestartAnswer GameConfirmRestart(Session& s, RestartMode mode) {
    if (BlockNothingPlayed(s.model.history)) {
        if (mode == RestartMode::F9) {
            ui::WinOpen(WIN_EXIT);
            ui::WinPutsAt(WIN_EXIT, 10, 0, NOTHING_PLAYED);
            pc::delay(NOTHING_PLAYED_MS);
            ui::WinClose(WIN_EXIT);
        }
        return RestartAnswer::Cancelled;
    }
    const SavedCursor cursor;
    ui::WinOpen(WIN_MESSAGE);
    // On the way into the construction mode the first half is false, so the restart question is
    // skipped and only the saving is asked about.
    if (mode == RestartMode::F9 && Ask(WIN_MESSAGE, RESTART_QUESTION, MENU_YES_NO) != 0) {
        ui::WinClose(WIN_MESSAGE);
        cursor.Restore();
        return RestartAnswer::Cancelled;
    }
    const bool save = Ask(WIN_MESSAGE, SAVE_QUESTION, MENU_YES_NO) == 0;
    ui::WinClose(WIN_MESSAGE);
    // The results are appended while the played block is still the current one; the caller starts
    // the next block only after this returns.
    if (save) ResultsAppendBlock(s);
    cursor.Restore();
    return save ? RestartAnswer::Saved : RestartAnswer::NotSaved;
}

// There is no way to cancel here: the block ends whatever the answer. GameLoopPass returns right
// after this call, and its next pass finds restartPending set and starts the new block.
void GameBankruptcy(Session& s) {
    ui::WinOpen(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, 9, 0, BANKRUPT_LINE1);
    ui::WinPutsAt(WIN_MESSAGE, 5, 1, BANKRUPT_LINE2);
    pc::sleep(BANKRUPT_SECONDS);
    ui::HelpSetTopic(topic::RESTART);
    ui::WinClear(WIN_MESSAGE);  // the question's bar stands where the second line stood
    const bool save = Ask(WIN_MESSAGE, SAVE_QUESTION, MENU_YES_NO) == 0;
    ui::WinClose(WIN_MESSAGE);
    if (save) {
        ResultsAppendBlock(s);
        BlockEndSaved(s);
    } else {
        BlockEndNotSaved(s);
    }
    MainScreenClose();
    s.restartPending = 1;
    // Clearing this makes GameStartBlock read the configuration file again instead of keeping what
    // is in memory.
    s.configLoaded = 0;
}

void GameConfirmExit(Session& s) {
    const SavedCursor cursor;
    // A second exit request while the question is up only sounds the bell (character 7), so the
    // same window and bar are not opened twice.
    if (ui::exitDialogActive == 1) {
        pc::putch(7);
        return;
    }
    ui::exitDialogActive = 1;
    // The topic is kept because the player may stay in the game, and help must then describe the
    // screen underneath again.
    const char* screenTopic = ui::currentTopicKey;
    ui::HelpSetTopic(topic::EXIT);
    ui::WinOpen(WIN_EXIT);
    ui::WinPutsAt(WIN_EXIT, 0, 0, EXIT_QUESTION);
    // F10 may come during a yes/no question: its bar is put away (the window keeps its picture).
    if (MenuOpen(MENU_YES_NO)) ui::HMenuClose(MENU_YES_NO);
    const ui::MenuResult answer = shell::ChooseBar(MENU_NO_YES, nullptr);
    ui::HMenuClose(MENU_NO_YES);
    // In NO_YES the yes is item 1, the reverse of YES_NO. Any other answer, including leaving the
    // bar without a pick, stays in the game.
    if (!answer.IsItem(1)) {
        ui::WinClose(WIN_EXIT);
        ui::exitDialogActive = 0;
        cursor.Restore();
        ui::HelpSetTopic(screenTopic);
        return;
    }
    // The saving is asked about only when something was played. Its text, 32 characters long, goes
    // over the 30 of the exit question on the same row, so nothing of the old text shows.
    if (!BlockNothingPlayed(s.model.history) && Ask(WIN_EXIT, EXIT_SAVE_QUESTION, MENU_YES_NO) == 0) {
        ResultsAppendBlock(s);
    }
    ui::HMenuClose(MENU_YES_NO);
    ui::WinClose(WIN_EXIT);
    tools::AboutExitPath(s.graphicsDriver);
    if (tools::altDisplay == 0) ui::ScreenRestore();
    // The work file has to go before EndProgram, as the program does not come back from there.
    GameDeleteWorkFile(s);
    EndProgram();
}

// This also runs as the emergency cleanup, so it relies on nothing but the session's flag. Without
// the flag the disk is left untouched.
void GameDeleteWorkFile(const Session& s) {
    if (s.tempConfigWritten) pc::remove(WORK_CONFIG_FILE);
}

}  // namespace kvl
