/*
 * Runs a player's move as three nested menus: move, market, operation. Each level loops: it runs
 * its menu, acts on the choice, closes the menu and runs it again until the player leaves. The
 * market chosen is kept in the session, where the operation menu and the panels read it. A
 * requested reset is tested at the top of each loop, so it unwinds the levels one by one.
 */
#include "cursor.h"
#include "game.h"
#include "help.h"
#include "keys.h"
#include "menu.h"
#include "window.h"
#include "yal/exchange.h"
#include "yal/history_table.h"
#include "yal/topics.h"

namespace yal {
namespace {

bool ResetRequested(const Session& s) {
    return s.model.engine.resetRequested;
}

// F4 and F9, which every menu of a move serves; true when the key was one of them.
bool ServeGameKey(Session& s, const ui::MenuResult& chosen) {
    // Any other kind of pick becomes key 0 and falls through to false.
    const int key = chosen.pick == ui::MenuPick::Key ? chosen.key : 0;
    if (key == ui::KEY_F4) {
        HistoryShowTable(s);
        return true;
    }
    if (key == ui::KEY_F9) {
        GameRestartKey(s);
        return true;
    }
    return false;
}

}  // namespace

// A reset returns before ExchangeEndMove, so the move is not completed. s.random is dereferenced
// when the move ends and must be set by then.
void ExchangeRunMove(Session& s) {
    for (;;) {
        ui::HelpSetTopic(topic::MOVE);
        if (ResetRequested(s)) return;
        const ui::MenuResult choice = ui::VMenuRun(MENU_MOVE);
        if (choice.IsItem(1)) {
            ui::VMenuClose(MENU_MOVE);
            ExchangeEndMove(s.model, *s.random);  // new prices after the second player's move
            // Comes after ExchangeEndMove so that the row shows the state the move left behind.
            ExchangeShowProfits(s);
            return;
        }
        if (choice.IsItem(0)) {
            ExchangeShowMarket(s);
        } else {
            ServeGameKey(s, choice);  // Esc does not end a move
        }
        ui::VMenuClose(MENU_MOVE);
    }
}

void ExchangeShowMarket(Session& s) {
    for (;;) {
        ui::HelpSetTopic(topic::MARKET);
        if (ResetRequested(s)) return;
        const ui::MenuResult choice = ui::VMenuRun(MENU_MARKET);
        if (choice.IsEscape()) {
            ui::VMenuClose(MENU_MARKET);
            return;
        }
        if (choice.IsItemBelow(2)) {
            // Set before the calls below, since both the table and the operation menu depend on
            // it.
            s.marketKind = choice.IsItem(0) ? MarketKind::shares : MarketKind::bonds;
            ExchangeShowMarketTable(s);
            ui::CursorHide();
            ExchangeChooseOperation(s);
        } else {
            ServeGameKey(s, choice);
        }
        ui::VMenuClose(MENU_MARKET);
    }
}

void ExchangeChooseOperation(Session& s) {
    // Chosen once, so the menu that is run is also the one closed on each path.
    const int16_t menu = s.marketKind == MarketKind::shares ? MENU_SHARE_OPERATION : MENU_BOND_OPERATION;
    for (;;) {
        ui::HelpSetTopic(topic::OPERATION);
        // After a reset asked for in this menu, control returns to the market loop, which closes
        // its menu and returns, and then the move loop does the same.
        if (ResetRequested(s)) return;
        const ui::MenuResult choice = ui::VMenuRun(menu);
        if (choice.IsEscape()) {
            ui::VMenuClose(menu);
            ui::CursorHide();
            // Leaving takes the market table away; the profits row shares that window and is
            // written again. A reset skips this.
            ui::WinClear(WIN_MARKET);
            ExchangeShowProfits(s);
            return;
        }
        if (choice.IsItem(0)) {
            ExchangeBuy(s);
        } else if (choice.IsItem(1)) {
            ExchangeSell(s);
        } else {
            ServeGameKey(s, choice);
        }
        ui::VMenuClose(menu);
    }
}

}  // namespace yal
