/*
 * Computes one turn of the player's enterprise and carries it over to the next. Compute checks the
 * plan, prices it, settles credits, runs the markets through MarketRunTurn, then updates capital,
 * capacity, deposit, tax, interest and unit costs. It works on a copy of the state and writes it
 * back only at the end, so a rejection changes nothing. GameComputeTurn and GameComputeOpening
 * share it and differ in one flag, which spares the opening interest and hands its credit to the
 * first turn. Slots indexed by turn link the turns: turn t reads slot t of the working capital and
 * writes slot t + 1.
 */
#include "zemb/model/turn_calc.h"

#include <algorithm>
#include <cmath>

#include "zemb/model/market_calc.h"

namespace zemb {
namespace {

constexpr double STAFF_PER_CAPITAL = 1.0 / CAPITAL_PER_STAFF;

// R&D plus reconstruction of a good above which its unit cost falls: by 30 %, 20 % or 10 %.
constexpr double UNIT_COST_SPEND_HIGH = 10000, UNIT_COST_SPEND_MEDIUM = 1000, UNIT_COST_SPEND_LOW = 500;

double Ratio(double value, double divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

double StorageCost(const EnterpriseState& s) {
    double units = 0;
    for (int g = 0; g < GOODS; ++g) units += s.stock[0][g];
    return STORAGE_COST_PER_UNIT * units;
}

// The bounds are exclusive: a spend of exactly 10000 gives 0.8 and one of exactly 500 gives 1.0.
double UnitCostFactor(double spend) {
    if (spend > UNIT_COST_SPEND_HIGH) return 0.7;
    if (spend > UNIT_COST_SPEND_MEDIUM) return 0.8;
    if (spend > UNIT_COST_SPEND_LOW) return 0.9;
    return 1.0;
}

TurnResult Compute(const EnterpriseConfig& c, EnterpriseState& state, int t, bool opening,
                   pc::RandomSource& random) {
    // The range also guards the slots, as t - 1 and t + 1 are used as indexes below.
    if (t < 1 || t > MAX_TURNS) return {TurnCode::blockFull};
    const int enterprises = EnterprisesInPlay(c);
    const int markets = MarketsInPlay(c);
    EnterpriseState s = state;  // committed only when the turn is accepted

    // 1-2. Plan checks.
    if (s.salesPlanChecked == 0 && PlanFirstOversoldGood(c, s) >= 0) return {TurnCode::salesPlan};
    // Slot 0 holds the starting capacity. Later turns are not rejected for this; step 13 cuts the
    // plan to the new capacity instead.
    if (t == 1) {
        for (int g = 0; g < GOODS; ++g) {
            if (s.prodPlan[0][g] > s.cap[g][0]) return {TurnCode::capacity};
        }
    }

    // 3-5. Plan totals, production and storage cost, advertising and design.
    double reconTotal = 0, amortTotal = 0, devTotal = 0, rndTotal = 0, prodCost = 0, designTotal = 0;
    for (int g = 0; g < GOODS; ++g) {
        // Has to be set before the markets run, because the technology factors there read recon
        // and not the plan.
        s.recon[0][g] = s.reconPlan[g];
        reconTotal += s.reconPlan[g];
        amortTotal += s.amortPlan[g];
        devTotal += s.devPlan[g];
        rndTotal += s.rnd[0][g];
        prodCost += static_cast<double>(s.unitCost[g]) * s.prodPlan[0][g];
        designTotal += s.design[g];
    }
    // Based on the stock before production and sales; it serves the finance check and is replaced
    // once the markets have run.
    double storageCost = StorageCost(s);
    double advTotal = 0;
    for (int m = 0; m < markets; ++m) {
        double inMarket = 0;
        for (int g = 0; g < GOODS; ++g) inMarket += s.adv[g][m];
        s.advMkt[0][m] = static_cast<float>(inMarket);
        advTotal += inMarket;
    }
    s.advTotal[0] = static_cast<float>(advTotal);
    s.designTotal[0] = static_cast<float>(designTotal);
    double advSum = 0, designSum = 0;
    for (int e = 0; e < enterprises; ++e) {
        advSum += s.advTotal[e];
        designSum += s.designTotal[e];
    }
    // An average per good and enterprise, the scale against which the markets measure each spend.
    const double avgAdv = advSum / (GOODS * enterprises);
    const double avgDesign = designSum / (GOODS * enterprises);

    // 6. Transport.
    double transTotal = 0;
    s.transCost = {};
    for (int m = 0; m < markets; ++m) {
        const double cost = TransportCost(c, s, m, t);
        s.transCost[m] = static_cast<float>(cost);
        transTotal += cost;
    }

    // 7-9. Costs against inflows; the credit takes count as they stand.
    const double fixedCosts =
        reconTotal + designTotal + rndTotal + advTotal + devTotal + amortTotal + storageCost;
    double totalCosts = prodCost + transTotal + fixedCosts;
    const double curWorkCap = s.workCap[t];
    double takes = 0;
    for (float take : s.creditTake) takes += take;
    double inflows = curWorkCap + takes + s.depositWithdraw;
    // Costs equal to the inflows pass here but fail the next check, as something must be left even
    // with nothing put in. With inflows of 1000 and costs of 900, a deposit of 99 passes and one
    // of 100 is rejected.
    if (totalCosts > inflows) return {TurnCode::notFinanced};
    if (inflows - totalCosts <= s.depositPut) return {TurnCode::deposit};

    // From here on no check rejects the turn, so results may be stored and random numbers drawn.
    s.reconTotal = static_cast<float>(reconTotal);
    s.amortTotal = static_cast<float>(amortTotal);
    s.devTotal = static_cast<float>(devTotal);
    s.rndTotal = static_cast<float>(rndTotal);
    s.prodCost = static_cast<float>(prodCost);
    s.transTotal = static_cast<float>(transTotal);
    s.fixedCosts = static_cast<float>(fixedCosts);
    s.curWorkCap = static_cast<float>(curWorkCap);

    // 10. Credits.
    double taken = 0, repaid = 0;
    for (int k = 0; k < CREDIT_KINDS; ++k) {
        const double debt = static_cast<double>(s.debt[k]) + s.creditTake[k] - s.creditRepay[k];
        s.debt[k] = static_cast<float>(std::max(debt, 0.0));
        taken += s.creditTake[k];
        repaid += s.creditRepay[k];
    }
    s.creditTakenTotal = static_cast<float>(taken);
    s.repaidTotal = static_cast<float>(repaid);
    s.creditService = static_cast<float>(repaid);
    s.borrowed = static_cast<float>(static_cast<double>(s.borrowed) + taken - repaid);

    // 11-12. Markets; storage of what is left.
    MarketRunTurn(c, s, t, avgAdv, avgDesign, random);
    const double storageAfter = StorageCost(s);
    // Swaps the estimated storage cost for the real one: a stock falling from 100 to 60 units
    // takes 172 off the total costs.
    totalCosts += storageAfter - storageCost;
    storageCost = storageAfter;
    s.storageCost = static_cast<float>(storageCost);
    s.totalCosts = static_cast<float>(totalCosts);

    // 13. Fixed capital, staff, capacity; the production plan within the capacity.
    for (int g = 0; g < GOODS; ++g) {
        // Slot 0 is the starting capital, the fixed reference for growth. The new capital is the
        // previous slot after depreciation plus amortisation and development: 1000 at 10 % with 50
        // and 150 added gives 1100.
        const double base = s.fixCap[g][0];
        const double capital =
            std::max(static_cast<double>(s.fixCap[g][t - 1]) * (1 - c.depreciation[g] * 0.01) +
                         s.amortPlan[g] + s.devPlan[g],
                     0.0);
        s.fixCap[g][t] = static_cast<float>(capital);
        const double staff = capital * STAFF_PER_CAPITAL;
        s.staff[g] = static_cast<float>(staff);
        // Staff is proportional to capital, so both powers together act as the capital ratio to
        // the power 0.8. If capBase equals the starting capital, doubling the capital gives 2 x
        // 2^0.8, about 3.5 times the starting capacity. A reference of 0 makes the capacity 0.
        double capacity = Ratio(capital, c.capBase[g]) * s.cap[g][0] * std::pow(Ratio(capital, base), 0.6) *
                          std::pow(Ratio(staff, base * STAFF_PER_CAPITAL), 0.2);
        capacity = std::max(capacity, 0.0);
        s.cap[g][t] = static_cast<float>(capacity);
        // This turn's production is already in stock, so the cut only affects the plan carried
        // forward: a plan of 50 with a capacity of 42.7 becomes 42.
        if (capacity < s.prodPlan[0][g]) s.prodPlan[0][g] = static_cast<float>(std::floor(capacity));
    }

    // 14. Deposit, profit, tax, new working capital.
    const double deposit = static_cast<double>(s.deposit) + s.depositPut - s.depositWithdraw;
    s.deposit = static_cast<float>(deposit);
    const double depositInterest = c.depositRate * 0.01 * (deposit - s.depositPut);
    s.depositInterest = static_cast<float>(depositInterest);
    inflows = curWorkCap + taken + s.depositWithdraw;
    s.totalInflows = static_cast<float>(inflows);
    const double profit = s.revenueTotal + depositInterest - totalCosts;
    const double tax = profit > 0 ? c.profitTax * 0.01 * profit : 0;
    // Repayments come off after tax and so do not lower it. With a profit of 200, tax of 20 % and
    // 50 repaid, the net profit is 110; inflows of 1100 and a deposit put of 60 then give a new
    // working capital of 1150.
    const double netProfit = profit - tax - repaid;
    const double newWorkCap = netProfit + inflows - s.depositPut;
    s.profit = static_cast<float>(profit);
    s.tax = static_cast<float>(tax);
    s.netProfit = static_cast<float>(netProfit);
    s.newWorkCap = static_cast<float>(newWorkCap);
    s.workCap[t + 1] = static_cast<float>(newWorkCap);

    // 15. Credit limit.
    double fixedAssets = 0;
    for (int g = 0; g < GOODS; ++g) fixedAssets += s.fixCap[g][t];
    s.fixedAssets = static_cast<float>(fixedAssets);
    s.maxCredit =
        static_cast<float>(std::max((fixedAssets + deposit + newWorkCap) * CREDIT_LIMIT_SHARE, 0.0));

    // 16-17. Interest; a credit kept beyond its term pays double. Only one credit is ever outstanding
    // (a take needs a maximum credit, which a debt makes 0): the current kind's term applies, and the
    // borrowed capital is that debt.
    TurnResult result;
    if (!opening) {
        for (int k = 0; k < CREDIT_KINDS; ++k) {
            if (s.debt[k] <= 0) continue;
            const int term = c.creditTerm[std::clamp<int>(s.creditKind, 0, CREDIT_KINDS - 1)];
            // A credit with a term of 3 taken in turn 2 is still in time in turn 5 and overdue
            // from turn 6.
            const bool overdue = term < t - s.creditTakenTurn;
            if (overdue) {
                s.overdueFlag = 1.0f;
                // Clearing the flag makes the notice appear once, not in every overdue turn.
                if (s.overdueNotice != 0) {
                    result.overdueNotice = true;
                    s.overdueNotice = 0;
                }
            }
            // Interest is added to the debt itself, so it compounds: 1000 at 10 % becomes 1100, or
            // 1200 when overdue.
            const double debt = s.debt[k] * (1 + c.creditRate[k] * 0.01 * (overdue ? 2 : 1));
            s.debt[k] = static_cast<float>(debt);
            s.borrowed = static_cast<float>(debt);
        }
    }
    if (s.borrowed > 0) {
        // Replaces the limit computed above: while anything is borrowed, no further credit is
        // open.
        s.maxCredit = 0;
    } else {
        s.overdueFlag = 0;
    }

    // 18. Unit costs: inflation, less for R&D and reconstruction.
    for (int g = 0; g < GOODS; ++g) {
        const double spend = static_cast<double>(s.rnd[0][g]) + s.recon[0][g];
        // One turn's inflation is enough, as the stored cost already carries the earlier ones. A
        // cost of 100 with 5 % inflation and a spend of 1500 becomes 100 x 1.05 x 0.8 = 84.
        s.unitCost[g] = static_cast<float>(InflationFactor(c, 1) * s.unitCost[g] * UnitCostFactor(spend));
    }

    // 19. Projection of the next turn.
    double projected = fixedCosts;
    for (int g = 0; g < GOODS; ++g) projected += static_cast<double>(s.unitCost[g]) * s.prodPlan[0][g];
    for (int m = 0; m < markets; ++m) projected += TransportCost(c, s, m, t + 1);
    s.projectedCosts = static_cast<float>(projected);
    s.projectedBalance = static_cast<float>(newWorkCap - projected);

    // 20. Market totals.
    MarketTotals(c, s);

    // The first turn starts from working capital slot 1: the opening's credit goes there.
    if (opening) s.workCap[1] = static_cast<float>(static_cast<double>(s.workCap[1]) + taken);

    // 21. End of turn.
    s.lastCreditTaken = s.creditTakenTotal;
    // The last values are copied before the orders are zeroed. Credits, repayments and deposit
    // moves apply once, while production, sales and spending plans stay as the start of the next
    // plan.
    s.lastDepositPut = s.depositPut;
    s.lastDepositWithdrawn = s.depositWithdraw;
    s.creditTakenTotal = 0;
    s.depositPut = 0;
    s.depositWithdraw = 0;
    s.lastDeposit = s.deposit;
    s.repaidTotal = 0;
    s.creditTake = {};
    s.creditRepay = {};
    // Makes the next turn check its sales plan again unless the flag is set anew.
    s.salesPlanChecked = 0;

    state = s;
    return result;
}

}  // namespace

// Only markets in play count, and a plan equal to stock plus production is allowed: with 5 in
// stock and 10 produced, 15 passes and 16 does not.
int PlanFirstOversoldGood(const EnterpriseConfig& c, const EnterpriseState& s) {
    for (int g = 0; g < GOODS; ++g) {
        double planned = 0;
        for (int m = 0; m < MarketsInPlay(c); ++m) planned += s.salesPlan[0][g][m];
        if (planned > static_cast<double>(s.stock[0][g]) + s.prodPlan[0][g]) return g;
    }
    return -1;
}

TurnMessage TurnCodeMessage(TurnCode code) {
    switch (code) {
        case TurnCode::ok:
            return {"", 0};
        case TurnCode::salesPlan:
            return MSG_SALES_PLAN;
        case TurnCode::capacity:
            return MSG_CAPACITY;
        case TurnCode::notFinanced:
            return MSG_NOT_FINANCED;
        case TurnCode::deposit:
            return MSG_DEPOSIT;
        case TurnCode::blockFull:
            return MSG_BLOCK_FULL;
    }
    return {"", 0};
}

double InflationFactor(const EnterpriseConfig& c, int n) {
    return std::pow(1.0 + c.inflation / 100.0, n);
}

// Charges the planned units, sold or not, by distance, with the inflation of t turns on the base
// rate: at 10 %, turn 2 costs 1.21 times the base.
double TransportCost(const EnterpriseConfig& c, const EnterpriseState& s, int m, int t) {
    double shipped = 0;
    for (int g = 0; g < GOODS; ++g) shipped += s.salesPlan[0][g][m];
    return InflationFactor(c, t) * c.transportCost[m] * shipped * c.distance[m];
}

TurnResult GameComputeTurn(const EnterpriseConfig& config, EnterpriseState& state, int t,
                           pc::RandomSource& random) {
    return Compute(config, state, t, false, random);
}

TurnResult GameComputeOpening(const EnterpriseConfig& config, EnterpriseState& state,
                              pc::RandomSource& random) {
    // The opening leaves its result in slot 2, and the first real turn, again at t = 1, overwrites
    // that slot.
    return Compute(config, state, 1, true, random);
}

}  // namespace zemb
