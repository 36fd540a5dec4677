// Loans to the six clients: the player's conditions, the clients' applications and granting them.
#pragma once
#include <cstdint>

#include "kvl/model/operation_outcome.h"
#include "kvl/model/portfolio_state.h"
#include "random.h"

namespace kvl {

enum class LoanCondition : uint8_t { Minimum, Maximum, Rate, Term };

// Stores a typed condition: the minimum at most the current account; the maximum at least the
// minimum and at most the current account + 0.5; any rate; a term from 1 to 5 (its whole part).
OperationOutcome LoanSetCondition(PortfolioState& s, LoanCondition c, double v);
// F2 on the conditions: neither the minimum nor the maximum above the current account.
OperationOutcome LoanConditionsCheck(const PortfolioState& s);

// The clients' applications on the conditions. None (NoApplications, nothing drawn) unless some
// bank's credit rate is above the player's loan rate. Else random is seeded from the clock and each
// client without debt draws a raw application r(901) + 100; each becomes maximum x 1.57 x raw / the
// raw sum, cut to its leading digit, scaled by the rate's factor and by (1 + term / 10). A client
// with debt applies for 0.
OperationOutcome LoanApplications(PortfolioState& s, pc::RandomSource& random);
// The highest credit rate of the five banks.
double LoanBestBankRate(const PortfolioState& s);
// v cut down to its leading digit from 10 up to below 10^8 (10 to 99 to whole tens, 100 to 999 to
// whole hundreds, ...); below 10 and from 10^8 on it stays.
double LoanLeadingDigit(double v);
// The factor of the player's loan rate p: up to 5 x 2; to 10 x 1.4; to 20 x 0.8; below 30 x 0.5;
// from 30 x 0.3.
double LoanRateFactor(double p);

enum class ApplicationState : uint8_t {
    Debt,  // the client's loan is not repaid: "Ссуда не погашена"
    Outside,  // below the minimum or above the maximum: "Не соответствует условиям ссуды"
    Offered,
};
ApplicationState LoanApplicationState(const PortfolioState& s, int client);

// Grants the client's application: passed over unless Offered; refused above the current account.
// The client owes the application at the player's rate, due at term + turn + 1.
OperationOutcome LoanGrant(PortfolioState& s, int client);

}  // namespace kvl
