// The turnover sheet of the quarter: every account's opening balances, turnovers and closing
// balances, five accounts a page, with the totals; F2 accepts the sheet when the totals balance.
#include <array>
#include <cstdio>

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

constexpr const char* TITLE = " ОБОРОТНАЯ ВЕДОМОСТЬ ";
constexpr uint8_t FRAME_ATTR = 31, TEXT_ATTR = 30;
constexpr uint8_t TOTAL_ATTR = 0x1C;  // light red on blue
constexpr const char* MSG_WRONG = "        Неверно заполнены счета";

constexpr int ACCOUNTS_A_PAGE = 5;
// These rows follow from FRAME: with its top at row 1, the ten account lines fill rows 6 to 15,
// the rule is row 16 and the totals line is row 17. A change to FRAME has to be carried over here.
constexpr int FRAME_ROW = 1, FIRST_ROW = 6, TOTAL_ROW = 17;
constexpr int NUMBER_COL = 1, NAME_COL = 5;
// Each column starts nine cells after the one before, eight for the number and one for the frame's
// bar.
constexpr std::array<int, 6> VALUE_COL = {24, 33, 42, 51, 60, 69};

constexpr std::array<const char*, 18> FRAME = {
    "┌──┬───────────────────┬─────────────────┬─────────────────┬─────────────────┐",
    "│NN│       СЧЕТ        │НА НАЧАЛО КВАРТ. │     ОБОРОТ      │НА КОНЕЦ КВАРТАЛА│",
    "│  │                   ├────────┬────────┼────────┬────────┼────────┬────────┤",
    "│  │                   │ дебет  │ кредит │ дебет  │ кредит │ дебет  │ кредит │",
    "├──┼───────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "│  │                   │        │        │        │        │        │        │",
    "├──┴───────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤",
    "│    ИТОГО             │        │        │        │        │        │        │",
    "└──────────────────────┴────────┴────────┴────────┴────────┴────────┴────────┘",
};

// The six values go by position into VALUE_COL, so callers pass them as opening, turnover and
// closing, debit before credit in each pair.
void ShowValues(int row, const std::array<double, 6>& values, uint8_t attr) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "%7.0f", values[i]);
        ui::WinPutsAttrAt(WIN_WORK, VALUE_COL[i], row, text, attr);
    }
}

// Redraws the whole frame each time, which also wipes the previous page's names and numbers.
void ShowSheet(const Session& s, int first) {
    for (std::size_t i = 0; i < FRAME.size(); ++i)
        ui::WinPutsAt(WIN_WORK, 0, FRAME_ROW + static_cast<int>(i), FRAME[i]);
    // The second condition ends a last page that has fewer than five accounts.
    for (int k = 0; k < ACCOUNTS_A_PAGE && first + k < ACCOUNT_COUNT; ++k) {
        const int c = first + k;
        // An account takes two lines for its two-part name, with the numbers on the upper one: the
        // third on a page (k = 2) starts at row 10.
        const int row = FIRST_ROW + 2 * k;
        const LedgerAccount& a = s.model.ledger[static_cast<std::size_t>(c)];
        ui::WinPrintAt(WIN_WORK, NUMBER_COL, row, "%2.0f", c + 1);
        for (int line = 0; line < 2; ++line)
            ui::WinPutsAt(WIN_WORK, NAME_COL, row + line,
                          ACCOUNT_NAME[static_cast<std::size_t>(c)][static_cast<std::size_t>(line)]);
        ShowValues(row,
                   {a.openingDebit, a.openingCredit, a.turnoverDebit, a.turnoverCredit, a.closingDebit,
                    a.closingCredit},
                   TEXT_ATTR);
    }
    // Sums the whole ledger and not just the page, so the totals line reads the same on each page.
    const TurnoverTotals t = LedgerTotals(s.model.ledger);
    ShowValues(
        TOTAL_ROW,
        {t.openingDebit, t.openingCredit, t.turnoverDebit, t.turnoverCredit, t.closingDebit, t.closingCredit},
        TOTAL_ATTR);
}

// The accepted sheet: the balances carried, the quarter counted and stored, the quarter's amounts
// cleared.
void Accept(Session& s) {
    AccountingModelState& model = s.model;
    LedgerCarryBalances(model.ledger);
    ++model.month.quarterInBlock;
    // Has to precede LedgerResetTurnovers, so that the history is handed the ledger while the
    // quarter's turnovers are still in it.
    HistoryAddQuarter(model.history, model.ledger);
    LedgerResetTurnovers(model.ledger, model.operations);
}

}  // namespace

// Returns 1 when the player leaves with Esc, and 0 both for an accepted sheet and for a confirmed
// restart, so 0 alone does not tell those two apart.
int16_t LedgerShowTurnoverSheet(Session& s) {
    ui::ScreenRow top{};
    ui::RowSave(0, top);
    KeyLegendShow(KeyLine::TurnoverSheet);
    // WIN_WORK is shared with the T-account pages, which define it without a title, so it is
    // defined anew before opening.
    ui::WinDefine(WIN_WORK, TITLE, 0, 0, 1, 79, 23, 1, FRAME_ATTR, TEXT_ATTR);
    ui::WinOpen(WIN_WORK);
    ui::HelpSetTopic(topic::TURNOVER_SHEET);
    int first = 0;
    int16_t result = 0;
    for (bool open = true; open;) {
        ShowSheet(s, first);
        ui::HelpSetTopic(topic::TURNOVER_KEYS);
        switch (ui::GetKey()) {
            case ui::KEY_PGUP:
                // first moves in whole pages and stays a multiple of five, so it cannot drop below
                // 0.
                if (first > 0) first -= ACCOUNTS_A_PAGE;
                break;
            case ui::KEY_PGDN:
                // Moves on only if the next page has an account: with 15 accounts, first goes 0,
                // 5, 10 and stops, as 10 + 5 is not below 15.
                if (first + ACCOUNTS_A_PAGE < ACCOUNT_COUNT) first += ACCOUNTS_A_PAGE;
                break;
            case ui::KEY_F4:
                HistoryShowTable(s);
                KeyLegendShow(KeyLine::TurnoverSheet);
                break;
            case ui::KEY_F9:
                // A restart that is turned down leaves the sheet open on the same page.
                if (BlockRestart(s)) open = false;
                break;
            case ui::KEY_ESC:
                // Leaves without Accept, so the balances are not carried and the quarter is not
                // counted.
                result = 1;
                open = false;
                break;
            case ui::KEY_F2:
                // Totals that do not balance bring the message and keep the sheet open, with the
                // model untouched.
                if (LedgerTotalsBalance(LedgerTotals(s.model.ledger))) {
                    Accept(s);
                    open = false;
                } else {
                    LedgerMessage(MSG_WRONG);
                }
                break;
            default:
                break;
        }
    }
    // Each way out clears open rather than returning, so the window is closed and row 0 restored
    // for all of them.
    ui::WinClose(WIN_WORK);
    ui::RowRestore(0, top);
    return result;
}

}  // namespace qem
