// The T-account pages of a quarter: the entries and turnovers of each account and its closing
// balances, typed by the player or filled by the automatic mode.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cursor.h"
#include "editor.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "qem/account_chart.h"
#include "qem/game.h"
#include "qem/key_lines.h"
#include "qem/ledger_screens.h"
#include "qem/model/ledger.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "saved_row.h"
#include "window.h"
#include "window_text.h"

namespace qem {
namespace {

constexpr uint8_t FRAME_ATTR = 31, TEXT_ATTR = 30;
constexpr uint8_t VALUE_ATTR = 0x1C;  // light red on blue
constexpr const char* MSG_ALL_FILLED = "        Все  счета  заполнены  !";
constexpr int ALL_FILLED_MS = 1800;
constexpr const char* MSG_NOT_ALL_FILLED = "         Не все счета заполнены";

constexpr int NAME_COL = 19, NAME_ROW = 0;
constexpr int T_COL = 10, HEADER_ROW = 3;
constexpr int DEBIT_ENTRY_COL = 12, CREDIT_ENTRY_COL = 28;
constexpr int DEBIT_VALUE_COL = 17, CREDIT_VALUE_COL = 33;  // the amounts of the entries' columns
constexpr int LABEL_COL = 46;
constexpr int OPENING_ROW = 5, FIRST_ENTRY_ROW = 6, ENTRY_ROWS = 7;
constexpr int TURNOVER_ROW = 14, CLOSING_ROW = 16;
constexpr int FIELD_CELLS = 9;  // seven digits, the point and one digit after it
constexpr int16_t FIELD_DIGITS = 7;

constexpr const char* T_HEADER = "      дебет            кредит      ";
constexpr const char* T_TOP = "═════════════════╤═════════════════";
constexpr const char* T_SIDE = "                 │                 ";
constexpr const char* T_RULE = "─────────────────┼─────────────────";
constexpr const char* T_BOTTOM = "─────────────────┴─────────────────";

enum class PageEnd : uint8_t { previous, next, finish, restart };

// Draws at most seven entries, rows 6 to 12, since row 13 holds the rule above the turnovers. The
// prefix takes five cells, which puts the amount in the value column: 12 + 5 = 17 for debit, 28 +
// 5 = 33 for credit. Operation 0 with 1250 reads " 1).    1250".
void ShowEntries(const std::array<LedgerEntry, OPERATION_COUNT>& side, int count, int col) {
    for (int i = 0; i < count && i < ENTRY_ROWS; ++i) {
        const LedgerEntry& e = side[static_cast<std::size_t>(i)];
        char text[48];
        std::snprintf(text, sizeof text, "%2d). %7.0f", e.operation + 1, static_cast<double>(e.amount));
        ui::WinPutsAt(WIN_WORK, col, FIRST_ENTRY_ROW + i, text);
    }
}

// Goes by the entered flag and not by the amount: a balance not yet entered stays blank, while an
// entered zero shows as 0. The nine cells are blanked first because typed text can be wider than
// the printed number.
void ShowClosing(const LedgerAccount& a, bool credit) {
    const int col = credit ? CREDIT_VALUE_COL : DEBIT_VALUE_COL;
    ui::WinPutsAt(WIN_WORK, col, CLOSING_ROW, std::string(FIELD_CELLS, ' ').c_str());
    if (credit ? a.closingCreditEntered : a.closingDebitEntered)
        ui::WinPrintAt(WIN_WORK, col, CLOSING_ROW, "%7.0f", credit ? a.closingCredit : a.closingDebit);
}

// The page of account c: the name, the T, the opening balances, the entries, the turnovers and
// the closing balances entered.
void ShowPage(const Session& s, int c) {
    const LedgerAccount& a = s.model.ledger[static_cast<std::size_t>(c)];
    ui::WinClear(WIN_WORK);
    for (int line = 0; line < 2; ++line)
        ui::WinPutsAt(WIN_WORK, NAME_COL, NAME_ROW + 1 + line,
                      ACCOUNT_NAME[static_cast<std::size_t>(c)][static_cast<std::size_t>(line)]);
    ui::WinPutsAt(WIN_WORK, T_COL, HEADER_ROW, T_HEADER);
    ui::WinPutsAt(WIN_WORK, T_COL, HEADER_ROW + 1, T_TOP);
    // The sides are drawn through rows 5 to 16 first; the two rules then overwrite rows 13 and 15,
    // so this order matters.
    for (int row = OPENING_ROW; row < CLOSING_ROW + 1; ++row) ui::WinPutsAt(WIN_WORK, T_COL, row, T_SIDE);
    ui::WinPutsAt(WIN_WORK, T_COL, TURNOVER_ROW - 1, T_RULE);
    ui::WinPutsAt(WIN_WORK, T_COL, CLOSING_ROW - 1, T_RULE);
    ui::WinPutsAt(WIN_WORK, T_COL, CLOSING_ROW + 1, T_BOTTOM);
    ui::WinPutsAt(WIN_WORK, LABEL_COL, OPENING_ROW, "начальное сальдо");
    ui::WinPutsAt(WIN_WORK, LABEL_COL, TURNOVER_ROW, "обороты");
    ui::WinPutsAt(WIN_WORK, LABEL_COL, CLOSING_ROW, "конечное сальдо");

    char value[48];
    // A zero opening balance is left blank, unlike the turnovers below, which print 0.
    if (a.openingDebit != 0) {
        std::snprintf(value, sizeof value, "%.0f", static_cast<double>(a.openingDebit));
        ui::WinPutsAttrAt(WIN_WORK, DEBIT_VALUE_COL, OPENING_ROW, value, VALUE_ATTR);
    }
    if (a.openingCredit != 0) {
        std::snprintf(value, sizeof value, "%.0f", static_cast<double>(a.openingCredit));
        ui::WinPutsAttrAt(WIN_WORK, CREDIT_VALUE_COL, OPENING_ROW, value, VALUE_ATTR);
    }
    // The entries are gathered from the journal at each drawing, whereas the turnovers come from
    // the ledger and must have been computed before the page is shown.
    const AccountEntries e = LedgerEntriesOf(c, s.model.journal.postings, s.model.operations);
    ShowEntries(e.debit, e.debitCount, DEBIT_ENTRY_COL);
    ShowEntries(e.credit, e.creditCount, CREDIT_ENTRY_COL);
    ui::WinPrintAt(WIN_WORK, DEBIT_VALUE_COL, TURNOVER_ROW, "%7.0f", a.turnoverDebit);
    ui::WinPrintAt(WIN_WORK, CREDIT_VALUE_COL, TURNOVER_ROW, "%7.0f", a.turnoverCredit);
    // Brings back balances entered earlier when the player returns to a page.
    ShowClosing(a, false);
    ShowClosing(a, true);
}

// A typed closing balance: stored, shown, and the message once all 30 are entered.
void Store(Session& s, int c, bool credit, double value) {
    LedgerAccount& a = s.model.ledger[static_cast<std::size_t>(c)];
    (credit ? a.closingCredit : a.closingDebit) = static_cast<float>(value);
    (credit ? a.closingCreditEntered : a.closingDebitEntered) = true;
    ShowClosing(a, credit);
    // The flags stay set, so correcting a balance in a full ledger shows the message again.
    if (LedgerClosingComplete(s.model.ledger)) LedgerMessage(MSG_ALL_FILLED, ALL_FILLED_MS);
}

// The values debit and credit keep the player on the page; the other four end it and match the
// PageEnd values of the same names.
enum class FieldEnd : uint8_t { debit, credit, previous, next, finish, restart };

// One closing-balance field of account c; where the player goes from it.
FieldEnd EnterField(Session& s, int c, bool credit) {
    const int col = credit ? CREDIT_VALUE_COL : DEBIT_VALUE_COL;
    const FieldEnd here = credit ? FieldEnd::credit : FieldEnd::debit;
    // Entry runs debit, credit, then the next account's page.
    const FieldEnd onward = credit ? FieldEnd::next : FieldEnd::credit;
    // The old balance is wiped from the screen for typing but kept in the ledger; ShowClosing
    // below redraws it when no number comes back.
    ui::WinPutsAt(WIN_WORK, col, CLOSING_ROW, std::string(FIELD_CELLS, ' ').c_str());
    ui::WinGotoXY(WIN_WORK, static_cast<int16_t>(col), CLOSING_ROW);
    ui::HelpSetTopic(topic::CLOSING_BALANCE);
    char buffer[32] = {};
    ui::CursorShow();
    const int16_t r = ui::WinInputNumber(WIN_WORK, buffer, sizeof buffer, FIELD_DIGITS, 0);
    ui::CursorHide();
    // A lone zero is a valid balance: it is stored and marks the field as entered.
    if (r == ui::EDIT_INTEGER || r == ui::EDIT_REAL || r == ui::EDIT_LONE_ZERO) {
        Store(s, c, credit, std::atof(buffer));
        return onward;
    }
    ShowClosing(s.model.ledger[static_cast<std::size_t>(c)], credit);
    switch (r) {
        // Moves on without Store, so a field passed over this way keeps its earlier amount and
        // flag.
        case ui::EDIT_ENTER_FIRST:
            return onward;
        // Right on the credit field and Left on the debit field stay where they are; neither
        // changes the page.
        case ui::KEY_RIGHT:
            return credit ? here : FieldEnd::credit;
        case ui::KEY_LEFT:
            return FieldEnd::debit;
        case ui::KEY_PGUP:
            return FieldEnd::previous;
        case ui::KEY_PGDN:
            return FieldEnd::next;
        case ui::KEY_F2:
            return FieldEnd::finish;
        case ui::KEY_F4:
            HistoryShowTable(s);
            // The T-account key legend is shown again once the history screen returns.
            KeyLegendShow(KeyLine::TAccounts);
            return here;
        case ui::KEY_F9:
            // When BlockRestart returns false, the same field is entered again.
            return BlockRestart(s) ? FieldEnd::restart : here;
        default:
            return here;
    }
}

// Runs the two closing fields of one account until a key leaves the page. Each page starts on its
// debit field, even when reached backwards.
PageEnd TAccountPage(Session& s, int c) {
    ShowPage(s, c);
    FieldEnd field = FieldEnd::debit;
    for (;;) {
        // The last result selects the next field. Only debit or credit can get back here, as the
        // other values have returned.
        field = EnterField(s, c, field == FieldEnd::credit);
        switch (field) {
            case FieldEnd::debit:
            case FieldEnd::credit:
                break;
            case FieldEnd::previous:
                return PageEnd::previous;
            case FieldEnd::next:
                return PageEnd::next;
            case FieldEnd::finish:
                return PageEnd::finish;
            case FieldEnd::restart:
                return PageEnd::restart;
        }
    }
}

void PagesOpen(ui::ScreenRow& top) {
    // Row 0 is saved before the key legend is shown, so that PagesClose can put back what the
    // caller had there.
    ui::RowSave(0, top);
    KeyLegendShow(KeyLine::TAccounts);
    ui::WinDefine(WIN_WORK, nullptr, 0, 0, 1, 79, 23, 1, FRAME_ATTR, TEXT_ATTR);
    ui::WinOpen(WIN_WORK);
    ui::HelpSetTopic(topic::T_ACCOUNTS);
}

void PagesClose(const ui::ScreenRow& top) {
    ui::WinClose(WIN_WORK);
    ui::RowRestore(0, top);
}

}  // namespace

// Lets the player page through the accounts until the ledger is complete and F2 is pressed, or a
// restart is confirmed. Balances typed so far remain in the ledger in both cases.
void LedgerShowTAccounts(Session& s) {
    ui::ScreenRow top{};
    PagesOpen(top);
    // Must come before the first page, which prints the turnovers from the ledger.
    LedgerComputeTurnovers(s.model.ledger, s.model.journal.postings, s.model.operations);
    int c = 0;
    for (;;) {
        const PageEnd end = TAccountPage(s, c);
        // A restart leaves at once, with no demand that the balances be complete.
        if (end == PageEnd::restart) break;
        if (end == PageEnd::finish) {
            // Asks only whether the balances are entered, not whether they agree; the totals are
            // compared later, when F2 is pressed on the turnover sheet.
            if (LedgerClosingComplete(s.model.ledger)) break;
            LedgerMessage(MSG_NOT_ALL_FILLED);
            // Skips the paging below, so the same account opens again.
            continue;
        }
        // c stays within 0 to ACCOUNT_COUNT - 1: going back from the first page or on from the
        // last redraws that page.
        if (end == PageEnd::previous) {
            if (c > 0) --c;
        } else if (c < ACCOUNT_COUNT - 1) {
            ++c;
        }
    }
    PagesClose(top);
}

// Fills the pages without waiting for the player. The pauses are the points where a key is looked
// at, and F2 there opens the speed dialog.
void LedgerShowTAccountsAutomatic(Session& s) {
    ui::ScreenRow top{};
    PagesOpen(top);
    Ledger& ledger = s.model.ledger;
    LedgerComputeTurnovers(ledger, s.model.journal.postings, s.model.operations);
    for (int c = 0; c < ACCOUNT_COUNT; ++c) {
        LedgerAccount& a = ledger[static_cast<std::size_t>(c)];
        // Done before the page is drawn and the closing computed, so that both work from the same
        // opening balances.
        LedgerDropSmallOpenings(a);
        ShowPage(s, c);
        const ClosingBalance closing = LedgerAutomaticClosing(a);
        // Pausing before each of the two balances makes them appear one after the other, as if
        // typed.
        LedgerAutomaticPause(s);
        a.closingDebit = closing.debit;
        a.closingDebitEntered = true;
        ShowClosing(a, false);
        LedgerAutomaticPause(s);
        a.closingCredit = closing.credit;
        a.closingCreditEntered = true;
        ShowClosing(a, true);
    }
    // Needs no completeness check, as the loop has set both flags of each account.
    LedgerMessage(MSG_ALL_FILLED, ALL_FILLED_MS);
    PagesClose(top);
}

}  // namespace qem
