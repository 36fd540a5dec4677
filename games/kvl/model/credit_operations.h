// Bank credits: taking them on the offers' terms and repaying them.
#pragma once
#include <array>

#include "kvl/model/operation_outcome.h"
#include "kvl/model/portfolio_state.h"

namespace kvl {

// The credit taken from each bank during one visit of the credit screen (0 when the screen opens).
using CreditVisit = std::array<float, BANKS>;

// Takes v from bank b. A bank whose credit is above 0 with nothing taken during this visit passes the
// entry over (a running credit is not raised on a later visit). Up to the bank's maximum over the
// visit; the credit keeps the due turn of the offer.
OperationOutcome CreditTake(PortfolioState& s, CreditVisit& visit, int b, double v);
// Repays v to bank b from the current account; more than the credit repays the whole credit. Refused
// while the credit runs and the turn is two or more before its due turn.
OperationOutcome CreditRepay(PortfolioState& s, int b, double v);

}  // namespace kvl
