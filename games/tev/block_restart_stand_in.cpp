/*
 * Asks whether to go back to the start and gives a yes twice, as the return value and in
 * restartRequested. It changes no turns, so the caller must end the block itself.
 */
#include "tev/block_restart_stand_in.h"

#include "confirm_restart.h"
#include "help.h"
#include "menu.h"
#include "pc.h"
#include "tev/topics.h"
#include "tev/windows.h"
#include "window.h"

namespace tev {

const BlockRestartQuestion kBlockRestart{
    .topic = topic::RESTART, .window = WIN_QUESTION, .bar = MENU_QUESTION};

bool BlockConfirmRestart(const BlockRestartQuestion& question, int turnsInBlock, int16_t& restartRequested) {
    const int16_t w = question.window;
    // This path leaves before the help topic is set and without touching the flag.
    if (turnsInBlock == 0) {
        ui::WinOpen(w);
        ui::WinGotoXY(w, 9, 0);
        ui::WinPuts(w, "Начало игpы.");
        pc::delay(2500);
        ui::WinClose(w);
        return false;
    }
    ui::HelpSetTopic(question.topic);
    ui::WinOpen(w);
    ui::WinGotoXY(w, 0, 0);
    ui::WinPuts(w, shell::RESTART_QUESTION_TEXT);
    for (;;) {
        const ui::MenuResult answer = ui::HMenuRun(question.bar);
        ui::HMenuClose(question.bar);
        if (answer.IsItem(0) || answer.IsItem(1)) {
            ui::WinClose(w);
            // A no leaves the flag as it was; it is not cleared here.
            if (answer.IsItem(0)) restartRequested = 1;
            return answer.IsItem(0);
        }
        pc::StdoutPutc(7);
    }
}

}  // namespace tev
