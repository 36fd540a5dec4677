/*
 * Computes one month of the enterprise from the plan held in the month state. MonthCompute works
 * through production, demand, sales, costs and taxes in that order, because later steps read
 * fields that earlier ones wrote. The cash check comes near the end and decides whether the
 * capital moves on and OperationsCompute runs. MarketDemand takes the random part of demand as an
 * argument, and DemandShiftDraw draws such a value for one market.
 */
#include "qem/model/month_model.h"

#include <algorithm>
#include <cmath>

#include "shell/model/production_function.h"

namespace qem {

namespace {

struct MarketConstants {
    double base;
    double priceCoefficient;
    double trend;  // per month of the block
};

// The row index is the market number. Over 12 months the first market's factor grows to
// exp(0.096), about 1.10, while the negative trends shrink the other two.
constexpr std::array<MarketConstants, MARKET_COUNT> MARKETS = {{
    {80, 0.95, 0.008},
    {40, 0.65, -0.005},
    {25, 0.1, -0.01},
}};

}  // namespace

// The trend scales only the price line; the shift is added afterwards at full size. At price 40, n
// 0 and no shift, market 0 gives 80 - 38 = 42.
double MarketDemand(int market, double price, int n, double shift) {
    const MarketConstants& m = MARKETS[static_cast<std::size_t>(market)];
    const double demand = (m.base - m.priceCoefficient * price) * std::exp(n * m.trend) + shift;
    return demand < 0 ? 0.0 : demand;
}

MonthOutcome MonthCompute(AccountingMonthState& month, const TaxRates& taxes, const DemandShift& shift,
                          float settlementDebit, BusinessOperations& operations) {
    // Production function; this month's investment takes effect at once.
    month.depreciation = static_cast<float>(DEPRECIATION_RATE * month.fixedCapital);
    month.newFixedCapital =
        static_cast<float>(static_cast<double>(month.fixedCapital) - month.depreciation + month.investment);
    const shell::ProductionResult capacity = shell::ProductionFunction(month.newFixedCapital);
    month.labour = static_cast<float>(capacity.labour);
    month.capacity = static_cast<float>(capacity.capacity);

    month.production = month.planVolume;
    // The plan itself is lowered too, so it agrees with what was produced when the plan screen
    // opens again.
    if (month.planVolume > month.capacity) {
        month.planVolume = month.capacity;
        month.production = month.capacity;
    }

    double demandTotal = 0;
    for (int i = 0; i < MARKET_COUNT; ++i) {
        const auto k = static_cast<std::size_t>(i);
        month.demand[k] = static_cast<float>(MarketDemand(i, month.price, month.monthsInBlock, shift[k]));
        demandTotal += month.demand[k];
    }

    const float stockBefore = month.stock;
    const double available = static_cast<double>(month.stock) + month.production;
    month.sold = static_cast<float>(std::min(demandTotal, available));
    month.stock = static_cast<float>(available - month.sold);
    // A remainder below one unit is dropped, so 0.6 left over becomes 0.
    if (month.stock < 1) month.stock = 0;

    month.costs = static_cast<float>(UNIT_PRODUCTION_COST * month.production);
    // Without production the earlier unit cost stays, which avoids dividing by zero and still
    // gives the stock a value for the property tax.
    if (month.production != 0)
        month.unitCost = static_cast<float>(static_cast<double>(month.costs) / month.production);

    const double vat = taxes.vat;
    const double unitCost = month.unitCost;
    const double production = month.production;
    const double revenue = static_cast<double>(month.price) * month.sold;
    const double netRevenue = revenue - revenue * vat / (1 + vat);
    const double afterOtherTaxes = (1 - static_cast<double>(taxes.otherTaxes)) * netRevenue;
    const double beforeTax =
        afterOtherTaxes - (0.5 * unitCost * production + month.depreciation + month.costs);
    month.profitTax = static_cast<float>(beforeTax > 0 ? taxes.profitTaxRate * beforeTax : 0.0);
    month.profit = static_cast<float>(beforeTax - month.profitTax -
                                      taxes.propertyTax * (unitCost * month.stock + month.newFixedCapital));

    if (month.monthInQuarter == 0) month.cash = settlementDebit;
    // Taken after the quarter's opening balance is loaded, so a refused month puts back that
    // balance and not the previous quarter's cash.
    const float cashBefore = month.cash;
    month.cash = static_cast<float>(month.cash + revenue - 0.4 * unitCost * production * (1 + vat) -
                                    0.6 * unitCost * production / (1 + taxes.payrollContribution) -
                                    revenue * vat / (1 + vat));
    // Written as a negation so that exactly zero, and also NaN, counts as a shortage.
    if (!(month.cash > 0)) {
        month.stock = stockBefore;
        month.cash = cashBefore;
        month.postingPending = 0;
        return MonthOutcome::cashShort;
    }

    // K moves on only after the cash check; otherwise each retry of the plan would depreciate it
    // again.
    month.fixedCapital = month.newFixedCapital;
    OperationsCompute(month, taxes, operations);
    return MonthOutcome::computed;
}

float DemandShiftDraw(int market, pc::RandomSource& random) {
    random.SeedFromClock();
    switch (market) {
        case 0:
            return static_cast<float>(10 - pc::RandomScaled(random, 21));
        case 1:
            return static_cast<float>((100 - pc::RandomScaled(random, 201)) / 10.0);
        default:
            return static_cast<float>((1000 - pc::RandomScaled(random, 2001)) / 100.0);
    }
}

}  // namespace qem
