// "С С У Д А": the player's loan conditions, the clients' applications and granting them.
#include <array>
#include <cstdio>

#include "help.h"
#include "kvl/game.h"
#include "kvl/model/loan_operations.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/operation_entry.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "menu.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr int16_t WIN_SCREEN = 20;
constexpr int16_t WIN_ACCOUNTS = 21;
constexpr int16_t WIN_CONDITIONS = 22;
constexpr int16_t WIN_APPLICATIONS = 23;
constexpr int16_t MENU_CLIENTS = 3;
constexpr const char* TITLE = " С С У Д А ";
constexpr const char* CONDITIONS_TITLE = " Условия выдачи ссуды ";

constexpr int CONDITION_CAPTION_COL = 16;  // the captions end where the fields begin
constexpr int16_t CONDITION_FIELD_COL = 46;
constexpr int16_t CONDITION_FIELD_WIDTH = 18;
constexpr int16_t CONDITION_DIGITS = 12;
constexpr int CONDITIONS = 4;
constexpr std::array<const char*, CONDITIONS> CONDITION_CAPTIONS = {
    "МИНИМАЛЬНАЯ ВЕЛИЧИНА ССУДЫ  : ",
    "МАКСИМАЛЬНАЯ ВЕЛИЧИНА ССУДЫ : ",
    "ПРОЦЕНТ                     : ",
    "СРОК (от 1 до 5)            : ",
};

constexpr int APPLICATION_COL = 2;
constexpr int GRANTED_MARK_COL = 9;

void ShowAccounts(PortfolioState& p) {
    PortfolioStoreValues(p);
    const std::array<AccountLine, 6> lines = {{
        {"РАСЧЕТНЫЙ СЧЕТ          : ", p.currentAccount},
        {"ВАЛЮТНЫЙ СЧЕТ           : ", p.currencyValue, true},
        {"УРОВЕНЬ ДЕПОЗИТА        : ", p.deposit},
        {"ЦЕННЫЕ БУМАГИ           : ", p.securitiesValue, true},
        {"ЛИКВИДНОСТЬ             : ", PortfolioLiquidity(p)},
        {"ЗАДОЛЖЕННОСТЬ ПО ССУДАМ : ", p.clientLoans},
    }};
    AccountsShow(WIN_ACCOUNTS, lines);
}

void ShowConditions(const PortfolioState& p) {
    const LoanConditions& l = p.loanConditions;
    std::array<char[32], CONDITIONS> values{};
    std::snprintf(values[0], sizeof values[0], "%-8.0f руб.", static_cast<double>(l.minAmount));
    std::snprintf(values[1], sizeof values[1], "%-8.0f руб.", static_cast<double>(l.maxAmount));
    std::snprintf(values[2], sizeof values[2], "%-8.0f %%", static_cast<double>(l.rate));
    std::snprintf(values[3], sizeof values[3], "%-8d партии", static_cast<int>(l.term));
    for (int row = 0; row < CONDITIONS; ++row) {
        ui::WinPutsAt(WIN_CONDITIONS, CONDITION_CAPTION_COL, row, CONDITION_CAPTIONS[row]);
        ui::WinGotoXY(WIN_CONDITIONS, CONDITION_FIELD_COL, static_cast<int16_t>(row));
        ui::WinClearEol(WIN_CONDITIONS);
        ui::WinPuts(WIN_CONDITIONS, values[row]);
    }
}

void ClearRow(int16_t window, int row) {
    ui::WinGotoXY(window, 0, static_cast<int16_t>(row));
    ui::WinClearEol(window);
}

void ShowApplications(const PortfolioState& p) {
    for (int c = 0; c < CLIENTS; ++c) {
        ClearRow(WIN_APPLICATIONS, c);
        char line[80];
        const double amount = p.clients[c].application;
        switch (LoanApplicationState(p, c)) {
            case ApplicationState::Debt:
                std::snprintf(line, sizeof line, "       -         Ссуда не погашена");
                break;
            case ApplicationState::Outside:
                std::snprintf(line, sizeof line, " %10.0f руб. Не соответствует условиям ссуды", amount);
                break;
            case ApplicationState::Offered:
                std::snprintf(line, sizeof line, " %10.0f руб.", amount);
                break;
        }
        ui::WinPutsAt(WIN_APPLICATIONS, APPLICATION_COL, c, line);
    }
}

