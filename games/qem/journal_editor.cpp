// The manual journal editor: the account cursor, the two columns, the messages, writing the
// journal with its checks, and the save question on Esc.
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "qem/game.h"
#include "qem/journal_view.h"
#include "qem/key_lines.h"
#include "qem/ledger_screens.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace qem {
namespace {

constexpr const char* MSG_NO_DEBIT = "       Не заполнена графа ДЕБЕТ";
constexpr const char* MSG_UNFINISHED = "   Бухгалтерская проводка не завершена";
constexpr const char* MSG_JOURNAL_INCOMPLETE = "     Журнал регистрации не заполнен";
constexpr const char* MSG_WRONG_POSTING = "  Бухгалтерская проводка содержит ошибки";
constexpr const char* MSG_NOT_DONE = "   Хозяйственная операция не проводилась";

// Must differ from JOURNAL_LEFT, the one value JournalPass compares with; everything else counts
// as written.
constexpr int16_t EDIT_WRITTEN = 0;

// view.current indexes the role's list, whose entry is the operation number that indexes the
// postings. It must stay within the role's count: LedgerEditJournal returns early for an empty
// role and MoveOperation refuses steps outside the list. The reference lets Choose write straight
// into the journal.
Posting& CurrentPosting(Session& s, const JournalView& view) {
    Journal& j = s.model.journal;
    return j.postings[static_cast<std::size_t>(j.roleOperations[static_cast<std::size_t>(view.current)])];
}

float CurrentAmount(const Session& s, const JournalView& view) {
    const Journal& j = s.model.journal;
    return s.model
        .operations[static_cast<std::size_t>(j.roleOperations[static_cast<std::size_t>(view.current)])]
        .amount;
}

// The rows come first because painting them may scroll the view, which is why the view is not
// const.
void Repaint(const Session& s, JournalView& view) {
    JournalShowRows(s, view);
    JournalShowHeaders(view);
}

// PgUp and PgDn: not with one side only; never before the first nor past the last.
void MoveOperation(Session& s, JournalView& view, int step) {
    const Posting& p = CurrentPosting(s, view);
    if ((p.debit == NO_ACCOUNT) != (p.credit == NO_ACCOUNT)) {
        LedgerMessage(MSG_UNFINISHED);
        return;
    }
    const int next = view.current + step;
    if (next < 0 || next >= JournalRoleCount(s.model.journal)) return;
    view.current = next;
    // The cursor keeps its account when the debit column takes over, so the credit header
    // remembers it separately.
    if (view.creditActive) view.creditShown = view.cursor;
    view.creditActive = false;
}

// Enter: the active column takes the cursor's account; both set: on to the next operation.
void Choose(Session& s, JournalView& view) {
    // An operation with no amount cannot be posted by hand; its posting stays as it was when
    // editing began.
    if (CurrentAmount(s, view) == 0) {
        LedgerMessage(MSG_NOT_DONE);
        return;
    }
    Posting& p = CurrentPosting(s, view);
    (view.creditActive ? p.credit : p.debit) = view.cursor;
    // Setting the debit alone stays on the operation and in the debit column; Right is needed to
    // go on to the credit. Choosing either side again on a complete posting moves on at once. On
    // the last operation the move does nothing, so the active column stays too.
    if (p.debit != NO_ACCOUNT && p.credit != NO_ACCOUNT) MoveOperation(s, view, 1);
}

// F2: every operation with a debit account, then the role's check.
bool Write(Session& s) {
    // False keeps the player in the editor with the postings intact; the reason has been shown by
    // then, here or in LedgerCheckRole.
    if (!JournalComplete(s.model.journal)) {
        LedgerMessage(MSG_JOURNAL_INCOMPLETE);
        return false;
    }
    return LedgerCheckRole(s) == 1;
}

}  // namespace

int16_t LedgerCheckRole(Session& s) {
    if (JournalRoleCorrect(s.model.journal)) return 1;
    LedgerMessage(MSG_WRONG_POSTING);
    return 0;
}

