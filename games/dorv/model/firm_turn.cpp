/*
 * Plays one turn of a simulated firm: the entered price and output go in, and demand, sales,
 * stock, costs, profit and cash come out in the shared FirmState. FirmComputeTurn comes first,
 * then FirmCloseTurn, which files the result and moves it into the previous values, then
 * FirmSettleTurn, which tests the cash. Capacity and cash accumulate, so computing the same turn
 * twice would count it twice.
 */
#include "dorv/model/firm_turn.h"

#include <cmath>

#include "dorv/model/firm_costs.h"
#include "dorv/model/firm_estimates.h"

namespace dorv {

const char FIRM_MSG_HISTORY_FULL_1[] = " Таблица истории заполнена.";
const char FIRM_MSG_HISTORY_FULL_2[] = " Закончите блок клавишей F9.";
const char FIRM_MSG_BANKRUPT[] = " Вы банкрот !!! Повторить игру ?";

void FirmComputeDemand(FirmState& state, pc::RandomSource& random) {
    state.capacityB = static_cast<int16_t>(state.capacityB + FIRM_CAPACITY_STEP);
    // firmTurns counts closed turns, so a is 200 in the first turn and grows by 1% with each one
    // closed.
    const double a = 200.0 * std::pow(1.01, state.firmTurns);
    random.SeedFromClock();
    const int noise = pc::RandomScaled(random, 31);
    const double b = state.capacityB;
    const double p = state.price;
    if (state.demandModel == DEMAND_LINEAR) {
        // Taking 15 off the draw of 0 .. 30 centres the noise on 0. The sum can fall below 0,
        // which FirmComputeTurn treats as no demand.
        state.demand = static_cast<float>(b - a * std::pow(p, 1.1) + noise - 15);
        return;
    }
    // This k makes the curve start at b when the price is 0. With a = 200 and b = 1000, p0 is 5
    // and k is 40, so a price of 3 gives 160 before the noise.
    const double k = a * a / b;
    const double p0 = b / a;  // without noise the demand falls from B at price 0 to 0 here
    state.demand = p > p0 ? 0.0f : static_cast<float>(noise + k * (p - p0) * (p - p0) - 15);
}

FirmTurnOutcome FirmComputeTurn(FirmState& state, pc::RandomSource& random) {
    if (!FirmHistoryHasRoom(state)) return FirmTurnOutcome::historyFull;
    state.price = state.enteredPrice;
    state.output = state.enteredOutput;
    state.costs = static_cast<float>(FirmProductionCost(state, state.output));
    FirmComputeDemand(state, random);
    const double offer = static_cast<double>(state.output) + state.stockStart;

    if (state.demand <= 0) {
        state.realisationPercent = 0;
        state.soldFraction = 0;
        state.demand = 0;
        state.stockEnd = static_cast<float>(offer);
    } else if (offer > state.demand) {
        // With 100 made, 20 in stock and a demand of 90, the fraction is 0.75, and 30 units stay
        // in stock.
        state.soldFraction = static_cast<float>(state.demand / offer);
        state.realisationPercent = 100.0f * state.soldFraction;
        state.stockEnd = static_cast<float>(offer - state.demand);
    } else {
        state.realisationPercent = 100;
        state.soldFraction = 1;
        state.stockEnd = 0;
    }
    // Storage is charged on the unsold units, so this has to follow stockEnd and come before the
    // profit.
    state.costs = static_cast<float>(state.costs + FIRM_STORAGE_COST * state.stockEnd);
    state.profit = static_cast<float>(offer * state.price * state.soldFraction - state.costs);

    state.cash = static_cast<float>(static_cast<double>(state.cash) + state.profit);
    state.marketShare =
        state.demand == 0 ? 0.0f : static_cast<float>(offer * state.soldFraction * 100 / state.demand);
    if (state.firmTurns == 0) state.prevMarketShare = 0;
    state.sales = static_cast<float>(offer * state.soldFraction);
    // An empty offer that met some demand went through the full-sale branch above; its 100% is
    // taken back here.
    if (offer <= 0) state.realisationPercent = 0;
    return FirmTurnOutcome::computed;
}

bool FirmCloseTurn(FirmState& state, FirmHistory& history) {
    if (!FirmHistoryHasRoom(state)) return false;
    ++state.firmTurns;
    ++state.turnSlot;
    ++state.turnsInBlock;
    state.blockTable[state.currentBlock + 1] = state.turnSlot;

    HistoryRecordTurn(state, history);  // the estimation reads the new column
    FirmEstimateParameters(state, history);
    HistoryRecordTurn(state, history);

    state.prevPrice = state.price;
    state.prevOutput = state.output;
    state.prevRealisationPercent = state.realisationPercent;
    state.prevCosts = state.costs;
    state.prevProfit = state.profit;
    state.prevSales = state.sales;
    state.prevStockEnd = state.stockEnd;
    // The unsold units become part of the next turn's offer.
    state.stockStart = state.stockEnd;
    return true;
}

FirmTurnEnd FirmSettleTurn(FirmState& state) {
    // Cash of exactly 0 is still solvent. On bankruptcy prevCash and prevMarketShare keep their
    // old values.
    if (state.cash < 0) return FirmTurnEnd::bankrupt;
    state.prevCash = state.cash;
    state.prevMarketShare = state.marketShare;
    return FirmTurnEnd::solvent;
}

}  // namespace dorv
