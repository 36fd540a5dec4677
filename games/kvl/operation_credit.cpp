// "В З Я Т И Е  (В О З В Р А Т)  К Р Е Д И Т А": the banks' offers, taking credit and repaying it.
#include <array>
#include <cstdio>

#include "kvl/game.h"
#include "kvl/model/credit_operations.h"
#include "kvl/model/investment_config.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/operation_form.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr int16_t WIN_SCREEN = 40;
constexpr int16_t WIN_ACCOUNTS = 41;
constexpr int16_t WIN_CREDITS = 42;
constexpr const char* TITLE = " В З Я Т И Е  (В О З В Р А Т)  К Р Е Д И Т А ";
constexpr const char* CREDITS_TITLE = " Условия кредита ";
constexpr std::array<const char*, 3> HEADINGS = {
    "  БАНК     МАКСИМ.  СРОК    ПРОЦЕНТ            СУММА       ОБСЛУЖИВАНИЕ",
    "           КРЕДИТ  КРЕДИТА                    КРЕДИТА        КРЕДИТА   ",
    "           (руб.)  (партии)                    (руб.)         (руб.)   ",
};
// The offer text is 26 characters wide as long as its numbers fit, so it ends just before the
// credit column at 36.
constexpr int OFFER_COL = 10;  // behind the name
constexpr const char* FIELD_FORMAT = "%17.0f";
// A row per bank; take (under СУММА КРЕДИТА) and repay (under ОБСЛУЖИВАНИЕ), each showing its sum.
constexpr std::array<int16_t, BANKS> ENTRY_ROWS = {4, 5, 6, 7, 8};
constexpr std::array<int16_t, 2> ENTRY_COLS = {36, 54};
constexpr std::array<const char*, 2> ENTRY_FORMATS = {FIELD_FORMAT, FIELD_FORMAT};
constexpr std::array<const char*, 2> ENTRY_TOPICS = {topic::CREDIT_TAKE, topic::CREDIT_REPAY};
// A field's item is the bank and its part the column: 0 takes credit, 1 repays it. CreditEntry
// relies on this order of the columns.
constexpr EntryPanel PANEL{.window = WIN_CREDITS,
                           .rows = ENTRY_ROWS,
                           .cols = ENTRY_COLS,
                           .formats = ENTRY_FORMATS,
                           .topics = ENTRY_TOPICS};

// The state is not const because the derived values are stored into it first. The currency and
// securities lines read those stored copies and would show old sums without that step, while the
// liquidity is computed on the spot.
void ShowAccounts(PortfolioState& p) {
    PortfolioStoreValues(p);
    const std::array<AccountLine, 6> lines = {{
        {"РАСЧЕТНЫЙ СЧЕТ       : ", p.currentAccount},
        {"ВАЛЮТНЫЙ СЧЕТ        : ", p.currencyValue, true},
        {"УРОВЕНЬ ДЕПОЗИТА     : ", p.deposit},
        {"ЦЕННЫЕ БУМАГИ        : ", p.securitiesValue, true},
        {"ЛИКВИДНОСТЬ          : ", PortfolioLiquidity(p)},
        {"ЗАДОЛЖЕННОСТЬ БАНКАМ : ", p.bankDebt},
    }};
    AccountsShow(WIN_ACCOUNTS, lines);
}