// Any outcome other than the first item counts as no. The menu is closed before the window that
// was opened ahead of it.
int16_t LedgerAskSaveJournal() {
    ui::WinOpen(WIN_YES_NO);
    ui::WinPutsAt(WIN_YES_NO, 0, 0, "   Вы не записали журнал хоз. операций.");
    ui::WinPutsAt(WIN_YES_NO, 0, 1, "           Записать   журнал  ?");
    const bool yes = shell::ChooseBar(MENU_YES_NO, topic::ASK_SAVE_JOURNAL, shell::BarRetry::Bell).IsItem(0);
    ui::HMenuClose(MENU_YES_NO);
    ui::WinClose(WIN_YES_NO);
    return yes ? 1 : 0;
}

int16_t LedgerEditJournal(Session& s) {
    // Done before the first repaint and before any key is read, so the player meets the
    // zero-amount operations already dealt with.
    JournalPostZeroAmounts(s.model.journal, s.model.operations);
    // With no operations there is nothing view.current could index; JOURNAL_LEFT leads back to the
    // role menu.
    if (JournalRoleCount(s.model.journal) == 0) return JOURNAL_LEFT;
    JournalView view;
    for (;;) {
        Repaint(s, view);
        // Set on each turn, since the save question brings its own help topic.
        ui::HelpSetTopic(topic::JOURNAL_EDIT);
        const int16_t key = ui::GetKey();
        switch (key) {
            case ui::KEY_UP:
                // Adding ACCOUNT_COUNT first keeps the remainder from going negative: from account
                // 0 the cursor goes to ACCOUNT_COUNT - 1, while -1 % ACCOUNT_COUNT would stay -1.
                view.cursor = static_cast<int16_t>((view.cursor + ACCOUNT_COUNT - 1) % ACCOUNT_COUNT);
                break;
            case ui::KEY_DOWN:
                view.cursor = static_cast<int16_t>((view.cursor + 1) % ACCOUNT_COUNT);
                break;
            case ui::KEY_LEFT:
                // Only when coming from the credit column; otherwise the cursor belongs to the
                // debit and would overwrite the remembered credit.
                if (view.creditActive) view.creditShown = view.cursor;
                view.creditActive = false;
                break;
            case ui::KEY_RIGHT: {
                const Posting& p = CurrentPosting(s, view);
                if (p.debit == NO_ACCOUNT) {
                    LedgerMessage(MSG_NO_DEBIT);
                } else {
                    // The debit header shows the posted account, not the cursor, which may have
                    // moved on since Enter.
                    view.debitShown = p.debit;
                    view.creditActive = true;
                }
                break;
            }
            case ui::KEY_ENTER:
                Choose(s, view);
                break;
            case ui::KEY_PGUP:
                MoveOperation(s, view, -1);
                break;
            case ui::KEY_PGDN:
                MoveOperation(s, view, 1);
                break;
            case ui::KEY_ESC:
                // No leaves at once without writing. Yes goes through the same checks as F2, and a
                // failed check returns to the editor.
                if (LedgerAskSaveJournal() == 0) return JOURNAL_LEFT;
                if (Write(s)) return EDIT_WRITTEN;
                break;
            case ui::KEY_F2:
                if (Write(s)) return EDIT_WRITTEN;
                break;
            case ui::KEY_F4:
                HistoryShowTable(s);
                // The loop repaints the rows and headers but not the key lines, which the history
                // replaces: Journal on row 0, Screen on row 24.
                KeyLegendShow(KeyLine::Journal);
                KeyLegendShow(KeyLine::Screen);
                break;
            case ui::KEY_F9:
                // RunJournal looks at blockRestartRequested before it would open the role menu
                // again.
                if (BlockRestart(s)) return JOURNAL_LEFT;
                break;
            default:
                break;
        }
    }
}

}  // namespace qem
