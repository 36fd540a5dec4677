// Turns of the firm mode worked out by hand from the demand, cost and sales formulas.
#include "dorv/model/firm_turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "dorv/model/firm_costs.h"
#include "dorv/model/model_state.h"
#include "scripted_random.h"

namespace {

using namespace dorv;

// Noise n = r * 31 / 32768: r 0 gives 0, r 16384 gives 15 (no noise after the -15), 32767 gives 30.
constexpr int NOISE_MINUS_15 = 0;
constexpr int NOISE_NONE = 16384;
constexpr int NOISE_PLUS_15 = 32767;

// Reals are stored as floats: compare within their rounding.
void ExpectAbout(double actual, double expected, const char* what, int turn) {
    EXPECT_NEAR(actual, expected, 0.002 + 2e-6 * std::fabs(expected)) << what << " in turn " << turn;
}

struct Plan {
    float price, output;
    int draw;
};

// What the results panel shows for a turn, before the turn is closed.
struct Shown {
    double demand, stock, sales, realisation, costs, profit, cash, share;
};

class FirmBlock : public ::testing::Test {
protected:
    void SetUp() override { FirmModeStart(m.firm); }

    // Plays the plans, checking each turn's panel, the previous turn's values beside it, and the
    // estimates the closed turn records.
    void Play(const Plan* plans, const Shown* shown, int turns) {
        Shown before = {0, 0, 0, 0, 0, 0, FIRM_START_CASH, 0};
        float beforePrice = 0, beforeOutput = 0;
        for (int t = 0; t < turns; ++t) {
            m.firm.enteredPrice = plans[t].price;
            m.firm.enteredOutput = plans[t].output;
            pctest::ScriptedRandom random{plans[t].draw};
            ASSERT_EQ(FirmComputeTurn(m.firm, random), FirmTurnOutcome::computed);
            EXPECT_EQ(random.DrawCount(), 1u);
            EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "seeded before the noise";
            const FirmState& f = m.firm;
            const Shown& e = shown[t];
            EXPECT_EQ(f.firmTurns, t);  // the panel shows firmTurns + 1 and firmTurns
            ExpectAbout(f.demand, e.demand, "demand", t + 1);
            ExpectAbout(f.price, plans[t].price, "price", t + 1);
            ExpectAbout(f.output, plans[t].output, "output", t + 1);
            ExpectAbout(f.stockEnd, e.stock, "stock", t + 1);
            ExpectAbout(f.sales, e.sales, "sales", t + 1);
            ExpectAbout(f.realisationPercent, e.realisation, "realisation", t + 1);
            ExpectAbout(f.costs, e.costs, "costs", t + 1);
            ExpectAbout(f.profit, e.profit, "profit", t + 1);
            ExpectAbout(f.cash, e.cash, "cash", t + 1);
            ExpectAbout(f.marketShare, e.share, "share", t + 1);
            ExpectAbout(f.prevPrice, beforePrice, "previous price", t + 1);
            ExpectAbout(f.prevOutput, beforeOutput, "previous output", t + 1);
            ExpectAbout(f.prevStockEnd, before.stock, "previous stock", t + 1);
            ExpectAbout(f.prevSales, before.sales, "previous sales", t + 1);
            ExpectAbout(f.prevRealisationPercent, before.realisation, "previous realisation", t + 1);
            ExpectAbout(f.prevCosts, before.costs, "previous costs", t + 1);
            ExpectAbout(f.prevProfit, before.profit, "previous profit", t + 1);
            ExpectAbout(f.prevCash, before.cash, "previous cash", t + 1);
            ExpectAbout(f.prevMarketShare, before.share, "previous share", t + 1);

            ASSERT_TRUE(FirmCloseTurn(m.firm, m.firmHistory));
            ASSERT_EQ(FirmSettleTurn(m.firm), FirmTurnEnd::solvent);
            EXPECT_EQ(m.firm.capacityB, 5030 + 30 * t);
            before = e;
            beforePrice = plans[t].price;
            beforeOutput = plans[t].output;
        }
    }

