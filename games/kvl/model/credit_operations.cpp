/*
 * Moves money between the current account and a bank's credit. Both operations change bankDebt by
 * the same sum as the credit, and they test before changing anything, so a refusal leaves the
 * state as it was.
 */
#include "kvl/model/credit_operations.h"

namespace kvl {

OperationOutcome CreditTake(PortfolioState& s, CreditVisit& visit, int b, double v) {
    BankCredit& bank = s.banks[b];
    if (visit[b] == 0 && bank.credit > 0) return OperationOutcome::Ignored;
    // With a maximum of 1000 and 600 taken this visit, 400 more passes and 401 is refused.
    if (v + visit[b] > bank.maxCredit) return OperationOutcome::CreditAboveMaximum;
    visit[b] = static_cast<float>(visit[b] + v);
    bank.credit = static_cast<float>(bank.credit + v);
    s.currentAccount = static_cast<float>(s.currentAccount + v);
    s.bankDebt = static_cast<float>(s.bankDebt + v);
    return OperationOutcome::Done;
}

OperationOutcome CreditRepay(PortfolioState& s, int b, double v) {
    BankCredit& bank = s.banks[b];
    if (v > s.currentAccount) return OperationOutcome::RepayShortOfFunds;
    // With a due turn of 6, turn 4 is refused and turn 5 accepted.
    if (s.turn < bank.dueTurn - 1 && bank.credit != 0) return OperationOutcome::RepayNotYet;
    const double paid = v > bank.credit ? static_cast<double>(bank.credit) : v;
    s.currentAccount = static_cast<float>(s.currentAccount - paid);
    s.bankDebt = static_cast<float>(s.bankDebt - paid);
    bank.repaid = static_cast<float>(bank.repaid + paid);
    bank.credit = v > bank.credit ? 0.0f : static_cast<float>(bank.credit - paid);
    return OperationOutcome::Done;
}

}  // namespace kvl
