// The firm mode: a new firm, the plan, then turn after turn with the keys between them, until the
// block ends (F9, the plan form's F9, bankruptcy).
#include "confirm_exit.h"
#include "dorv/firm_screens.h"
#include "dorv/game.h"
#include "dorv/key_lines.h"
#include "dorv/model/firm_turn.h"
#include "dorv/screens.h"
#include "dorv/topics.h"
#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "out_of_range.h"
#include "pc.h"
#include "screen.h"
#include "sounds.h"
#include "window.h"
#include "window_text.h"

namespace dorv {
namespace {

// Console colours of the firm mode's screens: blue on grey.
void ClearToDesktop() {
    pc::textbackground(7);
    pc::textcolor(1);
    pc::clrscr();
    ui::DesktopFill();
}

void CloseTurnPanel() {
    ui::WinClose(WIN_TURN_RESULTS);
    ui::WinClose(WIN_TURN_DEMAND);
}

// NextTurn lets FirmModeRun compute another turn; BlockEnded makes it return.
enum class AfterKeys { NextTurn, BlockEnded };

// The keys between turns.
AfterKeys FirmTurnKeys(Session& s) {
    int16_t pending = 0;  // a key the forecast mode's visit ended with
    for (;;) {
        // A key that ended the forecast visit is handled as if pressed here, then forgotten. If
        // the visit returned F2, the next turn starts without another key press; 0 means none is
        // waiting, and a key is read.
        int16_t key = pending;
        pending = 0;
        if (key == 0) {
            ui::HelpSetTopic(topic::FIRM_TURN);
            ui::topRowInUse = 1;
            key = ui::GetKey();
            ui::topRowInUse = 0;
        }
        switch (key) {
            case ui::KEY_F4:
                HistoryShowTable(s);
                break;
            case ui::KEY_CTRL_F4:
                FirmShowForecastHistory(s);
                break;
            case ui::KEY_F7:
                pending = FirmVisitForecastMode(s);
                // Restores the firm mode, whatever the visit left in playMode.
                s.playMode = PlayMode::Firm;
                break;
            case ui::KEY_F9: {
                ui::topRowInUse = 1;
                const bool restart = GameConfirmRestart();
                ui::topRowInUse = 0;
                if (!restart) break;
                // Must come before turnsInBlock is zeroed: BlockEnd returns at once when it is 0,
                // and the question about saving the results would be skipped.
                BlockEnd(s);
                CloseTurnPanel();
                s.model.firm.turnsInBlock = 0;
                return AfterKeys::BlockEnded;
            }
            case ui::KEY_F2:
                return AfterKeys::NextTurn;
            case ui::KEY_F6: {
                ui::topRowInUse = 1;
                const PlanOutcome plan = FirmEnterPlan(s);
                ui::topRowInUse = 0;
                CloseTurnPanel();
                // When the plan form ended the block, its own F9 has already run BlockEnd, so it
                // is not called again here.
                return plan == PlanOutcome::BlockEnded ? AfterKeys::BlockEnded : AfterKeys::NextTurn;
            }
            default:
                pc::Bell();
                break;
        }
    }
}

}  // namespace

// Sets up a new firm and takes its first plan, then repeats compute, show, settle and keys. It
// returns when the block ends, in the plan form or between turns, or after bankruptcy.
void FirmModeRun(Session& s) {
    FirmState& f = s.model.firm;
    SelectNonlinearDemand(f);
    f.capacityB = FIRM_START_CAPACITY;
    s.playMode = PlayMode::Firm;
    pc::textbackground(7);
    pc::textcolor(1);
    pc::clrscr();
    GameInitState(f);
    ui::DesktopFill();
    f.costDivisor = FIRM_COST_DIVISOR;
    KeyLegendShow(KeyLine::Firm);

    if (FirmEnterPlan(s) == PlanOutcome::BlockEnded) return;
    ClearToDesktop();
    for (;;) {
        KeyLegendShow(KeyLine::FirmBetweenTurns);
        KeyLegendShow(KeyLine::Firm);
        // With the history full there are no results to show or settle, but the keys below still
        // work, so the player can view the table or end the block.
        if (FirmComputeTurn(f, s.Random()) == FirmTurnOutcome::historyFull) {
            FirmShowHistoryFull();
        } else {
            FirmShowTurnResults(s);
            // Settled after the results are shown, so the player also sees the turn that bankrupts
            // the firm.
            if (FirmSettleTurn(f) == FirmTurnEnd::bankrupt) {
                FirmBankruptcy(s);
                return;
            }
        }
        if (FirmTurnKeys(s) == AfterKeys::BlockEnded) return;
    }
}

void FirmShowHistoryFull() {
    ui::WinOpenExploding(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, 0, 0, FIRM_MSG_HISTORY_FULL_1);
    ui::WinPutsAt(WIN_MESSAGE, 0, 1, FIRM_MSG_HISTORY_FULL_2);
    pc::Bell();
    pc::delay(shell::OUT_OF_RANGE_MS);
    ui::WinClose(WIN_MESSAGE);
}

// Asks until one of the two menu items is chosen. Both end the block; item 0 returns to the
// caller, and item 1 ends the program. F4 shows the history and asks again without the falling
// sound, while other keys ring the bell and repeat the question with it.
void FirmBankruptcy(Session& s) {
    bool sound = true;
    for (;;) {
        if (sound) shell::SoundFalling(s.soundEnabled == 1);
        sound = true;
        ui::WinOpenExploding(WIN_MESSAGE);
        ui::HelpSetTopic(topic::BANKRUPTCY);
        ui::WinPutsAt(WIN_MESSAGE, 0, 0, FIRM_MSG_BANKRUPT);
        ui::topRowInUse = 1;
        const ui::MenuResult answer = ui::HMenuRun(MENU_YES_NO);
        ui::topRowInUse = 0;
        ui::HMenuClose(MENU_YES_NO);
        if (answer.IsKey(ui::KEY_F4)) {
            HistoryShowTable(s);
            ui::WinClose(WIN_MESSAGE);
            sound = false;
            continue;
        }
        // Closed before BlockEnd, which opens the same window for its own question.
        ui::WinClose(WIN_MESSAGE);
        if (answer.IsItem(0)) {
            BlockEnd(s);
            CloseTurnPanel();
            return;
        }
        if (answer.IsItem(1)) {
            BlockEnd(s);
            shell::GameEndProgram(s.graphDriver);
            return;
        }
        pc::Bell();
    }
}

}  // namespace dorv
