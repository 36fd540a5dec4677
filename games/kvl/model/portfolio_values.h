// Values derived from the portfolio: each one computed from the holdings as it stands.
#pragma once
#include "kvl/model/portfolio_state.h"

namespace kvl {

// Σ quantity x buying rate over USD and DM.
double PortfolioCurrencyValue(const PortfolioState& s);
// Σ holding x buying price over the funds, the enterprises and the bonds.
double PortfolioSecuritiesValue(const PortfolioState& s);
// Securities + currency + current account + deposit.
double PortfolioLiquidity(const PortfolioState& s);
// Σ debts of the six clients.
double PortfolioClientLoans(const PortfolioState& s);
// Liquidity + client loans; the debt to banks is not subtracted.
double PortfolioTotalAssets(const PortfolioState& s);
// Total assets - debt to banks.
double PortfolioNetAssets(const PortfolioState& s);

// Stores the currency value, the securities value and the client loans into the state.
void PortfolioStoreValues(PortfolioState& s);

// A credit is running while its amount is above 0 and its due turn is still ahead.
bool PortfolioCreditRunning(const BankCredit& bank, int16_t turn);
// No credit running and the net assets below 0: the block ends in bankruptcy.
bool PortfolioBankrupt(const PortfolioState& s);

// Every security price and both currency rates from the base tables, scaled by dollar rate / 1580.
void PortfolioSetBasePrices(PortfolioState& s);

}  // namespace kvl
