// Trading shares of the funds and enterprises and the state bonds.
#pragma once
#include "kvl/model/operation_outcome.h"
#include "kvl/model/portfolio_state.h"

namespace kvl {

enum class SecurityGroup : uint8_t { Funds, Enterprises, Bonds };

// Sells v of security i of the group at its buying price: at most the holding. A share's sale
// volume of the turn becomes the amount (each trade replaces it); bonds keep no volume.
OperationOutcome SecuritySell(PortfolioState& s, SecurityGroup group, int i, double v);
// Buys v at the selling price, paid from the current account; a share's purchase volume becomes the
// amount.
OperationOutcome SecurityBuy(PortfolioState& s, SecurityGroup group, int i, double v);

// The holding of security i of the group (the bonds' for Bonds).
float SecurityHolding(const PortfolioState& s, SecurityGroup group, int i);

}  // namespace kvl
