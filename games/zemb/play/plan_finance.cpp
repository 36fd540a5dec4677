// The finance form: credits taken and repaid, the deposit put and withdrawn.
#include "field_form.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "zemb/game.h"
#include "zemb/play/plan.h"

namespace zemb {
namespace {

constexpr int16_t WIN_PLAN_BACKDROP = 9;
constexpr int16_t WIN_CREDIT_KINDS = 47;
constexpr int16_t WIN_CREDIT = 48;
constexpr int16_t WIN_DEPOSIT = 43;
constexpr uint8_t OVERDUE_ATTR = 52;

// Stored in a field's kind to tell CheckFinance which rule applies; the field's item then gives
// the credit kind for TAKE and REPAY.
enum FinanceField : int16_t { TAKE, REPAY, DEPOSIT_PUT, DEPOSIT_WITHDRAW };

constexpr int CREDIT_ROW = 4;  // row of the first credit kind in window 48
// Each is the first cell after a vertical line of the frame drawn by DrawCredit, with 7 cells up
// to the next line.
constexpr int DEBT_COL = 17, TAKE_COL = 25, REPAY_COL = 33;
constexpr int DEPOSIT_COL = 16;

constexpr const char* KIND_ROWS[] = {"1.Краткосрочный  3 партии", "2.Среднесрочный  7 партий",
                                     "3.Долгосрочный  12 партий"};

// Gives 0 while anything is owed, which allows one credit at a time. Before the first turn the
// limit is worked out from the assets: fixed assets of 500, no deposit and a working capital of
// 100 give 600 * CREDIT_LIMIT_SHARE. After that the figure already in the state stands.
double MaxCredit(Session& s) {
    if (s.state.borrowed > 0) return 0;
    if (s.turnsPlayed == 0) {
        return (static_cast<double>(s.state.fixedAssets) - s.state.borrowed + s.state.deposit +
                s.config.initialWorkingCapital) *
               CREDIT_LIMIT_SHARE;
    }
    return s.state.maxCredit;
}

// Judges one entered number and may change it through the reference: amounts that are too large
// are mostly cut to the limit and accepted, and only an early repayment is refused.
ui::FieldOutcome CheckFinance(Session& s, const ui::NumberField& f, double& value) {
    const int k = f.item;
    switch (f.kind) {
        case TAKE:
            if (value > s.state.maxCredit) value = s.state.maxCredit;
            for (int other = 0; other < CREDIT_KINDS; ++other) {
                // A second credit kind is set to 0 and still accepted. An entry of 0 passes, so
                // the player can switch kinds by clearing the first amount and then filling in the
                // other.
                if (other != k && s.state.creditTake[other] > 0 && value > 0) {
                    value = 0;
                    GameMessage(MSG_ONE_CREDIT, 1000);
                    return ui::FieldOutcome::Accept();
                }
            }
            if (value > 0) {
                s.state.creditKind = static_cast<int16_t>(k);
                s.state.creditTakenTurn = s.turnsPlayed;
            }
            return ui::FieldOutcome::Accept();
        case REPAY:
            // A short credit may be repaid at any time. The other kinds wait for
            // earliestRepayTurn, which EditFinancePlan sets when the credit is taken; once a
            // repayment gets through, the wait is cleared.
            if (value > 0 && k != CREDIT_SHORT) {
                if (s.turnsPlayed < s.state.earliestRepayTurn) {
                    GameMessage(MSG_REPAY_REFUSED, 1500);
                    return ui::FieldOutcome::Refuse();
                }
                s.state.earliestRepayTurn = 0;
            }
            if (value > s.state.debt[k]) value = s.state.debt[k];
            return ui::FieldOutcome::Accept();
        case DEPOSIT_PUT:
            if (value > s.state.projectedBalance) {
                // An amount above the balance is cut to one less than the balance: with 100
                // available, 150 becomes 99. With a balance under 1 the result would be negative,
                // so it becomes 0 and the message is shown. An amount equal to the balance stands.
                value = static_cast<double>(s.state.projectedBalance) - 1;
                if (value < 0) {
                    value = 0;
                    GameMessage(MSG_COSTS_OVER_INFLOWS, 1000);
                }
            }
            return ui::FieldOutcome::Accept();
        case DEPOSIT_WITHDRAW:
            if (value > s.state.deposit) value = s.state.deposit;
            return ui::FieldOutcome::Accept();
    }
    return ui::FieldOutcome::Accept();
}

void DrawKinds(Session& s) {
    ui::WinOpen(WIN_CREDIT_KINDS);
    ui::WinPutsAt(WIN_CREDIT_KINDS, 2, 0, "┌─────────────────────────┬────────┐");
    ui::WinPutsAt(WIN_CREDIT_KINDS, 2, 1, "│     Виды кредита        │ % банка│");
    ui::WinPutsAt(WIN_CREDIT_KINDS, 2, 2, "├─────────────────────────┼────────┤");
    for (int k = 0; k < CREDIT_KINDS; ++k) {
        ui::WinPutsAt(WIN_CREDIT_KINDS, 2, 3 + k, "│");
        // Each caption is 25 characters long and exactly fills the cell between the lines at
        // columns 2 and 28.
        ui::WinPutsAt(WIN_CREDIT_KINDS, 3, 3 + k, KIND_ROWS[k]);
        ui::WinPutsAt(WIN_CREDIT_KINDS, 28, 3 + k, "│   ");
        ui::WinPrintAt(WIN_CREDIT_KINDS, 32, 3 + k, "%2.0f", s.config.creditRate[k]);
        ui::WinPutsAt(WIN_CREDIT_KINDS, 34, 3 + k, "   │");
    }
    ui::WinPutsAt(WIN_CREDIT_KINDS, 2, 6, "└─────────────────────────┴────────┘");
}

// Draws the frame, the debts and the limit; the cells for taking and repaying stay blank until
// FieldFormShowAll fills them.
void DrawCredit(Session& s) {
    ui::WinOpen(WIN_CREDIT);
    ui::WinPutsAt(WIN_CREDIT, 0, 0, "┌───────────────┬───────┬───────┬───────┐");
    ui::WinPutsAt(WIN_CREDIT, 0, 1, "│Максимальный   │  долг │ взять │ отдать│");
    ui::WinPutsAt(WIN_CREDIT, 0, 2, "│кредит:        │       │       │       │");
    ui::WinPutsAt(WIN_CREDIT, 0, 3, "├───────────────┼───────┼───────┼───────┤");
    for (int k = 0; k < CREDIT_KINDS; ++k) {
        ui::WinPutsAt(WIN_CREDIT, 0, CREDIT_ROW + k, "│               │       │       │       │");
        ui::WinPrintAt(WIN_CREDIT, DEBT_COL, CREDIT_ROW + k, "%7.1f", s.state.debt[k]);
    }
    ui::WinPutsAt(WIN_CREDIT, 0, CREDIT_ROW + 3, "└───────────────┴───────┴───────┴───────┘");
    // Printed after the loop, whose blank row for the second credit kind would otherwise wipe it
    // out.
    ui::WinPrintAt(WIN_CREDIT, 4, CREDIT_ROW + 1, "%7.1f", s.state.maxCredit);
}

void DrawDeposit(Session& s) {
    ui::WinOpen(WIN_DEPOSIT);
    ui::WinPutsAt(WIN_DEPOSIT, 1, 0, "ДЕПОЗИТ   (     %)");
    ui::WinPrintAt(WIN_DEPOSIT, 14, 0, "%2.0f", s.config.depositRate);
    ui::WinPutsAt(WIN_DEPOSIT, 1, 2, "Уровень ");
    ui::WinPrintAt(WIN_DEPOSIT, 9, 2, "%.1f", s.state.deposit);
    ui::WinPutsAt(WIN_DEPOSIT, 1, 4, "Сумма вклада");
    ui::WinPutsAt(WIN_DEPOSIT, 1, 6, "Сумма возврата");
}

// Builds eight fields, given three credit kinds: take and repay for each kind at indices 0 to 5,
// then the deposit put at 6 and withdrawn at 7. They point into the session's state, and the check
// refers to the session, so the form must not outlive it.
ui::FieldForm FinanceForm(Session& s) {
    ui::FieldForm form;
    form.check = [&s](const ui::NumberField& f, double& value) { return CheckFinance(s, f, value); };
    form.pastLast = ui::PastLast::Ends;
    // maxCredit must already be set for this visit. As MaxCredit gives 0 while something is owed,
    // the take and repay columns are not open together.
    const bool takes = s.state.maxCredit > 0;
    const bool repays = s.state.borrowed > 0;
    for (int k = 0; k < CREDIT_KINDS; ++k) {
        // The index the take field is about to get; its repay field gets i + 1. Up and down stay
        // within a column, two indices apart: for kind 1, take is 2 and leads to 0 and 4, repay is
        // 3 and leads to 1 and 5. An added or reordered field breaks these links.
        const int i = static_cast<int>(form.fields.size());
        ui::NumberField take;
        take.window = WIN_CREDIT;
        take.col = TAKE_COL;
        take.row = static_cast<int16_t>(CREDIT_ROW + k);
        take.real = &s.state.creditTake[k];
        take.enabled = takes;
        take.kind = TAKE;
        take.item = static_cast<int16_t>(k);
        take.up = k > 0 ? i - 2 : -1;
        take.down = k < CREDIT_KINDS - 1 ? i + 2 : -1;
        // A copy keeps the window, row and item, so only what differs is set; the same is done for
        // the withdrawal below.
        ui::NumberField repay = take;
        repay.col = REPAY_COL;
        repay.real = &s.state.creditRepay[k];
        repay.enabled = repays;
        repay.kind = REPAY;
        repay.up = k > 0 ? i - 1 : -1;
        repay.down = k < CREDIT_KINDS - 1 ? i + 3 : -1;
        form.fields.push_back(take);
        form.fields.push_back(repay);
    }
    const int i = static_cast<int>(form.fields.size());
    ui::NumberField put;
    put.window = WIN_DEPOSIT;
    put.col = DEPOSIT_COL;
    put.row = 4;
    put.format = "%7.0f";
    put.real = &s.state.depositPut;
    put.kind = DEPOSIT_PUT;
    put.down = i + 1;
    ui::NumberField withdraw = put;
    withdraw.row = 6;
    withdraw.real = &s.state.depositWithdraw;
    withdraw.enabled = s.state.deposit != 0;
    withdraw.kind = DEPOSIT_WITHDRAW;
    withdraw.up = i;
    withdraw.down = -1;
    form.fields.push_back(put);
    form.fields.push_back(withdraw);
    return form;
}

}  // namespace

// Works directly on the session's state: what the fields accept is already the plan when the form
// ends, with no separate step to save or drop it.
void EditFinancePlan(Session& s) {
    ui::WinOpen(WIN_PLAN_BACKDROP);
    KeyLegendShow(KeyLine::Screen);
    // Must come before DrawCredit, FinanceForm and the checks, which all read the limit from the
    // state.
    s.state.maxCredit = static_cast<float>(MaxCredit(s));
    DrawKinds(s);
    DrawCredit(s);
    if (s.state.overdueFlag == 1.0f) {
        ui::ScrPutText(58, 16, "КРЕДИТ НЕ ВОЗВРАЩЕН", OVERDUE_ATTR);
        ui::ScrPutText(58, 18, " СТАВКА УДВОЕНА !", OVERDUE_ATTR);
    }
    DrawDeposit(s);
    const ui::FieldForm form = FinanceForm(s);
    ui::FieldFormShowAll(form);
    ui::FieldFormRun(form);

    bool taken = false;
    // Looks at the amounts left after the form has ended, so a credit entered and then cleared
    // does not count.
    for (int k = 0; k < CREDIT_KINDS; ++k) taken = taken || s.state.creditTake[k] > 0;
    if (taken) s.state.overdueNotice = 1.0f;
    // The wait runs from the present turn. CheckFinance lets only one kind hold an amount, so at
    // most one of these two assignments takes effect; a short credit leaves the field alone.
    if (s.state.creditTake[CREDIT_MEDIUM] > 0)
        s.state.earliestRepayTurn = static_cast<int16_t>(s.turnsPlayed + REPAY_WAIT_MEDIUM);
    if (s.state.creditTake[CREDIT_LONG] > 0)
        s.state.earliestRepayTurn = static_cast<int16_t>(s.turnsPlayed + REPAY_WAIT_LONG);
    // Closed in the reverse of the order in which they were opened.
    ui::WinClose(WIN_DEPOSIT);
    ui::WinClose(WIN_CREDIT);
    ui::WinClose(WIN_CREDIT_KINDS);
    ui::WinClose(WIN_PLAN_BACKDROP);
}

}  // namespace zemb
