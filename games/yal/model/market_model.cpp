/*
 * Runs the exchange's side of a turn on one shared SecuritiesMarket: it draws the demand and offer
 * counts, works out and credits the players' incomes, and recomputes profits, dividends, the bank
 * rate and prices. Steps feed one another through the market's fields, so their order matters.
 * Profits use the prices left by the previous update, new share prices use the new profits and
 * dividends, and the dividends stored here set the next income computed.
 */
#include "yal/model/market_model.h"

#include <cmath>
#include <cstdlib>

namespace yal {

namespace {

constexpr int RATE_TURNS = 3;  // the bank rate changes at the end of every third turn

// Divisor shared by the bond and share prices, so a higher bank rate lowers both: a rate of 25
// gives 2.25.
double RateFactor(const SecuritiesMarket& market) {
    return market.bankRate / 100.0 + 2;
}

// Price factor by the move's trades: only sales, none, only purchases; 0 when traded both ways.
double TradeFactor(int purchases, int sales, double onlySales, double none, double onlyPurchases) {
    // 0 is a marker here, not a multiplier; ExchangeUpdatePrices tests for it and leaves the price
    // as it was.
    if (purchases >= 1 && sales >= 1) return 0;
    if (sales >= 1) return onlySales;
    if (purchases >= 1) return onlyPurchases;
    return none;
}

}  // namespace

void MarketDrawCounts(SecuritiesMarket& market, pc::RandomSource& random) {
    random.SeedFromClock();
    for (CompanyState& c : market.companies) {
        // An unchanged profit takes the else branch. In a block's first turn previousProfit is 0
        // and the start profits are positive, so each company counts as risen.
        if (static_cast<double>(c.profit) - c.previousProfit > 0) {
            c.shareDemand = static_cast<int16_t>(10 + pc::RandomScaled(random, 8));
            c.shareOffer = static_cast<int16_t>(1 + pc::RandomScaled(random, 8));
            c.bondOffer = static_cast<int16_t>(5 + pc::RandomScaled(random, 11));
            c.bondDemand = static_cast<int16_t>(1 + pc::RandomScaled(random, 8));
        } else {
            c.shareOffer = static_cast<int16_t>(10 + pc::RandomScaled(random, 8));
            c.bondDemand = static_cast<int16_t>(5 + pc::RandomScaled(random, 11));
            c.bondOffer = static_cast<int16_t>(1 + pc::RandomScaled(random, 8));
            c.shareDemand = static_cast<int16_t>(1 + pc::RandomScaled(random, 8));
        }
        // Must follow the comparison above; set earlier, the difference would be 0 and no company
        // would count as risen.
        c.previousProfit = c.profit;
    }
}

// Sums in double and overwrites both income fields, so repeating the call before the credit does
// not double them. A bond of nominal 100 with coupon 0.23 brings 23 a turn.
void PlayersComputeIncome(SecuritiesMarket& market) {
    for (PlayerPortfolio& p : market.players) {
        double shares = 0;
        double bonds = 0;
        for (int k = 0; k < COMPANY_COUNT; ++k) {
            const CompanyState& c = market.companies[k];
            shares += p.sharesHeld[k] * static_cast<double>(c.dividend);
            bonds += p.bondsHeld[k] * static_cast<double>(c.bondNominal) * c.couponRate;
        }
        p.shareIncome = static_cast<float>(shares);
        p.bondIncome = static_cast<float>(bonds);
    }
}

void PlayersCreditIncome(SecuritiesMarket& market) {
    for (PlayerPortfolio& p : market.players) {
        p.cash = static_cast<float>(static_cast<double>(p.cash) + p.shareIncome + p.bondIncome);
        p.shareIncome = 0;
        p.bondIncome = 0;
    }
}

void ExchangeComputeProfits(SecuritiesMarket& market, int turnNumber, pc::RandomSource& random) {
    random.SeedFromClock();
    double total = market.totalProfit;
    for (int k = 0; k < COMPANY_COUNT; ++k) {
        CompanyState& c = market.companies[k];
        const int shares = MarketSharesHeld(market, k);
        const int bonds = MarketBondsHeld(market, k);
        // 6.28 stands for a full circle in radians, so the wave repeats about every cyclePeriod
        // turns; the period must not be 0.
        const double cycle = std::sin(6.28 / c.cyclePeriod * turnNumber + c.cyclePhase) * c.cycleAmplitude;
        // Holdings raise the profit by their value at prices not yet updated this turn.
        c.profit = static_cast<float>(cycle + c.profitBase + shares * static_cast<double>(c.sharePrice) +
                                      bonds * static_cast<double>(c.bondPrice));
        const int divisor = shares + 5 + pc::RandomScaled(random, 16);
        // With profit 2100 and divisor 21 the dividend is 1.5 x 10 = 15. A negative quotient would
        // give NaN; the start table avoids this from the cycle's side by keeping each profitBase
        // above its cycleAmplitude.
        c.dividend = static_cast<float>(1.5 * std::pow(static_cast<double>(c.profit) / divisor, 0.5));
        total += c.profit;
    }
    market.totalProfit = static_cast<float>(total);
}

// Worked values: -1500.7 is cut to -1500, wraps to 64036, returns to -1500 and gives 25; 40000
// becomes -25536 and gives 265.36. The result runs from 10 to 337.68, and a difference that is not
// finite gives 10.
double BankRateFromProfitChange(double difference) {
    // The low 16 bits of the whole number, taken exactly whatever its size.
    double low = std::isfinite(difference) ? std::fmod(std::trunc(difference), 65536.0) : 0;
    if (low < 0) low += 65536.0;
    long d = static_cast<long>(low);
    if (d >= 32768) d -= 65536;
    return std::labs(d) * 0.01 + 10;
}

void ExchangeUpdatePrices(SecuritiesMarket& market, int turnNumber, pc::RandomSource& random) {
    // ExchangeComputeProfits adds to this field, so without the reset the last turn's total would
    // be counted again.
    market.totalProfit = 0;
    ExchangeComputeProfits(market, turnNumber, random);

    // Relies on turnNumber starting at 1, which puts the first change at the end of turn 3.
    if (turnNumber % RATE_TURNS == 0) {
        market.bankRate = static_cast<float>(
            BankRateFromProfitChange(static_cast<double>(market.totalProfit) - market.totalAtRateChange));
        // Needs the new bankRate, which RateFactor reads. The price is rebuilt from the nominal,
        // dropping the drift that trading gave it on earlier turns.
        for (CompanyState& c : market.companies) {
            c.bondPrice = static_cast<float>(static_cast<double>(c.bondNominal) * c.couponRate /
                                             RateFactor(market) * 13.1);
        }
        market.totalAtRateChange = market.totalProfit;
    }

    for (int k = 0; k < COMPANY_COUNT; ++k) {
        CompanyState& c = market.companies[k];
        // With profit 2120, dividend 15 and rate 25 this is (40 + 15) / 2.25, about 24.4; a move
        // without trades then prices the share at about 73.3.
        const double f = (c.profit / 53.0 + c.dividend) / RateFactor(market);
        double factor = TradeFactor(c.sharePurchases, c.shareSales, 4.5, 3.0, 5.5);
        if (factor != 0) {
            if (k == COMPANY_VENUS) factor *= 2.5;
            c.sharePrice = static_cast<float>(f * factor);
        }
        // Unlike the share price, this scales the current price, so the effect compounds: without
        // trades 100 falls to 90, then 81. On a rate turn it applies on top of the rebuilt price.
        const double bondFactor = TradeFactor(c.bondPurchases, c.bondSales, 0.8, 0.9, 1.1);
        if (bondFactor != 0) c.bondPrice = static_cast<float>(c.bondPrice * bondFactor);
    }
}

}  // namespace yal