// The client list after F2: a client chosen is granted its application; Esc back to the conditions.
void RunApplications(Session& s) {
    PortfolioState& p = s.model.portfolio;
    ui::WinOpen(WIN_APPLICATIONS);
    ShowApplications(p);
    ShowAccounts(p);
    KeyLegendShow(LEGEND_OPERATIONS);
    for (;;) {
        ui::HelpSetTopic(topic::LOAN_APPLICATIONS);
        const MenuAnswer a = OperationMenuRun(MENU_CLIENTS);
        if (a.kind == MenuAnswer::Kind::Leave) break;
        if (a.kind == MenuAnswer::Kind::History) {
            OperationShowHistory(s, LEGEND_OPERATIONS);
        } else if (a.kind == MenuAnswer::Kind::Item) {
            const OperationOutcome o = LoanGrant(p, a.item);
            if (o == OperationOutcome::Done) {
                ClearRow(WIN_APPLICATIONS, a.item);
                ui::WinPutsAt(WIN_APPLICATIONS, GRANTED_MARK_COL, a.item, "-");
                ShowAccounts(p);
            } else {
                OperationShowMessage(o, p);
            }
            ui::VMenuClose(MENU_CLIENTS);  // drawn afresh, no item left highlighted
        }
    }
    ui::VMenuClose(MENU_CLIENTS);
    ui::WinClose(WIN_APPLICATIONS);
}

// F2 on the conditions: they are checked, then the applications made and listed.
void ConditionsEnd(Session& s) {
    PortfolioState& p = s.model.portfolio;
    OperationOutcome o = LoanConditionsCheck(p);
    if (o == OperationOutcome::Done) o = LoanApplications(p, s.Random());
    if (o != OperationOutcome::Done) {
        OperationShowMessage(o, p);
        return;
    }
    RunApplications(s);
    KeyLegendShow(LEGEND_LOAN_CONDITIONS);
}

}  // namespace

void OperationLoans(Session& s) {
    PortfolioState& p = s.model.portfolio;
    OperationOpenTitled(WIN_SCREEN, TITLE);
    ui::WinOpen(WIN_ACCOUNTS);
    ui::WindowAt(WIN_CONDITIONS).title = CONDITIONS_TITLE;
    ui::WinOpen(WIN_CONDITIONS);
    ShowAccounts(p);
    ShowConditions(p);
    KeyLegendShow(LEGEND_LOAN_CONDITIONS);
    EntryGrid grid{.rows = CONDITIONS, .columns = 1};
    for (;;) {
        ui::HelpSetTopic(topic::LOAN_CONDITIONS);
        const EntryField field{.window = WIN_CONDITIONS,
                               .col = CONDITION_FIELD_COL,
                               .row = static_cast<int16_t>(grid.row),
                               .width = CONDITION_FIELD_WIDTH,
                               .digits = CONDITION_DIGITS};
        const Entry e = EntryRead(field);
        ShowConditions(p);
        if (e.key == EntryKey::Leave) break;
        switch (e.key) {
            case EntryKey::Number: {
                const OperationOutcome o = LoanSetCondition(p, static_cast<LoanCondition>(grid.row), e.value);
                if (o == OperationOutcome::Done) {
                    ShowConditions(p);
                    grid.Move(EntryKey::Next);
                } else {
                    OperationShowMessage(o, p);
                }
                break;
            }
            case EntryKey::Compute:
                ConditionsEnd(s);
                break;
            case EntryKey::History:
                OperationShowHistory(s, LEGEND_LOAN_CONDITIONS);
                break;
            case EntryKey::Next:
            case EntryKey::Previous:
                grid.Move(e.key);
                break;
            default:  // a lone 0, Left, Right and the keys of no use here
                break;
        }
    }
    ui::WinClose(WIN_CONDITIONS);
    ui::WinClose(WIN_ACCOUNTS);
    ui::WinClose(WIN_SCREEN);
}

}  // namespace kvl
