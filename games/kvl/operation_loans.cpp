// "С С У Д А": the player's loan conditions, the clients' applications and granting them.
#include <array>
#include <cstdio>

#include "help.h"
#include "kvl/game.h"
#include "kvl/model/loan_operations.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/operation_form.h"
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

// Each caption is 30 cells long, and 16 + 30 = 46 is the field column in CONDITION_COLS. A caption
// of another length breaks this alignment.
constexpr int CONDITION_CAPTION_COL = 16;  // the captions end where the fields begin
constexpr int CONDITIONS = 4;
constexpr std::array<const char*, CONDITIONS> CONDITION_CAPTIONS = {
    "МИНИМАЛЬНАЯ ВЕЛИЧИНА ССУДЫ  : ",
    "МАКСИМАЛЬНАЯ ВЕЛИЧИНА ССУДЫ : ",
    "ПРОЦЕНТ                     : ",
    "СРОК (от 1 до 5)            : ",
};
// One format per row, in the order of the captions. The first three take a double and the last an
// int, so the casts in ShowConditions and the kind of field bound in OperationLoans have to match.
constexpr std::array<const char*, CONDITIONS> CONDITION_FORMATS = {"%-8.0f руб.", "%-8.0f руб.", "%-8.0f %%",
                                                                   "%-8d партии"};
constexpr std::array<int16_t, CONDITIONS> CONDITION_ROWS = {0, 1, 2, 3};
constexpr std::array<int16_t, 1> CONDITION_COLS = {46};
// The panel has one format per column, but the rows here differ in unit and type. This entry just
// satisfies the panel; OperationLoans replaces it row by row before the form runs.
constexpr std::array<const char*, 1> CONDITION_COLUMN_FORMATS = {CONDITION_FORMATS[0]};  // each row its own
constexpr std::array<const char*, 1> CONDITION_TOPICS = {topic::LOAN_CONDITIONS};
constexpr EntryPanel CONDITIONS_PANEL{.window = WIN_CONDITIONS,
                                      .rows = CONDITION_ROWS,
                                      .cols = CONDITION_COLS,
                                      .formats = CONDITION_COLUMN_FORMATS,
                                      .topics = CONDITION_TOPICS,
                                      .digits = 12};

constexpr int APPLICATION_COL = 2;
// Lines up with the dash of an indebted client's line: that text starts at column 2 and has seven
// blanks before the dash, 2 + 7 = 9.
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

// The captions and, behind them, the values as the fields show them.
void ShowConditions(const PortfolioState& p) {
    const LoanConditions& l = p.loanConditions;
    std::array<char[32], CONDITIONS> values{};
    // Left-aligned in eight cells, so the unit keeps its place for amounts of up to eight digits.
    std::snprintf(values[0], sizeof values[0], CONDITION_FORMATS[0], static_cast<double>(l.minAmount));
    std::snprintf(values[1], sizeof values[1], CONDITION_FORMATS[1], static_cast<double>(l.maxAmount));
    std::snprintf(values[2], sizeof values[2], CONDITION_FORMATS[2], static_cast<double>(l.rate));
    std::snprintf(values[3], sizeof values[3], CONDITION_FORMATS[3], static_cast<int>(l.term));
    for (int row = 0; row < CONDITIONS; ++row) {
        ui::WinPutsAt(WIN_CONDITIONS, CONDITION_CAPTION_COL, row, CONDITION_CAPTIONS[row]);
        // Clears from the field's column on before writing, so that digits typed earlier or a
        // longer old value leave no remains. The caption to the left is not touched.
        ui::WinGotoXY(WIN_CONDITIONS, CONDITION_COLS[0], static_cast<int16_t>(row));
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
        // The lines differ in length, so a shorter one would leave the end of the former text
        // standing.
        ClearRow(WIN_APPLICATIONS, c);
        char line[80];
        const double amount = p.clients[c].application;
        // Each state fills the line buffer, which has no initial content; a state added to the
        // enumeration needs its own case here.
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
        // Set again on each pass, so the topic is in place for the menu after the history or a
        // message has been shown.
        ui::HelpSetTopic(topic::LOAN_APPLICATIONS);
        const ui::MenuResult r = ui::VMenuRun(MENU_CLIENTS);
        if (r.IsEscape()) break;
        if (r.IsKey(ui::KEY_F4)) {
            OperationShowHistory(s, LEGEND_OPERATIONS);
        } else if (r.IsItemBelow(CLIENTS)) {
            // The item chosen is used as client index and as window row alike, so the menu's items
            // must follow the order of the clients.
            const OperationOutcome o = LoanGrant(p, r.item);
            if (o == OperationOutcome::Done) {
                // Just the granted row is changed: the amount gives way to a dash. The wording for
                // a debt appears when ShowApplications next draws the list. The accounts are
                // repainted because a grant changes the portfolio.
                ClearRow(WIN_APPLICATIONS, r.item);
                ui::WinPutsAt(WIN_APPLICATIONS, GRANTED_MARK_COL, r.item, "-");
                ShowAccounts(p);
            } else {
                OperationShowMessage(o, p);
            }
            ui::VMenuClose(MENU_CLIENTS);  // drawn afresh, no item left highlighted
        }
    }
    // Leaving by Esc skips the close inside the loop, so the menu is closed here before its
    // window.
    ui::VMenuClose(MENU_CLIENTS);
    ui::WinClose(WIN_APPLICATIONS);
}

