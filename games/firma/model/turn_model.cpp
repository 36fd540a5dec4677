/*
 * Computes a turn in place on the firm's state, from the decisions to the bankruptcy test. Each
 * stage reads what earlier ones wrote: capital gives capacity, capacity limits production,
 * production joins the stock, and sales decide costs, profit and cash. The order matters because
 * some fields still hold last turn's value when read. The caller counts the turn and stores it.
 */
#include "firma/model/turn_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "firma/model/effects.h"
#include "shell/model/production_function.h"

namespace firma {

namespace {

struct MarketConstants {
    double base;
    double priceCoefficient;
    double marketingCoefficient;
    double innovationCoefficient;
    double trend;  // per turn of the block
};

// The trend compounds by turn: after 10 turns the first market's demand is multiplied by
// exp(0.08), about 1.08, and the third's by exp(-0.1), about 0.90.
constexpr std::array<MarketConstants, MARKET_COUNT> MARKETS = {{
    {30, 0.95, 0.1, 0.02, 0.008},
    {15, 0.65, 0.35, 0.01, -0.005},
    {10, 0.1, 0.15, 0.25, -0.01},
}};

}  // namespace

const char* BankruptcyHeldOutFormat(int turnsInBlock) {
    if (turnsInBlock == 1) return "ВЫ ПРОДЕРЖАЛИСЬ %d ПАРТИЮ";
    if (turnsInBlock >= 2 && turnsInBlock <= 4) return "ВЫ ПРОДЕРЖАЛИСЬ %d ПАРТИИ";
    return "ВЫ ПРОДЕРЖАЛИСЬ %d ПАРТИЙ";
}

bool SalesPlanExceeds(const ManagerTurnState& state) {
    // With the start values the limit is 31 + min(60, 64) + 0.5 = 91.5, so a plan of 50 passes and
    // one of 92 does not.
    const double possible = std::min(state.decision.productionPlan, state.capacity);
    return state.decision.salesPlan > state.stock + possible + 0.5 || state.stock < 0;
}

double MarketDemand(int market, double price, double marketingEffect, double innovationEffect, int n) {
    if (marketingEffect == 0) return 0;
    const MarketConstants& m = MARKETS[static_cast<std::size_t>(market)];
    // Market 0 at price 40, marketing effect 100 and no innovation: 30 - 38 + 10 = 2. A high price
    // can push the level below 0, which is cut to 0 before the trend applies.
    const double level = m.base - m.priceCoefficient * price + m.marketingCoefficient * marketingEffect +
                         m.innovationCoefficient * innovationEffect;
    return level < 0 ? 0.0 : level * std::exp(n * m.trend);
}

TurnResult TurnCompute(ManagerTurnState& state) {
    TurnResult result;
    const ManagerDecision& decision = state.decision;

    state.innovationEffect = static_cast<float>(InnovationEffect(decision.innovation));
    state.cumulativeInnovation += decision.innovation;
    state.marketingEffect = static_cast<float>(MarketingEffect(decision.marketing));
    state.capitalEffect = static_cast<float>(CapitalEffect(decision.capitalInvestment));

    // Tests against the capacity and stock of the previous turn, the same figures the form sees;
    // this turn's capacity is worked out further down.
    if (SalesPlanExceeds(state)) {
        result.outcome = TurnOutcome::salesPlanTooHigh;
        return result;
    }

    // Capital: the investment takes effect one turn later.
    const double k = state.fixedCapital;
    // From the start values: 1000 - 120 + 40 = 920. The old effect must be used before the next
    // line replaces it with this turn's.
    state.newFixedCapital = static_cast<float>(k - DEPRECIATION_RATE * k + state.previousCapitalEffect);
    state.previousCapitalEffect = state.capitalEffect;
    const shell::ProductionResult capacity = shell::ProductionFunction(state.newFixedCapital);
    state.labour = static_cast<float>(capacity.labour);
    state.labourCost = static_cast<float>(0.5 * state.labour);
    state.capacity = static_cast<float>(capacity.capacity);

    state.production = decision.productionPlan;
    if (decision.productionPlan > state.capacity) {
        state.production = state.capacity;
        result.capacityCut = true;
    }

    double demandTotal = 0;
    for (int i = 0; i < MARKET_COUNT; ++i) {
        const auto m = static_cast<std::size_t>(i);
        // turnsInBlock has not been raised yet, so the first turn has n = 0 and a trend factor of
        // 1.
        state.demand[m] = static_cast<float>(MarketDemand(i, decision.price, state.marketingEffect,
                                                          state.innovationEffect, state.turnsInBlock));
        demandTotal += state.demand[m];
    }

    // Production is added first so that this turn's output can be sold. Sales are then the least
    // of demand, stock and sales plan, which keeps the stock from going negative here.
    state.stock += state.production;
    double sold = std::min(demandTotal, static_cast<double>(state.stock));
    if (sold > decision.salesPlan) sold = decision.salesPlan;
    state.sold = static_cast<float>(sold);
    state.stock -= state.sold;
    // A remainder below one unit is dropped, so it costs no storage and does not count in the
    // assets.
    if (state.stock < 1) state.stock = 0;
    state.storageCost = static_cast<float>(STORAGE_COST_PER_UNIT * state.stock);

    // 15 a unit without innovation, falling towards 10.
    const double perUnit = 20 - 10 / (std::exp(-0.001 * state.cumulativeInnovation) + 1);
    state.costs = static_cast<float>(perUnit * state.production);
    // Without production the unit cost of the previous turn stays, which avoids a division by
    // zero.
    if (state.production != 0)
        state.unitCost = static_cast<float>(static_cast<double>(state.costs) / state.production);

    // The investment is charged in full in the turn it is made, although it adds to capital a turn
    // later; depreciation is not deducted.
    double profit = static_cast<double>(decision.price) * state.sold -
                    (static_cast<double>(decision.innovation) + decision.marketing + state.storageCost +
                     state.labourCost + decision.capitalInvestment + state.costs);
    // A loss pays no tax. A profit of 490 pays 147 and leaves 343.
    state.profitTax = static_cast<float>(profit > 0 ? PROFIT_TAX_RATE * profit : 0.0);
    state.profit = static_cast<float>(profit - state.profitTax);
    state.cash += state.profit;
    state.assets = static_cast<float>(static_cast<double>(decision.price) * state.stock +
                                      state.newFixedCapital + state.cash);

    if (state.cash < 0) {
        state.debt = -state.cash;
        // The assets already include the negative cash, so debt counts twice: with goods and
        // capital worth 1000 together, the firm fails once debt passes 500.
        if (state.debt > state.assets) {
            result.outcome = TurnOutcome::bankrupt;
            return result;
        }
    } else {
        state.debt = 0;
    }

    // Reached only by a firm that goes on; the new capital becomes the base of the next turn.
    state.fixedCapital = state.newFixedCapital;
    // The figure shown is capped by the investment: capital of 920 gives 110.4 with an investment
    // of 140, but 50 with one of 50.
    state.depreciation =
        std::min(static_cast<float>(DEPRECIATION_RATE * state.fixedCapital), decision.capitalInvestment);
    return result;
}

}  // namespace firma
