// The currency exchange: buying US dollars and marks at the selling rate, selling them at the buying
// rate.
#pragma once
#include "kvl/model/operation_outcome.h"
#include "kvl/model/portfolio_state.h"

namespace kvl {

// Buys v units of currency c (USD or DM): at least the minimum sale quantity, paid from the current
// account. Short of money: NoSuchSum while the liquidity would cover it, else NotEnoughFunds.
OperationOutcome CurrencyBuy(PortfolioState& s, int c, double v);
// Sells v units: at most the quantity held (tested first), at least the minimum purchase quantity.
OperationOutcome CurrencySell(PortfolioState& s, int c, double v);

}  // namespace kvl
