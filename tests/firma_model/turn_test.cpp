// Turns of the manager game's model worked out by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "firma/model/model_state.h"

namespace {

using namespace firma;

constexpr double MONEY = 0.01;

class ManagerTurnTest : public ::testing::Test {
protected:
    void SetUp() override { GameStartBlock(model); }
    ManagerModelState model;
    ManagerTurnState& s = model.state;
    const std::array<float, TURN_SLOTS>& Row(int row) { return model.history[static_cast<std::size_t>(row)]; }
};

// Turn 1 with the start decisions (production 60, innovation 0, marketing 100, investment 140,
// price 40, sales plan 50):
//   effects 0, 100, 140; sales check 50 <= 31 + min(60, 64) + 0.5
//   K' = 1000 - 120 + 40 = 920 (last turn's capital effect), L = 92, labour cost 46
//   capacity 0.11 * 920^0.8 * 92^0.2 = 101.2 * 10^-0.2 = 63.8529; production 60
//   demand 30 - 38 + 10 = 2, 15 - 26 + 35 = 24, 10 - 4 + 15 = 21 (n = 0): 47
//   stock 31 + 60 = 91, sold 47 (below the plan of 50), stock 44, storage 8.5 * 44 = 374
//   costs (20 - 10 / 2) * 60 = 900, unit cost 15
//   profit 40 * 47 - (0 + 100 + 374 + 46 + 140 + 900) = 320, tax 96, after tax 224
//   cash 743 + 224 = 967, assets 40 * 44 + 920 + 967 = 3647
//   K = 920, depreciation min(0.12 * 920, 140) = 110.4
// Turn 2 with every effect above its threshold (production 80, innovation 150, marketing 200,
// investment 300, price 50, sales plan 80):
//   innovation effect 100 + 30 / (1000 e^-12 + 1) = 129.8168; sum of innovation 150
//   marketing effect 150 + 50 / (10 e^-2 + 1) = 171.2463; capital 200 + 50 / (10 e^-3 + 1) = 233.3807
//   sales check 80 <= 44 + min(80, 63.85) + 0.5 = 108.35
//   K' = 920 - 110.4 + 140 = 949.6, L = 94.96, labour cost 47.48, capacity 0.0694053 * 949.6 = 65.9073
//   production cut from 80 to 65.9073
//   demand (n = 1): (30 - 47.5 + 17.1246 + 2.5963) e^0.008 = 2.2388,
//                   (15 - 32.5 + 59.9362 + 1.2982) e^-0.005 = 43.5162,
//                   (10 - 5 + 25.6869 + 32.4542) e^-0.01 = 62.5129: 108.2679
//   stock 44 + 65.9073 = 109.9073, sold min(108.27, 109.91) capped by the plan: 80, stock 29.9073
//   storage 254.2119; unit cost 20 - 10 / (e^-0.15 + 1) = 14.6257, costs 963.9402
//   profit 4000 - (150 + 200 + 254.2119 + 47.48 + 300 + 963.9402) = 2084.3679, tax 625.3104
//   after tax 1459.0575, cash 2426.0575, assets 50 * 29.9073 + 949.6 + 2426.0575 = 4871.0216
//   K = 949.6, depreciation min(113.952, 300) = 113.952
TEST_F(ManagerTurnTest, FirstTurnFromTheStartValuesThenEveryEffectAboveItsThreshold) {
    TurnResult r = GameComputeTurn(model);
    ASSERT_EQ(r.outcome, TurnOutcome::computed);
    EXPECT_FALSE(r.capacityCut);
    EXPECT_FLOAT_EQ(s.newFixedCapital, 920);
    EXPECT_FLOAT_EQ(s.fixedCapital, 920);
    EXPECT_FLOAT_EQ(s.labour, 92);
    EXPECT_FLOAT_EQ(s.labourCost, 46);
    EXPECT_NEAR(s.capacity, 63.8529, 1e-3);
    EXPECT_FLOAT_EQ(s.production, 60);
    EXPECT_FLOAT_EQ(s.demand[0], 2);
    EXPECT_FLOAT_EQ(s.demand[1], 24);
    EXPECT_FLOAT_EQ(s.demand[2], 21);
    EXPECT_FLOAT_EQ(s.sold, 47);
    EXPECT_FLOAT_EQ(s.stock, 44);
    EXPECT_FLOAT_EQ(s.storageCost, 374);
    EXPECT_FLOAT_EQ(s.costs, 900);
    EXPECT_FLOAT_EQ(s.unitCost, 15);
    EXPECT_FLOAT_EQ(s.profitTax, 96);
    EXPECT_FLOAT_EQ(s.profit, 224);
    EXPECT_FLOAT_EQ(s.cash, 967);
    EXPECT_FLOAT_EQ(s.assets, 3647);
    EXPECT_FLOAT_EQ(s.debt, 0);
    EXPECT_NEAR(s.depreciation, 110.4, 1e-4);
    EXPECT_FLOAT_EQ(s.previousCapitalEffect, 140);
    EXPECT_EQ(s.turnsInBlock, 1);
    EXPECT_EQ(model.turnSlots.index, 1);
    EXPECT_EQ(model.turnSlots.blockEnd[1], 1);

    s.decision = {80, 150, 200, 300, 50, 80};
    r = GameComputeTurn(model);
    ASSERT_EQ(r.outcome, TurnOutcome::computed);
    EXPECT_TRUE(r.capacityCut);
    EXPECT_NEAR(s.innovationEffect, 129.8168, 1e-3);
    EXPECT_NEAR(s.marketingEffect, 171.2463, 1e-3);
    EXPECT_NEAR(s.capitalEffect, 233.3807, 1e-3);
    EXPECT_FLOAT_EQ(s.cumulativeInnovation, 150);
    EXPECT_NEAR(s.newFixedCapital, 949.6, 1e-3);
    EXPECT_NEAR(s.previousCapitalEffect, 233.3807, 1e-3);
    EXPECT_NEAR(s.labour, 94.96, 1e-4);
    EXPECT_NEAR(s.labourCost, 47.48, 1e-4);
    EXPECT_NEAR(s.capacity, 65.9073, 1e-3);
    EXPECT_NEAR(s.production, 65.9073, 1e-3);
    EXPECT_NEAR(s.demand[0], 2.2388, 1e-3);
    EXPECT_NEAR(s.demand[1], 43.5162, 1e-3);
    EXPECT_NEAR(s.demand[2], 62.5129, 1e-3);
    EXPECT_FLOAT_EQ(s.sold, 80);
    EXPECT_NEAR(s.stock, 29.9073, 1e-3);
    EXPECT_NEAR(s.storageCost, 254.2119, MONEY);
    EXPECT_NEAR(s.unitCost, 14.6257, 1e-3);
    EXPECT_NEAR(s.costs, 963.9402, MONEY);
    EXPECT_NEAR(s.profitTax, 625.3104, MONEY);
    EXPECT_NEAR(s.profit, 1459.0575, MONEY);
    EXPECT_NEAR(s.cash, 2426.0575, MONEY);
    EXPECT_NEAR(s.assets, 4871.0216, MONEY);
    EXPECT_NEAR(s.fixedCapital, 949.6, 1e-3);
    EXPECT_NEAR(s.depreciation, 113.952, 1e-3);
    EXPECT_EQ(s.turnsInBlock, 2);

    // Slot 2 holds the turn; the demand rows to the nearest whole number: 2, 44, 63, sum 109.
    const std::array<double, HISTORY_ROWS> expected = {
        65.9073, 65.9073,  963.9402,  14.6257,   113.952, 150,       200, 300, 50, 80,
        29.9073, 254.2119, 1459.0575, 2426.0575, 949.6,   4871.0216, 2,   44,  63, 109,
    };
    for (int row = 0; row < HISTORY_ROWS; ++row)
        EXPECT_NEAR(Row(row)[2], expected[row], MONEY) << "row " << row;
    EXPECT_FLOAT_EQ(Row(16)[1], 2);
    EXPECT_FLOAT_EQ(Row(17)[1], 24);
    EXPECT_FLOAT_EQ(Row(19)[1], 47);
}

// A refused sales plan changes only the effects and the sum of innovation: retrying with an
// acceptable plan then costs less a unit. Sales plan 92 > 31 + 60 + 0.5.
TEST_F(ManagerTurnTest, RefusedSalesPlanStillAddsItsInnovation) {
    s.decision.innovation = 500;
    s.decision.salesPlan = 92;
    const ManagerTurnState before = s;
    TurnResult r = GameComputeTurn(model);
    EXPECT_EQ(r.outcome, TurnOutcome::salesPlanTooHigh);
    EXPECT_FLOAT_EQ(s.cumulativeInnovation, 500);
    EXPECT_NEAR(s.innovationEffect, 100 + 30 / (1000 * std::exp(-40.0) + 1), 1e-4);
    EXPECT_FLOAT_EQ(s.capacity, before.capacity);
    EXPECT_FLOAT_EQ(s.stock, before.stock);
    EXPECT_FLOAT_EQ(s.cash, before.cash);
    EXPECT_FLOAT_EQ(s.fixedCapital, before.fixedCapital);
    EXPECT_FLOAT_EQ(s.previousCapitalEffect, before.previousCapitalEffect);
    EXPECT_EQ(s.turnsInBlock, 0);
    EXPECT_EQ(model.turnSlots.index, 0);

    // Second refusal: 1000 in all; then the plan of 50 goes through with production 60 at
    // (20 - 10 / (e^-1.5 + 1)) = 11.8243 a unit (the turn's own 500 makes 1500).
    GameComputeTurn(model);
    EXPECT_FLOAT_EQ(s.cumulativeInnovation, 1000);
    s.decision.salesPlan = 50;
    r = GameComputeTurn(model);
    ASSERT_EQ(r.outcome, TurnOutcome::computed);
    EXPECT_FLOAT_EQ(s.cumulativeInnovation, 1500);
    EXPECT_NEAR(s.unitCost, 20 - 10 / (std::exp(-1.5) + 1), 1e-4);
}

// Bankruptcy: price 0, spending 9000 each, sales plan 0. Turn 1:
//   K' = 920, capacity 63.8529, production 60; nothing sold: stock 91, storage 773.5, labour cost 46
//   unit cost 20 - 10 / (e^-9 + 1) = 10.00123, costs 600.074
//   profit -(9000 + 9000 + 773.5 + 46 + 9000 + 600.074) = -28419.574, no tax
//   cash 743 - 28419.574 = -27676.574, assets 0 * 91 + 920 - 27676.574 = -26756.574
//   debt 27676.574 > assets: bankrupt; K stays 1000, depreciation stays 0.
TEST_F(ManagerTurnTest, BankruptcyCountsTheTurnOnceAndStopsTheBlock) {
    s.decision = {60, 9000, 9000, 9000, 0, 0};
    TurnResult r = GameComputeTurn(model);
    ASSERT_EQ(r.outcome, TurnOutcome::bankrupt);
    EXPECT_NEAR(s.costs, 600.074, MONEY);
    EXPECT_NEAR(s.cash, -27676.574, MONEY);
    EXPECT_NEAR(s.assets, -26756.574, MONEY);
    EXPECT_NEAR(s.debt, 27676.574, MONEY);
    EXPECT_FLOAT_EQ(s.fixedCapital, 1000);
    EXPECT_FLOAT_EQ(s.depreciation, 0);
    EXPECT_EQ(s.bankrupt, 1);
    EXPECT_EQ(s.turnsInBlock, 1);
    EXPECT_EQ(model.turnSlots.index, 1);
    EXPECT_EQ(model.turnSlots.blockEnd[1], 1);
    EXPECT_NEAR(Row(13)[1], -27676.574, MONEY);

    // F2 again runs no model step, whatever the decisions.
    s.decision = {60, 0, 100, 140, 40, 50};
    const ManagerTurnState before = s;
    r = GameComputeTurn(model);
    EXPECT_EQ(r.outcome, TurnOutcome::bankruptAgain);
    EXPECT_FLOAT_EQ(s.cash, before.cash);
    EXPECT_FLOAT_EQ(s.cumulativeInnovation, 9000);
    EXPECT_FLOAT_EQ(s.capacity, before.capacity);
    EXPECT_EQ(s.turnsInBlock, 1);
    EXPECT_EQ(model.turnSlots.index, 1);

    // The restart clears the flag.
    GameEndBlock(model, false);
    GameStartBlock(model);
    EXPECT_EQ(s.bankrupt, 0);
    EXPECT_EQ(GameComputeTurn(model).outcome, TurnOutcome::computed);
}

// A negative cash that the assets still cover keeps the debt and the game goes on. Start decisions
// with innovation 2000: innovation effect 130, demand 30 - 38 + 10 + 2.6 = 4.6, 25.3, 53.5
//   (83.4), sold 50 (the plan), stock 41, storage 348.5; unit cost 20 - 10 / (e^-2 + 1) = 11.1920,
//   costs 671.522; profit 2000 - (2000 + 100 + 348.5 + 46 + 140 + 671.522) = -1306.022
//   cash 743 - 1306.022 = -563.022, assets 40 * 41 + 920 - 563.022 = 1996.978 > debt 563.022
TEST_F(ManagerTurnTest, NegativeCashCoveredByTheAssetsKeepsTheDebt) {
    s.decision.innovation = 2000;
    ASSERT_EQ(GameComputeTurn(model).outcome, TurnOutcome::computed);
    EXPECT_FLOAT_EQ(s.sold, 50);
    EXPECT_NEAR(s.costs, 671.522, MONEY);
    EXPECT_NEAR(s.cash, -563.022, MONEY);
    EXPECT_NEAR(s.debt, 563.022, MONEY);
    EXPECT_NEAR(s.assets, 1996.978, MONEY);
    EXPECT_FLOAT_EQ(s.profitTax, 0);
    EXPECT_FLOAT_EQ(s.fixedCapital, 920);
    EXPECT_EQ(s.turnsInBlock, 1);
}

// Cash back at or above 0 clears the debt: start decisions, profit 224 on cash -100.
TEST_F(ManagerTurnTest, CashAboveZeroClearsTheDebt) {
    s.cash = -100;
    s.debt = 100;
    ASSERT_EQ(GameComputeTurn(model).outcome, TurnOutcome::computed);
    EXPECT_FLOAT_EQ(s.cash, 124);
    EXPECT_FLOAT_EQ(s.debt, 0);
}

}  // namespace
