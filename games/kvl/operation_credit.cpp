// "В З Я Т И Е  (В О З В Р А Т)  К Р Е Д И Т А": the banks' offers, taking credit and repaying it.
#include <array>
#include <cstdio>

#include "help.h"
#include "kvl/game.h"
#include "kvl/model/credit_operations.h"
#include "kvl/model/investment_config.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/operation_entry.h"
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
constexpr int FIRST_BANK_ROW = 4;
constexpr int OFFER_COL = 10;                            // behind the name
constexpr std::array<int16_t, 2> ENTRY_COLS = {36, 54};  // take, repay
constexpr int16_t FIELD_WIDTH = 17;
constexpr const char* FIELD_FORMAT = "%17.0f";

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
    const int row = FIRST_BANK_ROW + b;
    char text[64];
    std::snprintf(text, sizeof text, "%-10s", ConfigName(s.model.config, NAME_BANKS + b));
    ui::WinPutsAt(WIN_CREDITS, 0, row, text);
    if (bank.dueTurn == NO_DUE_TURN) {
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

void CreditEntry(Session& s) {
    PortfolioState& p = s.model.portfolio;
    CreditVisit visit{};
    EntryGrid grid{.rows = BANKS, .columns = 2};
    for (;;) {
        ui::HelpSetTopic(grid.column == 0 ? topic::CREDIT_TAKE : topic::CREDIT_REPAY);
        const EntryField field{.window = WIN_CREDITS,
                               .col = ENTRY_COLS[static_cast<std::size_t>(grid.column)],
                               .row = static_cast<int16_t>(FIRST_BANK_ROW + grid.row),
                               .width = FIELD_WIDTH,
                               .valueShown = true};
        const Entry e = EntryRead(field);
        if (EntryTyped(e)) {
            const OperationOutcome o = grid.column == 0 ? CreditTake(p, visit, grid.row, e.value)
                                                        : CreditRepay(p, grid.row, e.value);
            OperationShowMessage(o, p);
            ShowAccounts(p);
        }
        ShowBank(s, grid.row);
        if (e.key == EntryKey::Leave) return;
        if (e.key == EntryKey::History) {
            OperationShowHistory(s, LEGEND_OPERATIONS);
        } else if (!EntryTyped(e)) {
            grid.Move(e.key);
        }
    }
}

void OperationCredit(Session& s) {
    OperationOpenTitled(WIN_SCREEN, TITLE);
    ui::WinOpen(WIN_ACCOUNTS);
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
