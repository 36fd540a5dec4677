/*
 * Works out a market's orders from its coefficients, a random base, the price and the effective
 * spendings. Callers pass spending through EffectiveSpending first, since ResearchComputeDemand
 * uses it as given. In market 1, base 50, price 10 and both spendings 100 give 2 - 20 + 70 + 5 =
 * 57 orders.
 */
#include "klint/model/market.h"

#include <cmath>

namespace klint {

namespace {

constexpr std::array<MarketCoefficients, MARKET_COUNT> MARKETS = {{
    {-2.0f, 0.2f, 0.05f, 20.0f},
    {-0.5f, 4.5f, 0.03f, 0.0f},
    {-0.1f, 0.6f, 0.1f, -10.0f},
}};

}  // namespace

const MarketCoefficients& MarketCoefficientsOf(int market) {
    // An unknown number becomes market 1, which keeps the index inside the table.
    if (market < MARKET_A || market > MARKET_C) market = MARKET_A;
    return MARKETS[market - 1];
}

double EffectiveSpending(double v) {
    if (v <= 100) return v;
    return 570.0 / (1.0 + v * std::exp(-0.01 * v)) + 85.0;
}

float DemandDrawBase(pc::RandomSource& random) {
    random.SeedFromClock();
    return static_cast<float>(50 + pc::RandomScaled(random, 6));
}

int16_t ResearchComputeDemand(const MarketCoefficients& k, double base, int16_t price, int16_t effMarketing,
                              int16_t effTechnology) {
    const double x = k.kM * std::sqrt(static_cast<double>(effMarketing)) + k.kP * static_cast<double>(price) +
                     (base + k.c) + k.kT * static_cast<double>(effTechnology);
    // Truncation comes before the floor, so -0.5 and -3 both end as 0 orders.
    const int16_t orders = DemandWholePart(x);
    return orders < 0 ? int16_t{0} : orders;
}

int16_t DemandWholePart(double v) {
    return static_cast<int16_t>(std::trunc(v));
}

}  // namespace klint
