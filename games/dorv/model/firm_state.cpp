/*
 * Sets the firm's starting values in two layers. GameInitState resets the plan, results and
 * estimates; FirmModeStart wraps it and also sets the demand model, capacity and cost divisor,
 * which the inner reset leaves alone.
 */
#include "dorv/model/firm_state.h"

namespace dorv {

void SelectNonlinearDemand(FirmState& state) {
    state.demandModel = DEMAND_NONLINEAR;
}

void GameInitState(FirmState& state) {
    state.enteredPrice = state.enteredOutput = 0;
    state.price = state.prevPrice = 0;
    state.output = state.prevOutput = 0;
    state.demand = 0;
    state.stockStart = state.stockEnd = state.prevStockEnd = 0;
    state.soldFraction = 0;
    state.realisationPercent = state.prevRealisationPercent = 0;
    state.sales = state.prevSales = 0;
    state.costs = state.prevCosts = 0;
    state.profit = state.prevProfit = 0;
    state.marketShare = state.prevMarketShare = 0;
    state.cash = state.prevCash = FIRM_START_CASH;
    state.estA1 = state.estA2 = state.estB1 = state.estSb = FIRM_NO_VALUE;
    state.demandSlope = state.supplySlope = state.slopeFresh = FIRM_NO_VALUE;
    // Zero, not the -1 that marks that no firm block has been recorded.
    state.firmTurns = 0;
}

void FirmModeStart(FirmState& state) {
    SelectNonlinearDemand(state);
    state.capacityB = FIRM_START_CAPACITY;
    GameInitState(state);
    state.costDivisor = FIRM_COST_DIVISOR;
}

}  // namespace dorv
