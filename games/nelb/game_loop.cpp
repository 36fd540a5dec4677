// The game loop: a block from its start, each turn computed and shown, the bankruptcy question, the
// competitors' decisions and the wait for the next key.
#include "confirm_exit.h"
#include "conio.h"
#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "nelb/game.h"
#include "nelb/key_lines.h"
#include "nelb/model/turn.h"
#include "nelb/screens.h"
#include "nelb/topics.h"
#include "nelb/windows.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace nelb {

// Returns when the block is over and leaves starting the next one to its caller.
void GamePlayBlock(Session& s) {
    GameBlockStart(s);
    KeyLegendShow(KeyLine::Plan);
    // The plan entry has already done BlockEnd and closed its windows, so there is nothing to tidy
    // up here.
    if (GameEnterPlan(s) == PlanResult::Restart) return;
    pc::textbackground(7);
    pc::textcolor(0);
    pc::clrscr();
    ui::DesktopFill(DESKTOP_ATTR);
    KeyLegendShow(KeyLine::Game);
    // The body is empty because GameTurn does all the work and its result decides whether to go
    // on.
    while (GameTurn(s) == LoopStep::NextTurn) {
    }
}

LoopStep GameTurn(Session& s) {
    KeyLegendShow(KeyLine::Turn);
    pc::textbackground(7);
    pc::textcolor(0);
    // With the history full no results are shown and the competitors' step is skipped, but the
    // wait still offers the table by F4 and a restart by F9.
    if (GamePlayTurn(s.model, s.history) == TurnOutcome::HistoryFull) {
        GameMessage(HISTORY_FULL_LINES);
        return GameWaitForKey(s);
    }
    GameShowTurnResults(s);
    // Tested before GameEndTurn: after a bankruptcy the block is over and the competitors need no
    // further decisions.
    if (GameIsBankrupt(s.model)) {
        GameAskBankruptcy(s);
        return LoopStep::NewBlock;
    }
    GameEndTurn(s.model, *s.random);
    return GameWaitForKey(s);
}

void GameAskBankruptcy(Session& s) {
    for (;;) {
        ui::WinOpenExploding(WIN_MESSAGE);
        ui::HelpSetTopic(topic::BANKRUPTCY);
        ui::WinPutsAt(WIN_MESSAGE, 0, 0, " Вы банкрот !!! Повторить игру ?");
        ui::topRowInUse = 1;
        const ui::MenuResult answer = ui::HMenuRun(MENU_YES_NO);
        ui::topRowInUse = 0;
        // The menu is closed before the table opens and the message window after it; the next pass
        // opens both again and restores the help topic.
        if (answer.IsKey(ui::KEY_F4)) {
            ui::HMenuClose(MENU_YES_NO);
            HistoryShowTable(s);
            ui::WinClose(WIN_MESSAGE);
            continue;
        }
        if (!answer.IsItem(0) && !answer.IsItem(1)) {
            pc::Bell();
            continue;
        }
        // The save question opens the window afresh, not over the bankruptcy's text.
        ui::HMenuClose(MENU_YES_NO);
        ui::WinClose(WIN_MESSAGE);
        // The save question must come before the program can end, since НЕТ does not go on to the
        // next block. Closing the results below serves ДА.
        BlockEnd(s);
        if (answer.IsItem(1)) shell::GameEndProgram(s.graphDriver);
        GameCloseTurnResults();
        return;
    }
}

// The loop sets the help topic and topRowInUse on each pass, as the table and the restart question
// may come between two keys. The flag is raised just for the key read.
LoopStep GameWaitForKey(Session& s) {
    for (;;) {
        ui::HelpSetTopic(topic::TURN_WAIT);
        ui::topRowInUse = 1;
        s.lastKey = ui::GetKey();
        ui::topRowInUse = 0;
        switch (s.lastKey) {
            case ui::KEY_F4:
                HistoryShowTable(s);
                break;
            case ui::KEY_F2:
                // Another turn with the same plan makes the block worth asking about again, so
                // BlockEnd's guard is lifted.
                s.blockEndDone = 0;
                return LoopStep::NextTurn;
            case ui::KEY_F6: {
                ui::topRowInUse = 1;
                KeyLegendShow(KeyLine::PlanChange);
                // The turn's results stay on screen during the entry and are closed whatever its
                // outcome. On Restart BlockEnd has already run inside the entry, so it isn't
                // called here, unlike for F9.
                const PlanResult plan = GameEnterPlan(s);
                GameCloseTurnResults();
                ui::topRowInUse = 0;
                return plan == PlanResult::Accepted ? LoopStep::NextTurn : LoopStep::NewBlock;
            }
            case ui::KEY_F9:
                // A refused restart falls to the break and waits for another key, with the results
                // still shown.
                if (GameConfirmRestart()) {
                    BlockEnd(s);
                    GameCloseTurnResults();
                    return LoopStep::NewBlock;
                }
                break;
            default:
                pc::Bell();
                break;
        }
    }
}

}  // namespace nelb
