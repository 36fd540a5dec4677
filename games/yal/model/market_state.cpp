/*
 * Puts the market back to a block's start values, clears the trade counters and adds up holdings
 * over both players for the profit calculation.
 */
#include "yal/model/market_state.h"

namespace yal {

void MarketInitBlock(SecuritiesMarket& market) {
    for (int k = 0; k < COMPANY_COUNT; ++k) {
        CompanyState& c = market.companies[k];
        c.profit = COMPANY_START[k].profit;
        // Zero lies below each start profit, so the block's first MarketDrawCounts treats all
        // companies as risen.
        c.previousProfit = 0;
        c.sharePrice = COMPANY_START[k].sharePrice;
        c.bondPrice = COMPANY_START[k].bondPrice;
    }
    MarketClearTrades(market);
    // Replaces the whole portfolio, so holdings and incomes not yet credited are dropped too.
    for (PlayerPortfolio& p : market.players) p = PlayerPortfolio{.cash = START_CASH};
    market.bankRate = START_BANK_RATE;
}

int MarketSharesHeld(const SecuritiesMarket& market, int company) {
    int held = 0;
    for (const PlayerPortfolio& p : market.players) held += p.sharesHeld[company];
    return held;
}

int MarketBondsHeld(const SecuritiesMarket& market, int company) {
    int held = 0;
    for (const PlayerPortfolio& p : market.players) held += p.bondsHeld[company];
    return held;
}

void MarketClearTrades(SecuritiesMarket& market) {
    for (CompanyState& c : market.companies) {
        c.sharePurchases = 0;
        c.shareSales = 0;
        c.bondPurchases = 0;
        c.bondSales = 0;
    }
}

}  // namespace yal
