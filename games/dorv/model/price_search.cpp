/*
 * Finds the price at which demand equals supply, one point per call. PriceSearchBegin copies the
 * market and picks a start price; PriceSearchStep then hands over to the halving or the cobweb
 * step, which reports the current price before moving the search to the next one. All progress
 * lives in PriceSearch, so the caller may pause between points. Once a point has a final status,
 * the search stays there.
 */
#include "dorv/model/price_search.h"

#include <cmath>

namespace dorv {

namespace {

bool IsLinear(const PriceMarket& market) {
    return market.demandModel == 0;
}

// The analytic equilibrium of the linear market.
double PriceLinearEquilibrium(const PriceMarket& m) {
    // Solves b1 - a1 * p = a2 * (p - sb) for p. With a1 = 200, a2 = 100, b1 = 1000 and sb = 2 this
    // is 1200 / 300 = 4, where both sides are 200.
    return (static_cast<double>(m.b1) + static_cast<double>(m.a2) * m.sb) /
           (static_cast<double>(m.a1) + m.a2);
}

// The price at which demand equals the supply at price p.
float PriceCobwebNext(const PriceMarket& m, double p) {
    if (IsLinear(m)) return static_cast<float>((m.b1 + static_cast<double>(m.a2) * m.sb - m.a2 * p) / m.a1);
    const double k = static_cast<double>(m.a1) * m.a1 / m.b1;
    // Takes the root below p0, on the falling side of the parabola. The price must not be below
    // sb, or the square root has no real value; PriceCobwebStep checks that first.
    return static_cast<float>(PriceZeroDemand(m) - std::sqrt(m.a2 / k * (p - m.sb)));
}

// Halving: the price is too high when demand does not exceed supply there.
bool PriceTooHigh(const PriceMarket& m, double p) {
    if (IsLinear(m)) return p >= PriceLinearEquilibrium(m);
    return PriceDemand(m, p) - PriceSupply(m, p) <= 0;
}

// The interval lo .. hi keeps the equilibrium inside it: a price that is too high becomes hi, any
// other becomes lo. In a linear market with p0 = 5 and its equilibrium at 4, the prices run 2.5,
// 3.75, 4.375, 4.0625.
PricePoint PriceHalvingStep(PriceSearch& search) {
    const PriceMarket& m = search.market;
    PricePoint point;
    point.price = search.price;
    point.quantity = static_cast<float>(PriceDemand(m, search.price));
    point.first = !search.started;
    search.started = true;
    if (PriceWithinTolerance(m, search.price)) {
        point.status = PriceStatus::found;
        return point;
    }
    if (PriceTooHigh(m, search.price))
        search.hi = search.price;
    else
        search.lo = search.price;
    const float middle = static_cast<float>((static_cast<double>(search.lo) + search.hi) / 2);
    // Once lo and hi are neighbouring floats, their middle rounds to one of them and the price
    // stops moving. Without this test the search could run for ever short of the tolerance.
    if (middle == search.price) point.status = PriceStatus::found;  // 32-bit prices end here
    search.price = middle;
    return point;
}

// Supply at the current price sets the next price, the one at which demand would take that
// quantity. With a1 = 200, a2 = 100, b1 = 1000 and sb = 2 the prices run 3, 4.5, 3.75 and close in
// on 4.
PricePoint PriceCobwebStep(PriceSearch& search) {
    const PriceMarket& m = search.market;
    const double p0 = PriceZeroDemand(m);
    const float price = search.price;
    PricePoint point;
    point.price = price;
    point.quantity = static_cast<float>(PriceSupply(m, price));
    point.first = !search.started;
    // Tested before the tolerance and before PriceCobwebNext, since beyond p0 the nonlinear demand
    // formula rises again and below sb the square root fails.
    if (search.started && (price > p0 || (!IsLinear(m) && price < m.sb))) {
        point.status = PriceStatus::diverged;
        return point;
    }
    if (PriceWithinTolerance(m, price)) {
        point.status = PriceStatus::found;
        return point;
    }
    const float next = PriceCobwebNext(m, price);
    // With equal slopes each next price is p0 + sb minus the current one, so the same two prices
    // alternate. This case has its own branch so that several swings are given before the search
    // stops; the repeat test below would end it sooner.
    if (IsLinear(m) && m.a1 == m.a2) {
        // The process swings between two prices for ever.
        if (search.started && search.iteration == 5) point.status = PriceStatus::notConverging;
    } else if (next == price || (search.started && next == search.before)) {
        // The price repeats in float precision without having reached the tolerance, so further
        // passes would only retrace the same points.
        point.status = PriceStatus::notConverging;
    }
    if (search.started) ++search.iteration;
    search.started = true;
    search.before = price;
    search.price = next;
    return point;
}

}  // namespace

double PriceZeroDemand(const PriceMarket& market) {
    return static_cast<double>(market.b1) / market.a1;
}

double PriceDemand(const PriceMarket& market, double price) {
    if (IsLinear(market)) return market.b1 - market.a1 * price;
    const double p0 = PriceZeroDemand(market);
    const double k = static_cast<double>(market.a1) * market.a1 / market.b1;
    return k * (price - p0) * (price - p0);
}

double PriceSupply(const PriceMarket& market, double price) {
    // Below sb this is negative. The halving can start there, and the demand then exceeds the
    // supply, which pushes the price up.
    return market.a2 * (price - market.sb);
}

bool PriceWithinTolerance(const PriceMarket& market, double price) {
    const double gap = PriceDemand(market, price) - PriceSupply(market, price);
    return gap > -0.01 && gap < 0.01;
}

bool ForecastMarketPossible(const PriceMarket& market) {
    return !(PriceZeroDemand(market) < market.sb);
}

int16_t PriceDeals(const PriceMarket& market, float price) {
    // Rounds down, so a demand of 200.7 gives 200 deals.
    return static_cast<int16_t>(std::floor(PriceDemand(market, price)));
}

double ForecastProfit(const PriceMarket& market, float price, int16_t deals) {
    if (PriceZeroDemand(market) - market.sb < 0.1) return 0;
    return deals * (static_cast<double>(price) - market.sb);
}

PriceSearch PriceSearchBegin(const PriceMarket& market, PriceMethod method) {
    PriceSearch search;
    search.market = market;
    search.method = method;
    const double p0 = PriceZeroDemand(market);
    // lo keeps its default of 0, so the halving interval is 0 .. p0 and its first price is the
    // middle.
    search.hi = static_cast<float>(p0);
    if (method == PriceMethod::halving)
        search.price = static_cast<float>(p0 / 2);
    else
        search.price = static_cast<float>(market.sb + (p0 - market.sb) / 3);
    return search;
}

PricePoint PriceSearchStep(PriceSearch& search) {
    // A fresh search has last.status running, so only a finished search returns early.
    if (search.started && search.last.status != PriceStatus::running) return search.last;
    search.last = search.method == PriceMethod::halving ? PriceHalvingStep(search) : PriceCobwebStep(search);
    return search.last;
}

}  // namespace dorv