// The bank's row: name, offer (or dashes for a credit flagged overdue), credit and the sum repaid.
void ShowBank(const Session& s, int b) {
    const BankCredit& bank = s.model.portfolio.banks[b];
    // The printed sums use the same rows and columns as the entry fields, so a redraw lands
    // exactly on them.
    const int row = ENTRY_ROWS[static_cast<std::size_t>(b)];
    char text[64];
    std::snprintf(text, sizeof text, "%-10s", ConfigName(s.model.config, NAME_BANKS + b));
    ui::WinPutsAt(WIN_CREDITS, 0, row, text);
    // -10 is exact in float, so an equality test is reliable for a field that was set from the
    // constant.
    if (bank.dueTurn == NO_DUE_TURN) {
        // The dashes fill the same 15 characters as amount and term do below, which leaves the
        // rate in its column.
        std::snprintf(text, sizeof text, "      -      - %10.0f ", static_cast<double>(bank.rate));
    } else {
        std::snprintf(text, sizeof text, "%10.0f %3.0f %10.0f ", static_cast<double>(bank.maxCredit),
                      static_cast<double>(bank.term), static_cast<double>(bank.rate));
    }
    ui::WinPutsAt(WIN_CREDITS, OFFER_COL, row, text);
    ui::WinPrintAt(WIN_CREDITS, ENTRY_COLS[0], row, FIELD_FORMAT, bank.credit);
    ui::WinPrintAt(WIN_CREDITS, ENTRY_COLS[1], row, FIELD_FORMAT, bank.repaid);
}

void ShowCredits(const Session& s) {
    for (int i = 0; i < static_cast<int>(HEADINGS.size()); ++i) ui::WinPutsAt(WIN_CREDITS, 0, i, HEADINGS[i]);
    for (int b = 0; b < BANKS; ++b) ShowBank(s, b);
}

}  // namespace

// Runs the entry form until the player leaves it. The callbacks hold references to the local visit
// and to the portfolio, which is valid because the form runs to its end inside this function. The
// visit starts empty on each call and is shared by all five banks, so what CreditTake keeps in it
// lasts for one stay in the form.
void CreditEntry(Session& s) {
    PortfolioState& p = s.model.portfolio;
    CreditVisit visit{};
    ui::FieldForm form = OperationForm(s, PANEL, LEGEND_OPERATIONS);
    for (ui::NumberField& f : form.fields) {
        BankCredit& bank = p.banks[static_cast<std::size_t>(f.item)];
        // Each field points straight at the bank's own member, so it follows the state without a
        // copy. The banks sit in a fixed array inside the session, so the pointers stay valid
        // while the form runs.
        f.real = f.part == 0 ? &bank.credit : &bank.repaid;
    }
    form.entry = ui::FieldEntry::ValueShown;
    // The field shows the sum the operation left.
    form.check = [&p, &visit](const ui::NumberField& f, double& v) {
        // Only taking credit is given the visit; a repayment depends on the portfolio, the bank
        // and the amount.
        const OperationOutcome o = f.part == 0 ? CreditTake(p, visit, f.item, v) : CreditRepay(p, f.item, v);
        OperationShowMessage(o, p);
        // Replaces what was typed, after a refusal too: if 5000 is refused while the bank's credit
        // stands at 1200, v becomes 1200 again.
        v = *f.real;
        // The cursor stays on the same field whether the operation was done or refused.
        return ui::FieldOutcome::MoveTo(OperationField(PANEL, f.item, f.part));
    };
    // An operation moves money between the account and a credit, so the account lines and all bank
    // rows are drawn again; the headings stay as they are.
    form.refresh = [&s] {
        ShowAccounts(s.model.portfolio);
        for (int b = 0; b < BANKS; ++b) ShowBank(s, b);
    };
    ui::FieldFormRun(form);
}

// Draws the whole screen once before the form starts, since the form's refresh leaves out the
// headings. The windows are closed in the reverse order of opening, the full screen last.
void OperationCredit(Session& s) {
    OperationOpenTitled(WIN_SCREEN, TITLE);
    ui::WinOpen(WIN_ACCOUNTS);
    // The title is assigned to the window's entry before the window is opened.
    ui::WindowAt(WIN_CREDITS).title = CREDITS_TITLE;
    ui::WinOpen(WIN_CREDITS);
    ShowAccounts(s.model.portfolio);
    ShowCredits(s);
    KeyLegendShow(LEGEND_OPERATIONS);
    CreditEntry(s);
    ui::WinClose(WIN_CREDITS);
    ui::WinClose(WIN_ACCOUNTS);
    ui::WinClose(WIN_SCREEN);
}

}  // namespace kvl
