// The demand game's markets: orders, effective spending, base demand, profit and the cost value.
#include "klint/model/market.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "klint/model/cost_value.h"
#include "klint/model/research_run.h"
#include "scripted_random.h"

namespace {

using namespace klint;

// Each row calls the demand function directly, without the effective-spending curve, so the caller
// must apply that curve first. The ceiling row shows it: 655 enters the formula as it stands.
TEST(DemandMarket, Orders) {
    struct Case {
        const char* name;
        int market;
        // Each market shifts this its own way: 52 becomes 72 in A, 50 stays 50 in B and 50 becomes
        // 40 in C.
        double base;
        // Whole numbers, so a fractional price or effective spending has lost its fraction before
        // the formula sees it.
        int16_t price, marketing, technology;
        int orders;
    };
    const Case cases[] = {
        // 0.2 sqrt(50) - 2 * 10 + (52 + 20) + 0.05 * 20 = 1.414 - 20 + 72 + 1 = 54.41: truncated.
        {"A", MARKET_A, 52, 10, 50, 20, 54},
        // -2 * 36 + 72 = 0 exactly.
        {"A at zero", MARKET_A, 52, 36, 0, 0, 0},
        // -2 * 37 + 72 = -2: never negative.
        {"A negative", MARKET_A, 52, 37, 0, 0, 0},
        // 4.5 sqrt(100) - 0.5 * 20 + 50 + 0.03 * 50 = 45 - 10 + 50 + 1.5 = 86.5.
        {"B", MARKET_B, 50, 20, 100, 50, 86},
        // 0.6 sqrt(0) - 0.1 * 95 + (50 - 10) + 0.1 * 0 = 30.5.
        {"C", MARKET_C, 50, 95, 0, 0, 30},
        // -0.1 * 100 + 40 = 30, but the coefficient is the float nearest -0.1, which lies a little
        // beyond it (-0.10000000149): 29.99999985 truncates to 29.
        {"C at a whole number", MARKET_C, 50, 100, 0, 0, 29},
        // -0.1 * 1000 + 40 = -60.
        {"C high price", MARKET_C, 50, 1000, 0, 0, 0},
        // 0.6 sqrt(655) - 0.1 * 0 + 45 + 0.1 * 655 = 15.356 + 45 + 65.5 = 125.86.
        {"C at the spendings' ceiling", MARKET_C, 55, 0, 655, 655, 125},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ResearchComputeDemand(MarketCoefficientsOf(c.market), c.base, c.price, c.marketing, c.technology),
            c.orders)
            << c.name;
}

// The curve jumps at the threshold: 100 gives exactly 100, while a hair more gives 100.084. The
// pair pins 100 to the lower branch, and the tolerance of 1e-5 is far smaller than the jump.
TEST(DemandMarket, EffectiveSpending) {
    const struct {
        double v, e;
    } cases[] = {
        {0, 0},
        {100, 100},              // up to 100 the spending is its own effect
        {100.0001, 100.084176},  // 570 / (1 + 100 e^-1) + 85
        {150, 101.536347},       // 570 / (1 + 150 e^-1.5) + 85
        {400, 153.458144},       // 570 / (1 + 400 e^-4) + 85
        {1000, 630.245876},      // 570 / (1 + 1000 e^-10) + 85
        {9999, 655},             // the ceiling 570 + 85
    };
    for (const auto& c : cases) EXPECT_NEAR(EffectiveSpending(c.v), c.e, 1e-5) << c.v;
}

// The fraction is dropped, so six whole bases from 50 to 55 can come out. The rows sit on both
// sides of a step: 5461 * 6 / 32768 = 0.9998 still gives 50, 5462 gives 1.0002 and so 51.
TEST(DemandMarket, BaseDemand) {
    // 50 + r * 6 / 32768.
    const struct {
        int draw;
        float base;
    } cases[] = {{0, 50}, {5461, 50}, {5462, 51}, {16383, 52}, {16384, 53}, {32767, 55}};
    for (const auto& c : cases) {
        pctest::ScriptedRandom random{c.draw};
        EXPECT_EQ(DemandDrawBase(random), c.base) << c.draw;
        EXPECT_EQ(random.DrawCount(), 1u);
        EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "seeded before the draw";
    }
}

// The 70 in the first row is the marketing of 50 plus a fixed 20, not the technology of 20: with
// both spendings 0 the ratio is still 20 / 20. Unlike orders, profit may go below zero.
TEST(DemandMarket, Profit) {
    const struct {
        double cost;
        int orders;
        double price, marketing, technology, profit;
    } cases[] = {
        // 540 - 4 / 1.87 * 54 * (1 + (20 / 70)^0.2) - 20 - 50 = 540 - 205.416 - 70.
        {4, 54, 10, 50, 20, 264.583937},
        // No marketing: the factor is 1 + 1 = 2: 100 - 2.139037 * 10 * 2.
        {4, 10, 10, 0, 0, 57.219251},
        // No orders: only the spendings.
        {4, 0, 10, 30, 15, -45},
        // Cost value 100: 100 - 53.475936 * 10 * 2.
        {100, 10, 10, 0, 0, -969.518717},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ResearchProfit(c.cost, c.orders, c.price, c.marketing, c.technology), c.profit, 1e-5)
            << c.orders << " orders at " << c.price;
}

// Both ends, 1 and 100, are accepted.
TEST(DemandMarket, CostValueRange) {
    const struct {
        long typed;
        bool taken;
    } cases[] = {{0, false}, {1, true}, {4, true}, {100, true}, {101, false}, {150, false}};
    for (const auto& c : cases) EXPECT_EQ(CostValueAccepted(c.typed), c.taken) << c.typed;
}

// Both ends are excluded and fractions are allowed.
TEST(DemandMarket, ResearchValueRange) {
    const struct {
        double v;
        bool taken;
    } cases[] = {{0, false}, {0.5, true}, {9999.9, true}, {10000, false}, {-1, false}};
    for (const auto& c : cases) EXPECT_EQ(ResearchValueInRange(c.v), c.taken) << c.v;
}

}  // namespace
