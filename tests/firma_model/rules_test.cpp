// The manager game's single rules: the effects, the demand, the sales-plan check, the word forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "firma/model/effects.h"
#include "firma/model/turn_model.h"

namespace {

using namespace firma;

// Each effect equals the spending up to its threshold and jumps just above it:
// 100 + 30 / (1000 e^-8 + 1) = 122.464, 150 + 50 / (10 e^-1.5 + 1) = 165.474,
// 200 + 50 / (10 e^-2 + 1) = 221.246; far above they approach 130, 200 and 250.
TEST(ManagerEffects, AroundTheThresholds) {
    struct Case {
        double (*effect)(double);
        double spending;
        double expected;
    };
    const Case cases[] = {
        {InnovationEffect, 0, 0},
        {InnovationEffect, 100, 100},
        {InnovationEffect, 100.0001, 122.464},
        {InnovationEffect, 101, 122.907},
        {InnovationEffect, 9999, 130},
        {MarketingEffect, 0, 0},
        {MarketingEffect, 150, 150},
        {MarketingEffect, 150.0001, 165.474},
        {MarketingEffect, 9999, 200},
        {CapitalEffect, 140, 140},
        {CapitalEffect, 200, 200},
        {CapitalEffect, 200.0001, 221.246},
        {CapitalEffect, 9999, 250},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.effect(c.spending), c.expected, 1e-3) << c.spending;
}

// Without marketing no market buys, whatever the price; a negative level is 0 before the trend.
TEST(ManagerDemand, ByMarket) {
    struct Case {
        int market;
        double price, marketing, innovation;
        int n;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 0, 130, 0, 0},
        {1, 0, 0, 130, 5, 0},
        {2, 0, 0, 0, 0, 0},
        {0, 40, 100, 0, 0, 2},
        {0, 40, 100, 0, 10, 2 * 1.0832871},      // e^0.08
        {1, 40, 100, 100, 10, 25 * 0.9512294},   // 15 - 26 + 35 + 1, e^-0.05
        {2, 40, 100, 100, 100, 46 * 0.3678794},  // 10 - 4 + 15 + 25, e^-1
        {0, 100, 100, 0, 0, 0},                  // 30 - 95 + 10 < 0
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MarketDemand(c.market, c.price, c.marketing, c.innovation, c.n), c.expected, 1e-4)
            << c.market << " " << c.price << " " << c.marketing;
}

// The sales plan may reach stock + min(production plan, last capacity) + 0.5. Stock 31, capacity 64.
TEST(ManagerSalesPlan, CheckAtStockPlusPossibleProductionPlusHalf) {
    struct Case {
        float productionPlan, salesPlan, stock;
        bool exceeds;
    };
    const Case cases[] = {
        {60, 91.5f, 31, false}, {60, 91.6f, 31, true}, {100, 95.5f, 31, false},  // capacity 64 counts
        {100, 95.6f, 31, true}, {0, 31.5f, 31, false}, {0, 32, 31, true},
        {60, 0, -1, true},  // a negative stock
    };
    for (const Case& c : cases) {
        ManagerTurnState state;
        state.decision.productionPlan = c.productionPlan;
        state.decision.salesPlan = c.salesPlan;
        state.stock = c.stock;
        EXPECT_EQ(SalesPlanExceeds(state), c.exceeds)
            << c.productionPlan << " " << c.salesPlan << " " << c.stock;
    }
}

// Production is cut to the turn's own capacity (63.8529 in the first turn, K' 920) while the sales
// check took the last turn's 64: a plan of 64 passes the check and is then cut.
TEST(ManagerCapacity, PlanAboveTheTurnsCapacityIsCut) {
    struct Case {
        float productionPlan;
        bool cut;
        double production;
    };
    const Case cases[] = {
        {63, false, 63},     {63.85f, false, 63.85}, {63.86f, true, 63.8529},
        {64, true, 63.8529}, {9999, true, 63.8529},
    };
    for (const Case& c : cases) {
        ManagerTurnState state;
        state.decision.productionPlan = c.productionPlan;
        state.decision.salesPlan = 95;  // 31 + min(plan, 64) + 0.5 for the plans of 64 and more
        if (c.productionPlan < 64) state.decision.salesPlan = 50;
        const TurnResult r = TurnCompute(state);
        EXPECT_EQ(r.outcome, TurnOutcome::computed) << c.productionPlan;
        EXPECT_EQ(r.capacityCut, c.cut) << c.productionPlan;
        EXPECT_NEAR(state.production, c.production, 1e-3) << c.productionPlan;
    }
}

TEST(ManagerBankruptcy, HeldOutWordForms) {
    struct Case {
        int turns;
        const char* text;
    };
    const Case cases[] = {
        {1, "ВЫ ПРОДЕРЖАЛИСЬ 1 ПАРТИЮ"}, {2, "ВЫ ПРОДЕРЖАЛИСЬ 2 ПАРТИИ"},   {4, "ВЫ ПРОДЕРЖАЛИСЬ 4 ПАРТИИ"},
        {5, "ВЫ ПРОДЕРЖАЛИСЬ 5 ПАРТИЙ"}, {11, "ВЫ ПРОДЕРЖАЛИСЬ 11 ПАРТИЙ"}, {21, "ВЫ ПРОДЕРЖАЛИСЬ 21 ПАРТИЙ"},
    };
    for (const Case& c : cases) {
        char line[64];
        std::snprintf(line, sizeof line, BankruptcyHeldOutFormat(c.turns), c.turns);
        EXPECT_STREQ(line, c.text);
    }
}

}  // namespace
