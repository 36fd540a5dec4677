// The bank deposit: putting money in from the current account and taking it back.
#pragma once
#include "kvl/model/operation_outcome.h"
#include "kvl/model/portfolio_state.h"

namespace kvl {

// Puts v in: at most the current account and at least the minimum deposit. Else, in this order: v
// within the liquidity (NoSuchSum), v above it (LiquidityBelow), below the minimum (DepositMinimum).
OperationOutcome DepositPutIn(PortfolioState& s, double v);
// Takes v back; v at least the deposit takes the whole deposit.
OperationOutcome DepositTakeBack(PortfolioState& s, double v);

}  // namespace kvl
