#include "kvl/model/loan_operations.h"

#include <algorithm>
#include <cmath>

namespace kvl {
namespace {

constexpr double APPLICATION_SCALE = 1.57;
constexpr int RAW_SPREAD = 901;
constexpr int RAW_BASE = 100;
constexpr double CUT_END = 1e8;
constexpr int TERM_LOW = 1;
constexpr int TERM_HIGH = 5;

}  // namespace

OperationOutcome LoanSetCondition(PortfolioState& s, LoanCondition c, double v) {
    LoanConditions& l = s.loanConditions;
    switch (c) {
        case LoanCondition::Minimum:
            if (v > s.currentAccount) return OperationOutcome::NoSuchSum;
            l.minAmount = static_cast<float>(v);
            break;
        case LoanCondition::Maximum:
            if (v < l.minAmount) return OperationOutcome::MaximumBelowMinimum;
            if (v > s.currentAccount + 0.5) return OperationOutcome::NoSuchSum;
            l.maxAmount = static_cast<float>(v);
            break;
        case LoanCondition::Rate:
            l.rate = static_cast<float>(v);
            break;
        case LoanCondition::Term:
            if (v > TERM_HIGH || v < TERM_LOW) return OperationOutcome::TermOutOfRange;
            l.term = static_cast<int16_t>(v);
            break;
    }
    return OperationOutcome::Done;
}

OperationOutcome LoanConditionsCheck(const PortfolioState& s) {
    if (s.loanConditions.minAmount > s.currentAccount) return OperationOutcome::MinimumAboveCash;
    if (s.loanConditions.maxAmount > s.currentAccount) return OperationOutcome::MaximumAboveCash;
    return OperationOutcome::Done;
}

double LoanBestBankRate(const PortfolioState& s) {
    double best = s.banks[0].rate;
    for (const BankCredit& b : s.banks) best = std::max(best, static_cast<double>(b.rate));
    return best;
}

double LoanLeadingDigit(double v) {
    for (double unit = 10; unit * 10 <= CUT_END; unit *= 10) {
        if (v >= unit && v < unit * 10) return std::floor(v / unit) * unit;
    }
    return v;
}

double LoanRateFactor(double p) {
    if (p <= 5) return 2;
    if (p <= 10) return 1.4;
    if (p <= 20) return 0.8;
    if (p < 30) return 0.5;
    return 0.3;
}

OperationOutcome LoanApplications(PortfolioState& s, pc::RandomSource& random) {
    const LoanConditions& l = s.loanConditions;
    if (LoanBestBankRate(s) <= l.rate) return OperationOutcome::NoApplications;
    random.SeedFromClock();
    std::array<int, CLIENTS> raw{};
    double total = 0;
    for (int c = 0; c < CLIENTS; ++c) {
        s.clients[c].application = 0;
        if (s.clients[c].debt != 0) continue;
        raw[c] = pc::RandomScaled(random, RAW_SPREAD) + RAW_BASE;
        total += raw[c];
    }
    if (total == 0) return OperationOutcome::Done;
    const double factor = LoanRateFactor(l.rate) * (1 + l.term / 10.0);
    for (int c = 0; c < CLIENTS; ++c) {
        if (raw[c] == 0) continue;
        const double asked = LoanLeadingDigit(l.maxAmount * APPLICATION_SCALE * raw[c] / total);
        s.clients[c].application = static_cast<float>(asked * factor);
    }
    return OperationOutcome::Done;
}

ApplicationState LoanApplicationState(const PortfolioState& s, int client) {
    const ClientLoan& c = s.clients[client];
    if (c.debt != 0) return ApplicationState::Debt;
    if (c.application < s.loanConditions.minAmount || c.application > s.loanConditions.maxAmount)
        return ApplicationState::Outside;
    return ApplicationState::Offered;
}

OperationOutcome LoanGrant(PortfolioState& s, int client) {
    if (LoanApplicationState(s, client) != ApplicationState::Offered) return OperationOutcome::Ignored;
    ClientLoan& c = s.clients[client];
    if (c.application > s.currentAccount) return OperationOutcome::ApplicationAboveAccount;
    s.currentAccount = static_cast<float>(static_cast<double>(s.currentAccount) - c.application);
    c.debt = c.application;
    c.rate = s.loanConditions.rate;
    c.dueTurn = static_cast<int16_t>(s.loanConditions.term + s.turn + 1);
    return OperationOutcome::Done;
}

}  // namespace kvl
