/*
 * Keeps the sales plan's sheet consistent: three markets, each with a price and two spendings,
 * from which orders, cost and profit follow. PlanModeStart has to run first, as it draws the base
 * demand that later recalculations reuse. An edit enters through PlanSetCell, which stores the
 * value, then has PlanRecomputeMarket renew that market and the totals. Cells are numbered row by
 * row, one per market, in the order price, marketing, technology.
 */
#include "klint/model/plan.h"

#include <algorithm>
#include <cmath>

namespace klint {

void PlanModeStart(PlanSheet& sheet, pc::RandomSource& random, double costValue) {
    // Everything from the previous run is dropped before the new base is drawn.
    sheet = PlanSheet{};
    sheet.planBase = DemandDrawBase(random);
    for (int m = 0; m < PLAN_MARKETS; ++m) {
        sheet.price[m] = sheet.marketing[m] = sheet.technology[m] = PLAN_CELL_START;
        sheet.effMarketing[m] = sheet.effTechnology[m] = PLAN_CELL_START;
        const MarketCoefficients& k = MarketCoefficientsOf(MARKET_A + m);
        // PlanComputeDemand leaves out the market's constant k.c, so it is added here, after the
        // result has been cut to a whole number.
        const int orders = PlanComputeDemand(k, sheet.planBase, DemandWholePart(sheet.price[m]),
                                             DemandWholePart(sheet.effMarketing[m]),
                                             DemandWholePart(sheet.effTechnology[m])) +
                           static_cast<int>(k.c);
        sheet.orders[m] = static_cast<float>(orders);
        const double cost = PlanProductionCost(costValue, orders, sheet.technology[m]);
        sheet.productionCost[m] = static_cast<float>(cost);
        sheet.profit[m] = static_cast<float>(orders * static_cast<double>(sheet.price[m]) - cost -
                                             sheet.marketing[m] - sheet.technology[m]);
    }
    sheet.allOrders = sheet.orders[0] + sheet.orders[1] + sheet.orders[2];
    sheet.allProfit =
        static_cast<float>(static_cast<double>(sheet.profit[0]) + sheet.profit[1] + sheet.profit[2]);
}

int16_t PlanComputeDemand(const MarketCoefficients& k, double base, int16_t price, int16_t effMarketing,
                          int16_t effTechnology) {
    const double x = k.kM * std::sqrt(static_cast<double>(effMarketing)) + k.kP * static_cast<double>(price) +
                     base + k.kT * static_cast<double>(effTechnology);
    return std::max<int16_t>(0, DemandWholePart(x));
}

// Technology spending lowers the unit cost with shrinking effect. For cost value 4 and 100 orders
// the result is about 428 at technology 0 and about 400 at 20. The spending itself is not
// included; the profit subtracts it separately.
double PlanProductionCost(double costValue, double orders, double technology) {
    return costValue / 1.87 * orders * (1.0 + std::pow(20.0 / (technology + 20.0), 0.2));
}

void PlanRecomputeMarket(PlanSheet& sheet, int market, double costValue) {
    // Markets count from 0 in the sheet but from 1 in the coefficient table, hence MARKET_A +
    // market below.
    if (market < 0 || market >= PLAN_MARKETS) return;
    const MarketCoefficients& k = MarketCoefficientsOf(MARKET_A + market);
    const double x = k.kM * std::sqrt(static_cast<double>(sheet.effMarketing[market])) +
                     k.kP * static_cast<double>(sheet.price[market]) + (sheet.planBase + k.c) +
                     k.kT * static_cast<double>(sheet.effTechnology[market]);
    // The floor at 0 is applied before truncation, and the value stays a double throughout,
    // without the 16-bit step of PlanComputeDemand.
    sheet.orders[market] = static_cast<float>(std::trunc(std::max(0.0, x)));
    const double orders = sheet.orders[market];
    const double cost = PlanProductionCost(costValue, orders, sheet.technology[market]);
    sheet.productionCost[market] = static_cast<float>(cost);
    // Profit is charged with the spending as typed, while the demand above used the effective
    // spending.
    sheet.profit[market] = static_cast<float>(orders * sheet.price[market] - cost - sheet.marketing[market] -
                                              sheet.technology[market]);
    // The totals are summed afresh from all the markets, so repeated edits leave no accumulated
    // rounding error.
    double allOrders = 0, allProfit = 0;
    for (int m = 0; m < PLAN_MARKETS; ++m) {
        allOrders += sheet.orders[m];
        allProfit += sheet.profit[m];
    }
    sheet.allOrders = static_cast<float>(allOrders);
    sheet.allProfit = static_cast<float>(allProfit);
}

float PlanCellValue(const PlanSheet& sheet, int cell) {
    const int m = PlanCellMarket(cell);
    switch (PlanCellRow(cell)) {
        case PLAN_ROW_PRICE:
            return sheet.price[m];
        case PLAN_ROW_MARKETING:
            return sheet.marketing[m];
        default:
            return sheet.technology[m];
    }
}

// Both ends are excluded: 0 and 10000 are refused, 0.5 and 9999 pass. PlanSetCell does not repeat
// this test, so it belongs before that call.
bool PlanValueInRange(double value) {
    return value > 0 && value < 10000;
}

void PlanSetCell(PlanSheet& sheet, int cell, double value, double costValue) {
    if (cell < 0 || cell >= PLAN_CELLS) return;
    const int m = PlanCellMarket(cell);
    const auto v = static_cast<float>(value);
    // Spending above 100 is damped: a typed 200 gives about 105.3. Both numbers are kept, the
    // typed one for display and profit, the damped one for demand.
    const auto effective = static_cast<float>(EffectiveSpending(v));
    switch (PlanCellRow(cell)) {
        case PLAN_ROW_PRICE:
            sheet.price[m] = v;
            break;
        case PLAN_ROW_MARKETING:
            sheet.marketing[m] = v;
            sheet.effMarketing[m] = effective;
            break;
        default:
            sheet.technology[m] = v;
            sheet.effTechnology[m] = effective;
            break;
    }
    PlanRecomputeMarket(sheet, m, costValue);
}

// Next and Down wrap round, Previous and Up stop at the edge. From cell 7, row 2 and market 1,
// Down goes to cell 1 and Up to cell 4; Previous from cell 0 stays there.
int PlanCellMoved(int cell, PlanMove move) {
    const int row = PlanCellRow(cell), m = PlanCellMarket(cell);
    switch (move) {
        case PlanMove::Next:
            return (cell + 1) % PLAN_CELLS;
        case PlanMove::Previous:
            return std::max(0, cell - 1);
        case PlanMove::Down:
            return (row + 1) % 3 * PLAN_MARKETS + m;
        case PlanMove::Up:
            return std::max(0, row - 1) * PLAN_MARKETS + m;
    }
    return cell;
}

}  // namespace klint
