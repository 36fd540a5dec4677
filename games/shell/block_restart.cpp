/*
 * Asks whether to go back to the start of the game, or just shows a timed notice when the block
 * has no turn yet. The window is closed on every way out. A yes is reported twice, as the result
 * and in restartRequested, which is otherwise left alone, so the caller must clear it beforehand.
 */
#include "block_restart.h"

#include "confirm_restart.h"
#include "help.h"
#include "menu.h"
#include "pc.h"
#include "window.h"

namespace shell {

bool BlockConfirmRestart(const BlockRestartQuestion& question, int turnsInBlock, int16_t& restartRequested) {
    if (turnsInBlock == 0) {
        ui::WinOpen(question.window);
        ui::WinGotoXY(question.window, BLOCK_START_COL, 0);
        ui::WinPuts(question.window, BLOCK_START_TEXT);
        pc::delay(BLOCK_START_MS);
        ui::WinClose(question.window);
        return false;
    }
    ui::HelpSetTopic(question.topic);
    ui::WinOpen(question.window);
    ui::WinGotoXY(question.window, 0, 0);
    ui::WinPuts(question.window, RESTART_QUESTION_TEXT);
    // Only the bar is closed and run again after an answer that is neither item; the question
    // window stays up throughout.
    for (;;) {
        const ui::MenuResult answer = ui::HMenuRun(question.bar);
        ui::HMenuClose(question.bar);
        if (answer.IsItem(0)) {
            ui::WinClose(question.window);
            restartRequested = 1;
            return true;
        }
        if (answer.IsItem(1)) {
            ui::WinClose(question.window);
            return false;
        }
        pc::putch(7);
    }
}

}  // namespace shell