    void ExpectEstimates(int slot, double a1, double a2, double b1, double sb) {
        ExpectAbout(FirmHistoryAt(m.firmHistory, FIRM_ROW_EST_A1, slot), a1, "A1", slot);
        ExpectAbout(FirmHistoryAt(m.firmHistory, FIRM_ROW_EST_A2, slot), a2, "A2", slot);
        ExpectAbout(FirmHistoryAt(m.firmHistory, FIRM_ROW_EST_B1, slot), b1, "B1", slot);
        ExpectAbout(FirmHistoryAt(m.firmHistory, FIRM_ROW_EST_SB, slot), sb, "Sb", slot);
    }

    DorvModelState m;
};

// Production costs C(Q) = 41487 Q^0.4 / 160:
//   C(100) = 41487 * 6.309573 / 160 = 1636.033, C(500) = 41487 * 12.011246 / 160 = 3114.441,
//   C(1000) = 41487 * 15.848932 / 160 = 4109.529, C(1200) = 4420.430, C(2000) = 5422.556,
//   C(3000) = 6377.354.
//
// Nonlinear block: turn t (0 first) has A = 200 * 1.01^t, B = 5030 + 30t, k = A^2 / B, p0 = B / A,
// demand = n + k (p - p0)^2 - 15.
//   1: A 200, B 5030, k 7.952286, p0 25.15; p 10: 7.952286 * 15.15^2 = 1825.2286 (n 15).
//      Offer 1000 sells whole: costs 4109.529, profit 10000 - 4109.529 = 5890.471,
//      cash 6390.471, share 1000 * 100 / 1825.2286 = 54.7877.
//   2: A 202, B 5060, k 8.064032, p0 25.049505; p 12: 8.064032 * 13.049505^2 - 15 = 1358.2206 (n 0).
//      Offer 1200 sells whole: profit 14400 - 4420.430 = 9979.570, cash 16370.041, share 88.3509.
//   3: A 204.02, B 5090, k 8.177635, p0 24.948534; p 12: 1371.0994 + 15 = 1386.0994 (n 30).
//      Offer 2000 > demand: sold 0.693050, stock 613.9006, costs 5422.556 + 1.7 * 613.9006 =
//      6466.187, profit 1386.0994 * 12 - 6466.187 = 10167.006, cash 26537.046, share 100.
//   4: A 206.0602, B 5120, k 8.293126, p0 24.847108; p 8: 2353.7969.
//      Offer 500 + 613.9006 = 1113.9006 sells whole: profit 8911.205 - 3114.441 = 5796.764,
//      cash 32333.811, share 1113.9006 * 100 / 2353.7969 = 47.3236.
//   5: p 30 above p0 = 24.745244: no demand. Offer 100 goes to stock: costs 1636.033 + 170 =
//      1806.033, profit -1806.033, cash 30527.778, realisation 0, share 0.
// Estimates (unit cost C(Q) / Q, plus 1.7 with stock):
//   1: first turn: none; Sb = 4.109529.
//   2: fresh slope |1358.2206 - 1825.2286| / 2 = 233.504; supply |1200 - 1000| / 2 = 100;
//      A1 233.504, A2 100, B1 1358.2206 + 12 * 233.504 = 4160.269, Sb 4420.430 / 1200 = 3.683692.
//   3: same price: slope 233.504 carried; supply against turn 1: |2000 - 1000| / 2 = 500;
//      A1 233.504 (turn 2 the only fresh one), A2 (100 + 500) / 2 = 300,
//      B1 1386.0994 + 2802.048 = 4188.147, Sb 2.711278 + 1.7 = 4.411278.
//   4: fresh |2353.7969 - 1386.0994| / 4 = 241.924375, and turn 3's carried slope counts as fresh
//      now; supply |500 - 2000| / 4 = 375; A1 (233.504 + 233.504 + 241.924375) / 3 = 236.310792,
//      A2 (100 + 500 + 375) / 3 = 325, B1 2353.7969 + 8 * 236.310792 = 4244.283, Sb 6.228881.
//   5: fresh 2353.7969 / 22 = 106.990768; supply |100 - 500| / 22 = 18.181818;
//      A1 (467.008 + 241.924375 + 106.990768) / 4 = 203.980786,
//      A2 (975 + 18.181818) / 4 = 248.295455, B1 30 * 203.980786 = 6119.424, Sb 16.360330 + 1.7.
TEST_F(FirmBlock, NonlinearBlockOfFiveTurns) {
    const Plan plans[] = {
        {10, 1000, NOISE_NONE}, {12, 1200, NOISE_MINUS_15}, {12, 2000, NOISE_PLUS_15},
        {8, 500, NOISE_NONE},   {30, 100, NOISE_NONE},
    };
    const Shown shown[] = {
        {1825.2286, 0, 1000, 100, 4109.529, 5890.471, 6390.471, 54.7877},
        {1358.2206, 0, 1200, 100, 4420.430, 9979.570, 16370.041, 88.3509},
        {1386.0994, 613.9006, 1386.0994, 69.3050, 6466.187, 10167.006, 26537.046, 100},
        {2353.7969, 0, 1113.9006, 100, 3114.441, 5796.764, 32333.811, 47.3236},
        {0, 100, 0, 0, 1806.033, -1806.033, 30527.778, 0},
    };
    Play(plans, shown, 5);

    ExpectEstimates(1, -1, -1, -1, 4.109529);
    ExpectEstimates(2, 233.504, 100, 4160.269, 3.683692);
    ExpectEstimates(3, 233.504, 300, 4188.147, 4.411278);
    ExpectEstimates(4, 236.310792, 325, 4244.283, 6.228881);
    ExpectEstimates(5, 203.980786, 248.295455, 6119.424, 18.060330);
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(FirmHistoryAt(m.firmHistory, FIRM_ROW_MODEL, slot), 1.0f) << "slot " << slot;
    EXPECT_EQ(m.firm.turnSlot, 5);
    EXPECT_EQ(m.firm.blockTable[2], 5);
    // The estimates live on in the history only.
    EXPECT_EQ(m.firm.estA1, FIRM_NO_VALUE);
    EXPECT_EQ(m.firm.estSb, FIRM_NO_VALUE);
}

// Linear block: demand = B - A p^1.1 + n - 15 with no noise.
//   1: 5030 - 200 * 10^1.1 = 5030 - 200 * 12.589254 = 2512.1492. Offer 2000 sells whole:
//      costs 5422.556, profit 20000 - 5422.556 = 14577.444, cash 15077.444, share 79.6131.
//   2: 5060 - 202 * 12^1.1 = 5060 - 202 * 15.384075 = 1952.2166. Offer 3000: sold 0.650739,
//      stock 1047.7834, costs 6377.354 + 1781.232 = 8158.586, profit 23426.599 - 8158.586 =
//      15268.013, cash 30345.457, share 100.
//   3: 5090 - 204.02 * 15.384075 = 1951.1388. Output 0, the stock 1047.7834 sells whole: costs 0,
//      profit 12573.401, cash 42918.858, share 53.7011.
//   4: 5120 - 206.0602 * 20^1.1 = 5120 - 206.0602 * 26.986333 < 0: no demand; 500 to stock,
//      costs 3114.441 + 850 = 3964.441, cash 38954.417.
// Estimates:
//   2: slope 559.9326 / 2 = 279.9663, supply 1000 / 2 = 500, B1 1952.2166 + 3359.5956 = 5311.812,
//      Sb 2.125785 + 1.7 = 3.825785.
//   3: carried 279.9663, supply against turn 1: 2000 / 2 = 1000, A2 (500 + 1000) / 2 = 750;
//      B1 1951.1388 + 3359.5956 = 5310.734 would fall: 5311.812 stays; Sb 0 (no output, no stock).
//   4: fresh 1951.1388 / 8 = 243.89235, turn 3 marked fresh: A1 (279.9663 * 2 + 243.89235) / 3 =
//      267.94165; supply 500 / 8 = 62.5, A2 (1500 + 62.5) / 3 = 520.8333; B1 20 * 267.94165 =
//      5358.833; Sb 6.228881 + 1.7.
TEST_F(FirmBlock, LinearBlockOfFourTurns) {
    m.firm.demandModel = DEMAND_LINEAR;  // chosen in the forecast mode's model menu
    const Plan plans[] = {
        {10, 2000, NOISE_NONE}, {12, 3000, NOISE_NONE}, {12, 0, NOISE_NONE}, {20, 500, NOISE_NONE}};
    const Shown shown[] = {
        {2512.1492, 0, 2000, 100, 5422.556, 14577.444, 15077.444, 79.6131},
        {1952.2166, 1047.7834, 1952.2166, 65.0739, 8158.586, 15268.013, 30345.457, 100},
        {1951.1388, 0, 1047.7834, 100, 0, 12573.401, 42918.858, 53.7011},
        {0, 500, 0, 0, 3964.441, -3964.441, 38954.417, 0},
    };
    Play(plans, shown, 4);

    ExpectEstimates(1, -1, -1, -1, 2.711278);
    ExpectEstimates(2, 279.9663, 500, 5311.812, 3.825785);
    ExpectEstimates(3, 279.9663, 750, 5311.812, 0);
    ExpectEstimates(4, 267.94165, 520.8333, 5358.833, 7.928881);
    EXPECT_EQ(FirmHistoryAt(m.firmHistory, FIRM_ROW_MODEL, 1), 0.0f);
}

// Single first turns of a block.
TEST(FirmTurn, Cases) {
    struct Case {
        const char* name;
        int16_t model;
        float price, output, stockStart;
        int draw;
        double demand, soldFraction, realisation, stock, costs, profit, share, sales;
    };
    const Case cases[] = {
        // 7.952286 * 15.15^2 = 1825.2286, n = 0. An empty offer sells nothing and costs nothing.
        {"no offer", DEMAND_NONLINEAR, 10, 0, 0, NOISE_MINUS_15, 1810.2286, 1, 0, 0, 0, 0, 0, 0},
        // Above p0 = 25.15 the nonlinear demand is 0 whatever the noise; all goes to stock:
        // 1636.033 + 1.7 * 100.
        {"price above p0", DEMAND_NONLINEAR, 30, 100, 0, NOISE_PLUS_15, 0, 0, 0, 100, 1806.033, -1806.033, 0,
         0},
        // 7.952286 * 0.15^2 = 0.179 - 15 < 0 counts as no demand.
        {"negative nonlinear demand", DEMAND_NONLINEAR, 25, 0, 0, NOISE_MINUS_15, 0, 0, 0, 0, 0, 0, 0, 0},
        // 7.952286 * 5.15^2 = 210.9145: 210.9145 / 1000 sold, 789.0855 left: costs 4109.529 +
        // 1341.445 = 5450.974, profit 4218.290 - 5450.974.
        {"offer above demand", DEMAND_NONLINEAR, 20, 1000, 0, NOISE_NONE, 210.9145, 0.2109145, 21.09145,
         789.0855, 5450.974, -1232.684, 100, 210.9145},
        // Offer 500 + 200 below 1825.2286: all sold, the stock adds to sales but not to costs.
        {"offer below demand with stock", DEMAND_NONLINEAR, 10, 500, 200, NOISE_NONE, 1825.2286, 1, 100, 0,
         3114.441, 3885.559, 38.3513, 700},
        // 5030 - 200 * 100^1.1 = 5030 - 31697.8 < 0: no demand; 651.316 + 17 costs.
        {"negative linear demand", DEMAND_LINEAR, 100, 10, 0, NOISE_NONE, 0, 0, 0, 10, 668.316, -668.316, 0,
         0},
        // 5030 - 200 * 10^1.1 + 15 = 2527.1492, offer 0 + 3000 stock: 0.842383 sold.
        {"stock alone above linear demand", DEMAND_LINEAR, 10, 0, 3000, NOISE_PLUS_15, 2527.1492, 0.8423831,
         84.23831, 472.8508, 803.8464, 24467.646, 100, 2527.1492},
    };
    for (const Case& c : cases) {
        FirmState f;
        FirmModeStart(f);
        f.demandModel = c.model;
        f.enteredPrice = c.price;
        f.enteredOutput = c.output;
        f.stockStart = c.stockStart;
        pctest::ScriptedRandom random{c.draw};
        ASSERT_EQ(FirmComputeTurn(f, random), FirmTurnOutcome::computed) << c.name;
        EXPECT_NEAR(f.demand, c.demand, 2e-3) << c.name;
        EXPECT_NEAR(f.soldFraction, c.soldFraction, 1e-6) << c.name;
        EXPECT_NEAR(f.realisationPercent, c.realisation, 1e-4) << c.name;
        EXPECT_NEAR(f.stockEnd, c.stock, 2e-3) << c.name;
        EXPECT_NEAR(f.costs, c.costs, 2e-3) << c.name;
        EXPECT_NEAR(f.profit, c.profit, 4e-3) << c.name;
        EXPECT_NEAR(f.cash, FIRM_START_CASH + c.profit, 4e-3) << c.name << ": the profit counts once";
        EXPECT_NEAR(f.marketShare, c.share, 1e-3) << c.name;
        EXPECT_NEAR(f.sales, c.sales, 2e-3) << c.name;
    }
}

// The demand grows with the turns of the block: A = 200 * 1.01^t, B up by 30 a turn.
TEST(FirmTurn, DemandGrowsFromTurnToTurn) {
    FirmState f;
    FirmModeStart(f);
    f.demandModel = DEMAND_LINEAR;
    f.price = 0;
    f.firmTurns = 10;  // A plays no part at price 0
    pctest::ScriptedRandom random{NOISE_NONE};
    FirmComputeDemand(f, random);
    EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0});
    EXPECT_EQ(f.capacityB, 5030);
    EXPECT_FLOAT_EQ(f.demand, 5030);
    // Price 1: B - A. Turn 3 of the block (t = 2): 5060 - 200 * 1.0201 = 4855.98.
    f.price = 1;
    f.firmTurns = 2;
    FirmComputeDemand(f, random);
    EXPECT_NEAR(f.demand, 4855.98, 1e-3);
    EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 1})) << "seeded again before each noise";
}

