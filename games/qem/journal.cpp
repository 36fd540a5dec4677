// The month's journal: the role menu, the journal window around the editor (manual) or the
// program's posting (automatic), and the month counted in its quarter once written.
#include "help.h"
#include "keys.h"
#include "menu.h"
#include "menu_select_help.h"
#include "qem/game.h"
#include "qem/journal_view.h"
#include "qem/key_lines.h"
#include "qem/ledger_screens.h"
#include "qem/model/ledger.h"
#include "qem/profile.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "saved_row.h"

namespace qem {
namespace {

constexpr int16_t ROLE_CHOSEN = 0;
constexpr int16_t ROLE_LEFT = 1;

// How a pass ended: editorLeft alone sends RunJournal back to the role menu, the other two end its
// loop.
enum class Pass : uint8_t { written, editorLeft, roleMenuLeft };

// One pass of the journal: the role, the window, the editor or the program's posting.
Pass JournalPass(Session& s, bool automatic) {
    // Before the role menu, so that postings from a pass left in the editor do not carry over into
    // the next one.
    LedgerResetJournal(s);
    if (LedgerChooseRole(s) != ROLE_CHOSEN) return Pass::roleMenuLeft;
    ui::ScreenRow top{};
    ui::RowSave(0, top);
    KeyLegendShow(KeyLine::Journal);
    KeyLegendShow(KeyLine::Screen);
    ui::HelpSetTopic(topic::JOURNAL);
    JournalOpen(s);
    // The automatic filling returns 0 on every path, so only the manual editor can report
    // JOURNAL_LEFT here.
    const int16_t edited = automatic ? LedgerFillJournalAutomatic(s) : LedgerEditJournal(s);
    ui::RowRestore(0, top);
    JournalClose();
    return edited == JOURNAL_LEFT ? Pass::editorLeft : Pass::written;
}

// Repeats passes until a journal is written or the role menu is left. The month's state changes
// only after a written pass; a player who leaves finds the counters as they were.
int16_t RunJournal(Session& s, bool automatic) {
    Pass pass = Pass::editorLeft;
    while (pass == Pass::editorLeft) {
        pass = JournalPass(s, automatic);
        // Tested before the pass result, because the role menu and the editor report a restart
        // with the same values as a plain Esc.
        if (s.blockRestartRequested != 0) return JOURNAL_RESTART;
    }
    if (pass == Pass::roleMenuLeft) return JOURNAL_LEFT;
    AccountingMonthState& m = s.model.month;
    m.postingPending = 0;
    ++m.monthInQuarter;
    LedgerSumTurnovers(s.model.operations);
    // The counter holds the months written so far, 0 to 2 between calls: 0 becomes 1 and the month
    // is merely posted, 2 becomes 3, which wraps to 0 and reports the quarter complete.
    if (m.monthInQuarter >= 3) {
        m.monthInQuarter = 0;
        return JOURNAL_QUARTER_COMPLETE;
    }
    return JOURNAL_POSTED;
}

}  // namespace

void LedgerMessage(const char* text, int ms) {
    GameShowMessage({text, "", ms, false});
}

void LedgerResetJournal(Session& s) {
    JournalReset(s.model.journal);
    LedgerClearClosing(s.model.ledger);
}

// Opens the menu again after the speed dialog, the history or a refused restart; it ends only with
// a chosen role, Esc or a restart.
int16_t LedgerChooseRole(Session& s) {
    if (s.automaticMode == 1) KeyLegendShow(KeyLine::RoleMenuAutomatic);
    for (;;) {
        const ui::MenuResult r = shell::VMenuSelectHelp(MENU_ROLES, kFiveItemMenu, s.menuItem);
        ui::VMenuClose(MENU_ROLES);
        if (r.IsItemBelow(ROLE_COUNT)) {
            JournalSetUpRole(s.model.journal, r.item);
            return ROLE_CHOSEN;
        }
        if (r.IsEscape()) return ROLE_LEFT;
        if (r.IsKey(ui::KEY_F2) && s.automaticMode == 1) {
            LedgerSetSpeed(s, false);
        } else if (r.IsKey(ui::KEY_F4)) {
            HistoryShowTable(s);
            // The history screens paint key lines of their own, so the automatic mode's line has
            // to be put back.
            if (s.automaticMode == 1) KeyLegendShow(KeyLine::RoleMenuAutomatic);
        } else if (r.IsKey(ui::KEY_F9) && BlockRestart(s)) {
            // Same value as Esc; RunJournal tells the two apart by blockRestartRequested.
            return ROLE_LEFT;
        }
    }
}

int16_t LedgerRunJournal(Session& s) {
    return RunJournal(s, false);
}

int16_t LedgerRunJournalAutomatic(Session& s) {
    return RunJournal(s, true);
}

}  // namespace qem
