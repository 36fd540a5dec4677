// The forecast market and the two searches of its equilibrium price: halving and the cobweb.
// A search is stepped point by point, so the display can draw each step, wait and read keys between
// them; nothing here draws or reads keys.
#pragma once
#include <cstdint>

namespace dorv {

// One forecast's market: demand elasticity A1, supply elasticity A2, market capacity B1, unit cost Sb.
struct PriceMarket {
    float a1 = 0;
    float a2 = 0;
    float b1 = 0;
    float sb = 0;
    int16_t demandModel = 0;  // 0 linear, 1 nonlinear
};

// p0 = B1 / A1: the price at which demand falls to 0.
double PriceZeroDemand(const PriceMarket& market);
// Linear B1 - A1 p; nonlinear K (p - p0)^2 with K = A1^2 / B1.
double PriceDemand(const PriceMarket& market, double price);
// A2 (p - Sb).
double PriceSupply(const PriceMarket& market, double price);
// -0.01 < D - S < 0.01.
bool PriceWithinTolerance(const PriceMarket& market, double price);

// Whether a forecast can be made: p0 is not below Sb.
bool ForecastMarketPossible(const PriceMarket& market);
// Deals at the equilibrium price: the whole part of the demand there.
int16_t PriceDeals(const PriceMarket& market, float price);
// The forecast's profit: 0 when p0 - Sb is below 0.1, else deals x (price - Sb).
double ForecastProfit(const PriceMarket& market, float price, int16_t deals);

enum class PriceMethod : int16_t { halving = 0, cobweb = 1 };  // F2, F8

enum class PriceStatus {
    running,        // go on with the next point
    found,          // the point's price is the equilibrium: draw the result marks
    diverged,       // the cobweb left the market: draw the point's horizontal step only, then stop
    notConverging,  // the cobweb cannot reach the tolerance: stop after this point
};

// A point of the process: its price and the quantity the display draws the vertical to (demand in
// the halving search, supply in the cobweb). The first point is drawn up from the base line; each
// later one as a horizontal step from the previous point, then (unless diverged) a vertical.
struct PricePoint {
    float price = 0;
    float quantity = 0;
    bool first = false;
    PriceStatus status = PriceStatus::running;
};

struct PriceSearch {
    PriceMarket market;
    PriceMethod method = PriceMethod::halving;
    float lo = 0, hi = 0;  // the halving interval
    float price = 0;       // the point to give next
    float before = 0;      // the cobweb's previous price
    bool started = false;
    int iteration = 0;  // cobweb passes after the first point
    PricePoint last;
};

// A search from its start price: p0 / 2 for the halving, Sb + (p0 - Sb) / 3 for the cobweb.
// The market must be possible (ForecastMarketPossible).
PriceSearch PriceSearchBegin(const PriceMarket& market, PriceMethod method);

// The next point. After a point whose status is not running the same point is given again.
//
// The display's order: draw the point; found: the result; diverged: stop (processResult 0);
// otherwise, in the cobweb, take a waiting key (Esc stops with processResult -2, Ctrl-Z switches the
// tones); then notConverging stops (processResult 0), running asks for the next point.
//
// The halving search ends at the tolerance, or at a price no further halving changes, which is then
// taken as the equilibrium. The cobweb ends at the tolerance, diverges when the price passes p0 (or,
// nonlinear, falls below Sb), and does not converge when the next price equals the current or the
// previous one, or, linear with A1 = A2, after its sixth pass.
PricePoint PriceSearchStep(PriceSearch& search);

}  // namespace dorv