// Cash below 0 after a turn is bankruptcy; 0 is not.
TEST(FirmTurn, Bankruptcy) {
    const struct {
        float cash;
        FirmTurnEnd end;
    } cases[] = {{-0.5f, FirmTurnEnd::bankrupt}, {0, FirmTurnEnd::solvent}, {120, FirmTurnEnd::solvent}};
    for (const auto& c : cases) {
        FirmState f;
        f.cash = c.cash;
        f.marketShare = 12;
        f.prevCash = 700;
        f.prevMarketShare = 3;
        EXPECT_EQ(FirmSettleTurn(f), c.end) << c.cash;
        const bool solvent = c.end == FirmTurnEnd::solvent;
        EXPECT_EQ(f.prevCash, solvent ? c.cash : 700) << c.cash;
        EXPECT_EQ(f.prevMarketShare, solvent ? 12 : 3) << c.cash;
    }

    // A plan that sells nothing: price 30 above p0, output 3000 all to stock:
    // cash 500 - (6377.354 + 5100) < 0.
    DorvModelState m;
    FirmModeStart(m.firm);
    m.firm.enteredPrice = 30;
    m.firm.enteredOutput = 3000;
    pctest::ScriptedRandom random{NOISE_NONE};
    ASSERT_EQ(FirmComputeTurn(m.firm, random), FirmTurnOutcome::computed);
    ASSERT_TRUE(FirmCloseTurn(m.firm, m.firmHistory));
    EXPECT_NEAR(m.firm.cash, 500 - 11477.354, 2e-3);
    EXPECT_EQ(FirmSettleTurn(m.firm), FirmTurnEnd::bankrupt);
}

}  // namespace
