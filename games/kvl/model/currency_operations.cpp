/*
 * Exchanges currency against the current account; a refused order changes nothing. The bank's
 * point of view names the limits: minSale applies when the player buys, minPurchase when the
 * player sells.
 */
#include "kvl/model/currency_operations.h"

#include "kvl/model/portfolio_values.h"

namespace kvl {

OperationOutcome CurrencyBuy(PortfolioState& s, int c, double v) {
    CurrencyAccount& a = s.currency[c];
    if (v < a.minSale) return OperationOutcome::SaleMinimum;
    const double cost = v * a.sellingRate;
    if (cost <= s.currentAccount) {
        a.quantity = static_cast<float>(a.quantity + v);
        s.currentAccount = static_cast<float>(s.currentAccount - cost);
        return OperationOutcome::Done;
    }
    // 100 in the account and a liquidity of 500 make a cost of 300 NoSuchSum and one of 600
    // NotEnoughFunds.
    return cost <= PortfolioLiquidity(s) ? OperationOutcome::NoSuchSum : OperationOutcome::NotEnoughFunds;
}

OperationOutcome CurrencySell(PortfolioState& s, int c, double v) {
    CurrencyAccount& a = s.currency[c];
    if (v > a.quantity) return OperationOutcome::NoSuchCurrency;
    if (v < a.minPurchase) return OperationOutcome::PurchaseMinimum;
    a.quantity = static_cast<float>(a.quantity - v);
    s.currentAccount = static_cast<float>(s.currentAccount + v * a.buyingRate);
    return OperationOutcome::Done;
}

}  // namespace kvl
