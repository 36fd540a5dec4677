// An exchange day: the state at the start of a block and the turn with its interest and dividends.
#pragma once
#include "kvl/model/market_update.h"
#include "kvl/model/portfolio_state.h"
#include "random.h"

namespace kvl {

// Resets the state for a new block: levels, dividends, prices at the state's dollar rate, bonds,
// deposit rate 17, the banks' shares and first offers, the loan conditions and the clients. Seeds
// random from the clock before the banks' draws. The configuration is applied afterwards
// (ConfigApply), which sets the balances, holdings and prices.
void GameInitState(PortfolioState& s, pc::RandomSource& random);

// One turn, s.turn already counting it: client loans, deposit and credits bear interest, dividends
// and the coupon are paid, the market moves (each of the two seeds random from the clock first).
// Returns the market's messages in order.
MarketMessages GameComputeTurn(PortfolioState& s, pc::RandomSource& random);

// The dividends of the funds and enterprises and the bonds' coupon, paid into the current account;
// seeds random from the clock first. A negative level pays no dividend.
void GamePayDividends(PortfolioState& s, pc::RandomSource& random);

}  // namespace kvl
