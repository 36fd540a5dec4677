// F2: the turn and its messages.
#include <cstdio>

#include "firma/game.h"
#include "firma/message_box.h"
#include "firma/report_screen.h"
#include "firma/windows.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace firma {
namespace {

// " ВЫ БАНКРОТ !", then how many turns the firm held out while the turn heading shows their number;
// then the box and the heading close.
void ShowBankruptcy(const Session& session) {
    const int turns = session.model.state.turnsInBlock;
    {
        const MessageBox box;
        box.Line(1, MSG_BANKRUPT.line1);
        pc::delay(static_cast<unsigned>(MSG_BANKRUPT.ms));
        box.Clear();
        char line[48];
        std::snprintf(line, sizeof line, BankruptcyHeldOutFormat(turns), turns);
        box.Line(1, line);
        ui::WinOpen(WIN_TURN_HEADING);
        std::snprintf(line, sizeof line, TURN_HEADING_FORMAT, turns);
        ui::WinPutsAttrAt(WIN_TURN_HEADING, 0, 0, line, ATTR_LABEL);
        pc::delay(BANKRUPT_HELD_OUT_MS);
        ui::WinClose(WIN_TURN_HEADING);
    }
}

}  // namespace

void GameRunTurn(Session& session) {
    const TurnResult r = GameComputeTurn(session.model);
    if (r.capacityCut) GameMessage(MSG_PLAN_ABOVE_CAPACITY);
    switch (r.outcome) {
        case TurnOutcome::computed:
            GameShowReport(session);
            GameShowTurnHeading(session);
            break;
        case TurnOutcome::salesPlanTooHigh:
            GameMessage(MSG_SALES_PLAN_TOO_HIGH);
            break;
        case TurnOutcome::bankrupt:
            GameShowReport(session);
            ShowBankruptcy(session);
            break;
        case TurnOutcome::bankruptAgain:
            ShowBankruptcy(session);
            break;
        case TurnOutcome::noHistorySlot:
            GameMessage(MSG_TURN_HISTORY_FULL);
            break;
    }
}

}  // namespace firma
