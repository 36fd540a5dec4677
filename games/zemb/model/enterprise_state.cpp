/*
 * Builds the state a block of turns starts from. GameStartBlock assigns a fresh EnterpriseState,
 * then clears the totals, applies the configuration and fills in the opening plans, prices and
 * advertising. ConfigApplyStart and GameInitState write different fields, so neither undoes the
 * other.
 */
#include "zemb/model/enterprise_state.h"

#include <algorithm>
#include <cmath>

namespace zemb {
namespace {

// Upper bound for the opening production plan per good; ConfigApplyStart lowers it when capacity
// is smaller.
constexpr PerGood<float> START_PRODUCTION = {20, 30, 50};
constexpr PerGood<float> INIT_RECON = {100, 0, 50};
constexpr PerGood<float> INIT_RND = {50, 0, 0};
constexpr PerGood<float> INIT_AMORT = {120, 190, 540};
constexpr PerGood<float> INIT_ATTRACT = {1.05f, 1.02f, 0.97f};
constexpr PerMarket<float> INIT_ADV_PER_GOOD = {24, 10, 4, 0, 14};
constexpr float INIT_DESIGN_PER_GOOD = 10;
// One row per enterprise, the player's first, with one price per good that is then used in all
// markets.
constexpr PerEnterprise<PerGood<float>> INIT_PRICE = {
    PerGood<float>{90, 120, 80}, PerGood<float>{100, 110, 150}, PerGood<float>{70, 130, 105},
    PerGood<float>{120, 100, 130}};

}  // namespace

// Clears a chosen set of fields only: the competitors' stock rows, working capital and the credit
// kind are among those that stay.
void ResetTurnTotals(EnterpriseState& s) {
    s.creditTakenTotal = 0;
    s.lastCreditTaken = 0;
    s.depositInterest = 0;
    s.maxCredit = 0;
    s.repaidTotal = 0;
    s.netProfit = 0;
    s.profit = 0;
    s.deposit = 0;
    s.depositPut = 0;
    s.depositWithdraw = 0;
    s.lastDepositPut = 0;
    s.lastDepositWithdrawn = 0;
    s.lastDeposit = 0;
    s.prodCost = 0;
    s.fixedAssets = 0;
    s.borrowed = 0;
    s.creditTake = {};
    s.creditRepay = {};
    s.debt = {};
    s.stock[0] = {};
}

void GameInitState(EnterpriseState& s) {
    for (int e = 0; e < MAX_ENTERPRISES; ++e) {
        s.recon[e] = INIT_RECON;
        s.rnd[e] = INIT_RND;
        s.designTotal[e] = INIT_DESIGN_PER_GOOD * GOODS;
        s.advMkt[e] = INIT_ADV_PER_GOOD;
        // The constant is per good, so the market figure is three times as large: 24 becomes 72 in
        // the first market, and the total over all five is 156.
        for (float& a : s.advMkt[e]) a *= GOODS;
        s.advTotal[e] = 0;
        for (float a : s.advMkt[e]) s.advTotal[e] += a;
        for (int g = 0; g < GOODS; ++g) {
            s.attract[e][g].fill(INIT_ATTRACT[g]);
            s.price[e][g].fill(INIT_PRICE[e][g]);
        }
    }
    s.reconPlan = INIT_RECON;
    s.amortPlan = INIT_AMORT;
    s.devPlan = {};
    s.design.fill(INIT_DESIGN_PER_GOOD);
    s.adv.fill(INIT_ADV_PER_GOOD);
}

void ConfigApplyStart(const EnterpriseConfig& c, EnterpriseState& s, int turnsPlayed) {
    // The initial credit is taken in the opening turn, which books it as the debt.
    s.creditTake = {};
    // The kind indexes creditTake on the next line, so it must stay within 0 to 2.
    s.creditKind = std::clamp<int16_t>(c.creditKind, CREDIT_SHORT, CREDIT_LONG);
    s.creditTake[s.creditKind] = c.initialCredit;
    s.creditTakenTurn = 0;
    s.earliestRepayTurn = 0;
    // A short-term credit keeps 0, while the others count from the turns already played: with
    // turnsPlayed 12, medium gives 15 and long 18.
    if (s.creditKind == CREDIT_MEDIUM)
        s.earliestRepayTurn = static_cast<int16_t>(turnsPlayed + REPAY_WAIT_MEDIUM);
    if (s.creditKind == CREDIT_LONG)
        s.earliestRepayTurn = static_cast<int16_t>(turnsPlayed + REPAY_WAIT_LONG);

    s.workCap[1] = c.initialWorkingCapital;
    s.curWorkCap = c.initialWorkingCapital;
    s.newWorkCap = c.initialWorkingCapital;
    s.deposit = c.initialDeposit;

    const int markets = MarketsInPlay(c);
    for (int g = 0; g < GOODS; ++g) {
        s.fixCap[g][0] = c.fixedCapital[g];
        s.unitCost[g] = c.unitCost[g];
        s.stock[0][g] = c.stock[g];
        s.staff[g] = static_cast<float>(ConfigStartStaff(c, g));
        const double capacity = ConfigStartCapacity(c, g);
        s.cap[g][0] = static_cast<float>(capacity);
        double production = START_PRODUCTION[g];
        // Production may not exceed capacity, and the plan is in whole units. Fixed capital 3000
        // for the first good gives capacity 11.54, so its plan drops from 20 to 11.
        if (production > capacity) production = std::floor(capacity);
        if (production < 1) production = 0;
        s.prodPlan[0][g] = static_cast<float>(production);
        // Shares the plan evenly, rounded down, so shipments never add up to more than production:
        // 11 over 5 markets gives 2 each and leaves 1 unplanned. The divisor is at least 1 because
        // MarketsInPlay clamps it.
        double perMarket = std::floor(production / markets);
        if (perMarket < 1) perMarket = 0;
        // Markets out of play are not written here; they are zero because GameStartBlock starts
        // from a fresh state.
        for (int m = 0; m < markets; ++m) s.salesPlan[0][g][m] = static_cast<float>(perMarket);
    }
}

void GameStartBlock(const EnterpriseConfig& config, EnterpriseState& state, int turnsPlayed) {
    state = EnterpriseState{};
    // Must run before ConfigApplyStart, since it clears the deposit, the credit takes and the
    // player's stock that the configuration then sets.
    ResetTurnTotals(state);
    ConfigApplyStart(config, state, turnsPlayed);
    GameInitState(state);
}

}  // namespace zemb
