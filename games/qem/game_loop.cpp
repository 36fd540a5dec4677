// The blocks and the game loops of the manual and the automatic mode: the main menu, the plan and
// model of a month, the accounting exercise, F2, F4 and F9.
#include "keys.h"
#include "menu.h"
#include "menu_select_help.h"
#include "qem/game.h"
#include "qem/key_lines.h"
#include "qem/profile.h"
#include "qem/screens.h"
#include "window.h"

namespace qem {
namespace {

constexpr int16_t ITEM_OPERATIONS = 0;
constexpr int16_t ITEM_ACCOUNTING = 1;

// The quarter's closing after its third posted month: the T-account pages and the turnover sheet
// until the sheet is accepted, then the quarter end. False once a restart was requested.
bool QuarterClose(Session& s) {
    if (s.automaticMode == 1) {
        LedgerShowTAccountsAutomatic(s);
        if (s.blockRestartRequested) return false;
        while (LedgerShowTurnoverSheet(s) == 1) {
            if (s.blockRestartRequested) return false;
            LedgerShowTAccounts(s);
            if (s.blockRestartRequested) return false;
        }
    } else {
        do {
            LedgerShowTAccounts(s);
            if (s.blockRestartRequested) return false;
        } while (LedgerShowTurnoverSheet(s) == 1);
    }
    if (s.blockRestartRequested) return false;
    LedgerShowQuarterEnd(s);
    return s.blockRestartRequested == 0;
}

// "Бухгалтерский учет": the pending month's journal, or a message, or the opening balance.
bool AccountingItem(Session& s) {
    const AccountingMonthState& month = s.model.month;
    if (month.postingPending != 0) {
        const int16_t posted = s.automaticMode == 1 ? LedgerRunJournalAutomatic(s) : LedgerRunJournal(s);
        if (s.blockRestartRequested) return false;
        if (posted == JOURNAL_QUARTER_COMPLETE) return QuarterClose(s);
        return true;
    }
    if (month.monthsInBlock > 0) {
        LedgerShowNothingToPost();
        return true;
    }
    LedgerShowBalanceView(s);
    return s.blockRestartRequested == 0;
}

}  // namespace

void BlockRun(Session& s) {
    s.blockRestartRequested = 0;
    GameStartBlock(s.model);
    GameLoop(s);
}

void GameLoop(Session& s) {
    while (GameLoopPass(s)) {
    }
}

bool GameLoopPass(Session& s) {
    KeyLegendShow(s.model.month.monthsInBlock > 0 ? KeyLine::MainMenu : KeyLine::MainMenuAtStart);
    s.menuItem = 0;
    ui::WinOpen(WIN_MENU_FRAME);
    const ui::MenuResult chosen = shell::VMenuSelectHelp(MENU_MAIN, kMainMenu, s.menuItem);
    ui::VMenuClose(MENU_MAIN);
    ui::WinClose(WIN_MENU_FRAME);

    if (chosen.IsItem(ITEM_OPERATIONS)) {
        GameComputeTurn(s);
        return s.blockRestartRequested == 0;
    }
    if (chosen.IsItem(ITEM_ACCOUNTING)) return AccountingItem(s);
    if (chosen.IsKey(ui::KEY_F2)) {
        if (s.model.month.monthsInBlock != 0) return true;
        TaxEditRates(s);
        return s.blockRestartRequested == 0;
    }
    if (chosen.IsKey(ui::KEY_F4)) {
        HistoryShowTable(s);
        return s.blockRestartRequested == 0;
    }
    if (chosen.IsKey(ui::KEY_F9)) return !BlockRestart(s);
    return true;
}

}  // namespace qem
