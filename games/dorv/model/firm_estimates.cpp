#include "dorv/model/firm_estimates.h"

#include <algorithm>
#include <cmath>

#include "dorv/model/firm_costs.h"

namespace dorv {

void FirmEstimateParameters(FirmState& state, FirmHistory& history) {
    const int s = state.turnSlot;
    const int n = state.turnsInBlock;
    auto at = [&history](int row, int slot) -> float& { return FirmHistoryAt(history, row, slot); };
    auto slotOf = [s, n](int j) { return s - n + j; };  // the block's turn j, 1 .. n
    auto unitCost = [&] {
        return static_cast<float>(FirmUnitCost(state, at(FIRM_ROW_OUTPUT, s), at(FIRM_ROW_STOCK, s)));
    };

    if (state.firmTurns == 1) {
        state.estA1 = state.estA2 = state.estB1 = FIRM_NO_VALUE;
        state.estSb = unitCost();
        return;
    }

    // Demand slope: measured when the price moved, else carried from the previous turn.
    const double price = at(FIRM_ROW_PRICE, s);
    const double prevPrice = at(FIRM_ROW_PRICE, s - 1);
    if (price != prevPrice) {
        const double dd = static_cast<double>(at(FIRM_ROW_DEMAND, s)) - at(FIRM_ROW_DEMAND, s - 1);
        state.demandSlope = static_cast<float>(std::fabs(dd / (price - prevPrice)));
        state.slopeFresh = 1;
        at(FIRM_ROW_SLOPE_FRESH, s) = 1;
        if (at(FIRM_ROW_SLOPE_FRESH, s - 1) == 0) at(FIRM_ROW_SLOPE_FRESH, s - 1) = 1;
    } else if (at(FIRM_ROW_SLOPE_FRESH, s - 1) != FIRM_NO_VALUE) {
        state.slopeFresh = 0;
        at(FIRM_ROW_SLOPE_FRESH, s) = 0;
        state.demandSlope = at(FIRM_ROW_DEMAND_SLOPE, s - 1);
    } else {
        state.estA1 = state.estA2 = state.estB1 = FIRM_NO_VALUE;
        state.estSb = unitCost();
        return;
    }
    at(FIRM_ROW_DEMAND_SLOPE, s) = state.demandSlope;

    // Supply slope against the latest earlier turn of the block at another price.
    for (int j = n - 1; j >= 1; --j) {
        const double otherPrice = at(FIRM_ROW_PRICE, slotOf(j));
        if (otherPrice == price) continue;
        const double dq = static_cast<double>(at(FIRM_ROW_OUTPUT, s)) - at(FIRM_ROW_OUTPUT, slotOf(j));
        state.supplySlope = static_cast<float>(std::fabs(dq / (price - otherPrice)));
        break;
    }

    // A1: the mean of the fresh slopes among the block's first eight turns.
    double sum = 0;
    int count = 0;
    for (int j = 1; j <= std::min(n, 8); ++j) {
        const float slope = at(FIRM_ROW_DEMAND_SLOPE, slotOf(j));
        if (slope != FIRM_NO_VALUE && at(FIRM_ROW_SLOPE_FRESH, slotOf(j)) == 1) {
            sum += slope;
            ++count;
        }
    }
    state.estA1 = count > 0 ? static_cast<float>(sum / count) : state.demandSlope;

    // A2: the mean of the earlier supply slopes and this one.
    sum = 0;
    count = 0;
    for (int j = 1; j <= n - 1; ++j) {
        const float slope = at(FIRM_ROW_SUPPLY_SLOPE, slotOf(j));
        if (slope != FIRM_NO_VALUE) {
            sum += slope;
            ++count;
        }
    }
    state.estA2 = static_cast<float>((sum + state.supplySlope) / (count + 1));

    // B1: demand at price 0 along the slope; it never falls within a block.
    state.estB1 = static_cast<float>(at(FIRM_ROW_DEMAND, s) + price * state.estA1);
    if (at(FIRM_ROW_EST_B1, s - 1) > state.estB1) state.estB1 = at(FIRM_ROW_EST_B1, s - 1);

    state.estSb = unitCost();
}

}  // namespace dorv