// F2 on the conditions: they are checked, then the applications made and listed.
void ConditionsEnd(Session& s) {
    PortfolioState& p = s.model.portfolio;
    // Applications are drawn up only for conditions that pass the check, and one variable carries
    // whichever refusal comes first to the message below. Each F2 that gets this far calls
    // LoanApplications again with the session's random source.
    OperationOutcome o = LoanConditionsCheck(p);
    if (o == OperationOutcome::Done) o = LoanApplications(p, s.Random());
    if (o != OperationOutcome::Done) {
        OperationShowMessage(o, p);
        return;
    }
    RunApplications(s);
    // The client list leaves its own key line behind, so the one for the conditions is put back.
    // The refusal path returns earlier, with that line unchanged.
    KeyLegendShow(LEGEND_LOAN_CONDITIONS);
}

}  // namespace

void OperationLoans(Session& s) {
    PortfolioState& p = s.model.portfolio;
    OperationOpenTitled(WIN_SCREEN, TITLE);
    ui::WinOpen(WIN_ACCOUNTS);
    // Set before the window is opened, so that it is in place when the frame is drawn.
    ui::WindowAt(WIN_CONDITIONS).title = CONDITIONS_TITLE;
    ui::WinOpen(WIN_CONDITIONS);
    KeyLegendShow(LEGEND_LOAN_CONDITIONS);
    ui::FieldForm form = OperationForm(s, CONDITIONS_PANEL, LEGEND_LOAN_CONDITIONS);
    LoanConditions& l = p.loanConditions;
    // Binding the fields to the stored conditions also exempts them from the blanking in
    // OperationForm's enter callback. The term is an integer and uses whole, the others use real.
    // The pointers lead into the session, which outlives the form.
    form.fields[0].real = &l.minAmount;
    form.fields[1].real = &l.maxAmount;
    form.fields[2].real = &l.rate;
    form.fields[3].whole = &l.term;
    for (int row = 0; row < CONDITIONS; ++row)
        form.fields[static_cast<std::size_t>(row)].format = CONDITION_FORMATS[row];
    form.loneZeroTyped = false;  // a lone 0 is passed over
    // Each condition is stored as the model takes it; a refused one is typed again.
    form.check = [&p](const ui::NumberField& f, double& v) {
        // The row number is cast to the condition, so the panel's rows must stand in the order of
        // the LoanCondition enumerators.
        const OperationOutcome o = LoanSetCondition(p, static_cast<LoanCondition>(f.item), v);
        if (o != OperationOutcome::Done) {
            OperationShowMessage(o, p);
            return ui::FieldOutcome::Refuse();
        }
        // Hands the form the value now stored rather than the one typed, so the two agree even if
        // the model adjusted it.
        v = f.whole != nullptr ? static_cast<double>(*f.whole) : static_cast<double>(*f.real);
        return ui::FieldOutcome::Accept();
    };
    form.refresh = [&p] { ShowConditions(p); };
    // The handler from OperationForm is copied into the new one before it is replaced. F2 is dealt
    // with here and the remaining keys, F4 among them, go on to the old handler.
    form.onKey = [&s, keys = form.onKey](const ui::NumberField& f, int16_t key) {
        if (key != ui::KEY_F2) return keys(f, key);
        ConditionsEnd(s);
        return ui::FormStep{};
    };
    ShowAccounts(p);
    ShowConditions(p);
    ui::FieldFormRun(form);
    ui::WinClose(WIN_CONDITIONS);
    ui::WinClose(WIN_ACCOUNTS);
    ui::WinClose(WIN_SCREEN);
}

}  // namespace kvl
