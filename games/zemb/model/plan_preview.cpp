/*
 * Projects the finances of the next turn from the current plan, without changing the state and
 * without random draws. PlanComputePreview adds up inflows and costs, then derives profit, tax and
 * the new working capital, taking the planned sales as sold. PlanKeepPreview is the separate step
 * that writes three of its sums back.
 */
#include "zemb/model/plan_preview.h"

#include <algorithm>

#include "zemb/model/turn_calc.h"

namespace zemb {

PlanPreview PlanComputePreview(const EnterpriseConfig& c, const EnterpriseState& s, int turnsPlayed) {
    PlanPreview p;
    const int markets = MarketsInPlay(c);
    // After turn 3 the working capital to start from lies in slot 4, while the fixed capital
    // reached lies in slot 3. The clamps keep both indexes inside their arrays.
    const int next = std::clamp(turnsPlayed + 1, 1, CAPITAL_SLOTS - 1);
    const int current = std::clamp(turnsPlayed, 0, TURN_SLOTS - 1);

    p.workCap = s.workCap[next];
    for (int k = 0; k < CREDIT_KINDS; ++k) {
        p.credit += s.creditTake[k];
        p.creditService += s.creditRepay[k];
        // A new take stands for the whole debt of its kind; otherwise the repayment is taken off,
        // down to 0. One turn's interest follows: a debt of 1000 less 400 at 10 % gives 660.
        const double owed = s.creditTake[k] > 0
                                ? s.creditTake[k]
                                : std::max(static_cast<double>(s.debt[k]) - s.creditRepay[k], 0.0);
        p.obligations += owed * (1 + c.creditRate[k] * 0.01);
    }
    p.depositReturn = s.depositWithdraw;
    p.inflows = p.workCap + p.credit + p.depositReturn;

    for (int g = 0; g < GOODS; ++g) {
        p.production += static_cast<double>(s.unitCost[g]) * s.prodPlan[0][g];
        p.reconstruction += s.reconPlan[g];
        p.rnd += s.rnd[0][g];
        p.design += s.design[g];
        p.storage += STORAGE_COST_PER_UNIT * s.stock[0][g];
        p.amortisation += s.amortPlan[g];
        p.development += s.devPlan[g];
        p.fixedAssets += s.fixCap[g][current];
        for (int m = 0; m < markets; ++m) {
            p.advertising += s.adv[g][m];
            p.revenue += static_cast<double>(s.salesPlan[0][g][m]) * s.price[0][g][m];
        }
    }
    for (int m = 0; m < markets; ++m) p.transport += TransportCost(c, s, m, turnsPlayed + 1);
    p.costs = p.production + p.transport + p.reconstruction + p.rnd + p.design + p.advertising + p.storage +
              p.amortisation + p.development;

    p.depositPut = s.depositPut;
    p.depositLevel = static_cast<double>(s.deposit) + s.depositPut - s.depositWithdraw;
    // Money put in now earns nothing yet: a deposit of 500 with 200 put and 100 withdrawn has a
    // level of 600 but earns on 400.
    p.depositInterest = c.depositRate * 0.01 * (p.depositLevel - p.depositPut);
    p.profit = p.revenue + p.depositInterest - p.costs;
    // A loss is not taxed.
    p.tax = p.profit > 0 ? c.profitTax * 0.01 * p.profit : 0;
    p.netProfit = p.profit - p.tax - p.creditService;
    p.newWorkCap = p.netProfit + p.inflows - p.depositPut;
    p.balance = p.inflows - p.costs;
    return p;
}

void PlanKeepPreview(const PlanPreview& preview, EnterpriseState& state) {
    state.creditTakenTotal = static_cast<float>(preview.credit);
    state.repaidTotal = static_cast<float>(preview.creditService);
    state.projectedBalance = static_cast<float>(preview.balance);
}

}  // namespace zemb
