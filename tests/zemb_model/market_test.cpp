// Markets of the enterprise model: demand, marketing, competitors, ranking and serving.
#include <gtest/gtest.h>

#include <cmath>

#include "generator_random.h"
#include "test_support.h"
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"
#include "zemb/model/market_calc.h"
#include "zemb/model/turn_calc.h"

namespace {

using namespace zemb;
using zemb_test::ExpectAbout;
using zemb_test::Lcg;

// The expected orders fit a scan that starts position i from enterprise i and replaces it on a
// strictly higher score, or when it is already placed. For 0.8 0.8 1.2, enterprise 2 comes first;
// position 1 then starts from enterprise 1, and the equal score of enterprise 0 does not displace
// it.
TEST(EnterpriseMarket, RankingOrder) {
    struct Case {
        const char* name;
        int enterprises;
        PerEnterprise<double> scores;
        // Indexed by position and holding enterprise numbers, not the rank of each enterprise: for
        // 0.5 0.9 0.9 0.1 it is 1 2 0 3, so enterprise 0 comes third.
        PerEnterprise<int> order;
    };
    const Case cases[] = {
        {"one enterprise", 1, {0.3}, {0}},
        {"0.8 0.8 1.2: the tie keeps the scan's candidate", 3, {0.8, 0.8, 1.2}, {2, 1, 0}},
        {"all equal", 4, {1, 1, 1, 1}, {0, 1, 2, 3}},
        {"rising", 4, {1, 2, 3, 4}, {3, 2, 1, 0}},
        {"first of two maxima", 3, {2, 1, 2}, {0, 2, 1}},
        {"placed candidate gives way", 4, {0.5, 0.9, 0.9, 0.1}, {1, 2, 0, 3}},
        {"scores below the placed mark", 2, {-6, -7}, {0, 1}},
        {"no score above the placed one", 2, {-INFINITY, 5}, {1, 0}},
    };
    for (const Case& k : cases) {
        const PerEnterprise<int> order = MarketRank(k.scores, k.enterprises);
        // Entries from k.enterprises on are not compared, so the cases leave them at 0.
        for (int i = 0; i < k.enterprises; ++i)
            EXPECT_EQ(order[i], k.order[i]) << k.name << " position " << i;
    }
}

// Demand and money are shared pools that shrink as the enterprises are served in turn. When the
// money covers the units wanted they sell in full, even a fraction such as 2.5; when it falls
// short only whole units sell, so 100 at price 70 buys 1.
TEST(EnterpriseMarket, Serving) {
    struct Case {
        const char* name;
        double demand, money;
        int enterprises;
        PerEnterprise<MarketOffer> offers;
        // The serving sequence, while offers and sold are indexed by enterprise. With order 1 2 0
        // and demand 8, enterprise 1 sells 5, enterprise 2 the remaining 3 and enterprise 0
        // nothing, hence sold is 0 5 3.
        PerEnterprise<int> order;
        PerEnterprise<double> sold;
    };
    const Case cases[] = {
        {"money for 1 unit at 70 out of an offer of 5", 10, 100, 1, {{{5, 70}}}, {0}, {1}},
        {"69 left buys nothing", 10, 69, 1, {{{5, 70}}}, {0}, {0}},
        {"offer equal to the demand sells all", 10, 1000, 1, {{{10, 50}}}, {0}, {10}},
        {"offer above the demand sells the demand", 10, 1000, 1, {{{25, 20}}}, {0}, {10}},
        {"offer above the demand, money short", 10, 1000, 1, {{{25, 200}}}, {0}, {5}},
        {"fractional demand", 2.5, 100, 1, {{{4, 10}}}, {0}, {2.5}},
        {"negative demand counts as 0", -5, 100, 1, {{{3, 10}}}, {0}, {0}},
        {"money exactly the offer's value: spent, nothing left",
         10,
         500,
         2,
         {{{5, 100}, {3, 10}}},
         {0, 1},
         {5, 0}},
        {"served in ranked order until the demand is out",
         30,
         5000,
         3,
         {{{15, 200}, {10, 150}, {10, 100}}},
         {2, 0, 1},
         {15, 5, 10}},
        {"an empty offer sells nothing and leaves the demand",
         10,
         1000,
         2,
         {{{0, 50}, {4, 50}}},
         {0, 1},
         {0, 4}},
        {"price 0 with money", 10, 100, 1, {{{20, 0}}}, {0}, {10}},
        {"price 0 without money", 10, 0, 1, {{{20, 0}}}, {0}, {0}},
        {"demand used up before the last", 8, 10000, 3, {{{5, 10}, {5, 10}, {5, 10}}}, {1, 2, 0}, {0, 5, 3}},
        {"money used up before the last",
         100,
         1000,
         3,
         {{{10, 60}, {10, 30}, {10, 70}}},
         {1, 0, 2},
         {10, 10, 1}},
    };
    for (const Case& k : cases) {
        const PerEnterprise<double> sold = MarketServe(k.demand, k.money, k.offers, k.order, k.enterprises);
        for (int e = 0; e < k.enterprises; ++e)
            EXPECT_DOUBLE_EQ(sold[e], k.sold[e]) << k.name << " enterprise " << e;
    }
}

// The rising and falling lines are evaluated at t + 1. The falling one reaches the final level at
// t + 1 = 13, which is why the divisors above are 13 - 7 = 6 and 13 + 2 = 15. With E at 13 that
// divisor would be 0, so the level has to stay at the maximum through t 12.
TEST(EnterpriseMarket, DemandCurve) {
    struct Case {
        const char* name;
        // initial and final are percentages of maximum, start is a turn and may be negative, and
        // duration is a percentage of ten turns.
        int maximum, initial, final, start, duration, t;
        double level;
    };
    // Base market 1: S 3, initial 10 % of 200: slope 200 * 0.9 / 3 = 60.
    // Base market 4: S 3, duration 40 %: E = 3 + 0.4 * 10 = 7; falling slope 300 * (0.05 - 1) / 6 = -47.5,
    //   offset 300 + 47.5 * 7 = 632.5.
    // S -2, initial 50 %, final 50 %, duration 0: E = -2, falling slope 100 * -0.5 / 15, offset
    //   100 - 10/3 * 2 = 93.333.
    const Case cases[] = {
        {"rising at t 0", 200, 10, 10, 3, 10, 0, 80},
        {"rising at t 1", 200, 10, 10, 3, 10, 1, 140},
        {"maximum when the rise ends", 200, 10, 10, 3, 10, 2, 200},
        {"maximum at the start", 200, 10, 10, 3, 10, 3, 200},
        {"stable up to E", 300, 10, 5, 3, 40, 7, 300},
        {"falling after E", 300, 10, 5, 3, 40, 8, -47.5 * 9 + 632.5},
        {"final level at t 12", 300, 10, 5, 3, 40, 12, 15},
        {"E at 13 never falls", 300, 10, 5, 3, 100, 12, 300},
        {"start 0 at 100 %", 100, 100, 50, 0, 50, 1, 100},
        {"negative start", 100, 50, 50, -2, 0, 1, 260.0 / 3},
    };
    for (const Case& k : cases) {
        EnterpriseConfig c;
        c.maxDemand[0] = static_cast<int16_t>(k.maximum);
        c.initLevel[0] = static_cast<int16_t>(k.initial);
        c.finalLevel[0] = static_cast<int16_t>(k.final);
        c.stabStart[0] = static_cast<int16_t>(k.start);
        c.stabDuration[0] = static_cast<int16_t>(k.duration);
        // No generator is passed, so the level is free of noise and can be held to a much tighter
        // tolerance than ExpectAbout gives.
        EXPECT_NEAR(MarketDemandLevel(c, 0, k.t), k.level, 1e-9) << k.name;
    }
}

TEST(EnterpriseMarket, DemandNoiseIsOneDrawOfZeroToFive) {
    pctest::GeneratorRandom random{};
    random.Seed(12345);
    Lcg lcg{12345};
    // The value 5 needs r * 51 / 32768 to be exactly 50, which takes r from 32126 up, about one
    // draw in 51. Hence the 200 draws; a much shorter loop could miss it.
    bool seen0 = false, seen5 = false;
    for (int i = 0; i < 200; ++i) {
        // Both divisions are whole-number ones: the first gives 0 to 50, the second cuts that to 0
        // to 5. Each pass takes one draw from either generator, which keeps the two in step.
        const int expected = (lcg.Next() * 51 / 32768) / 10;
        const int noise = MarketDemandNoise(random);
        EXPECT_EQ(noise, expected);
        seen0 |= noise == 0;
        seen5 |= noise == 5;
    }
    EXPECT_TRUE(seen0 && seen5);
}

// The factor is a step function whose lower bounds belong to the step: 99.99 still gives 1.0 and
// 100 gives 2.1 for good 1. Spends below 100, negative ones included, leave demand unchanged.
TEST(EnterpriseMarket, MarketingFactors) {
    struct Case {
        int good;
        double spend, factor;
    };
    const Case cases[] = {
        {0, -50, 1.0},   {0, 99.99, 1.0}, {0, 100, 2.1},   {0, 999, 2.1},    {0, 1000, 2.7},  {0, 2999, 2.7},
        {0, 3000, 3.2},  {0, 5012, 3.2},  {0, 7000, 3.4},  {0, 10000, 3.6},  {0, 15000, 3.7}, {0, 1e7, 3.7},
        {1, 99, 1.0},    {1, 100, 1.5},   {1, 1000, 2.5},  {1, 3000, 2.8},   {1, 7000, 3.0},  {1, 10000, 3.1},
        {1, 15000, 3.2}, {2, 99, 1.0},    {2, 100, 1.15},  {2, 999.5, 1.15}, {2, 1000, 1.3},  {2, 3000, 1.7},
        {2, 7000, 2.5},  {2, 10000, 3.5}, {2, 15000, 3.8},
    };
    for (const Case& k : cases) {
        EXPECT_DOUBLE_EQ(MarketingFactor(k.good, k.spend), k.factor)
            << "good " << k.good + 1 << " K " << k.spend;
    }
}

// Without competitors, advertising of 5000 for good 1 in market 1: K = (10 + 50) / 5 + 5000 = 5012,
// factor 3.2. Turn 1 of seed 7 has level 140 + 1: demand 0.1 * 141 * 3.2 = 45.12, money
// 6000 / (0.1 * 200) * 45.12 = 13536. Market 2 keeps factor 1: 0.1 * (115 + 2) = 11.7.
TEST(EnterpriseMarket, AdvertisingRaisesDemandWithoutCompetitors) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState s;
    zemb_test::StartBaseVariant(c, s, random, 7);
    // Set after the opening, so it acts on turn 1 alone. It replaces the default 24 and lifts the
    // costs from 10019.63 to 14995.63, still well within the 50000 of inflows, so the plan is
    // accepted.
    s.adv[0][0] = 5000;
    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    ExpectAbout(s.demand[0][0], 45.12, "demand");
    ExpectAbout(s.money[0][0], 13536, "money");
    ExpectAbout(s.demand[0][1], 11.7, "other market");
}

// One competitor, one market. Draws in order: the market's noise, then for each good the
// competitor's production and its price. Advertising and design averages (72 + 156) / 6 = 38 and
// 10 make the two offers equally attractive: 0.1 * (24/38 + 1) and 0.1 * (72/114 + 30/30), with
// the same technology; the tie serves the player first.
TEST(EnterpriseMarket, CompetitorDecisionsAndSale) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    ConfigSetDefaults(c);
    c.enterprises = 2;
    c.markets = 1;
    EnterpriseState s;
    // The block must start after the counts are set, because the sales plans are split over the
    // markets in play: with one market good 2 offers its whole production of 30.
    GameStartBlock(c, s, 1);
    EXPECT_EQ(s.salesPlan[0][1][0], 30);
    constexpr uint32_t SEED = 2024;
    // Both generators are seeded just before the opening, so the first number of lcg matches the
    // first draw of the computation.
    random.Seed(SEED);
    Lcg lcg{SEED};
    ASSERT_EQ(GameComputeOpening(c, s, random).code, TurnCode::ok);

    const double level = 140 + (lcg.Next() * 51 / 32768) / 10;
    ExpectAbout(s.demandLevel[0], level, "level");
    int production[3];
    double price[3];
    for (int g = 0; g < 3; ++g) {
        // Production is 1 to 51 and the drawn part of the price 50 to 249. The two draws must stay
        // in this order within each good, or the later expectations shift.
        production[g] = lcg.Next() * 51 / 32768 + 1;
        price[g] = lcg.Next() * 200 / 32768 + 50 + g * 7.3;  // stock 0 is below g * 10.3: up by g * 7.3
        EXPECT_EQ(s.prodPlan[1][g], production[g]) << g;
        ExpectAbout(s.price[1][g][0], price[g], "competitor's price");
        EXPECT_EQ(s.salesPlan[1][g][0], production[g]) << g;
        // Compared exactly, not within a tolerance: the sales below rely on a true tie, and the
        // slightest difference could put the competitor first.
        EXPECT_EQ(s.attract[0][g][0], s.attract[1][g][0]) << g;
    }
    // Good 1: demand 0.1 * level is below the player's 20 and money 6000 pays for it: all to the player.
    ExpectAbout(s.sold[0][0][0], 0.1 * level, "player good 1");
    ExpectAbout(s.sold[1][0][0], 0, "competitor good 1");
    // Good 2: the player sells its 30 of 0.65 * level for 3600; 4400 is left for the competitor.
    ExpectAbout(s.sold[0][1][0], 30, "player good 2");
    // Demand cannot be the limit here: at least 0.65 * 140 - 30 = 61 units are left and the
    // competitor makes at most 51. So it sells everything if 4400 pays for it, otherwise whole
    // units: 40 made at price 200 would sell 22.
    const double competitorSold =
        4400 > production[1] * price[1] ? production[1] : std::floor(4400 / price[1]);
    ExpectAbout(s.sold[1][1][0], competitorSold, "competitor good 2");
    ExpectAbout(s.sold[0][2][0], 0.25 * level, "player good 3");
    ExpectAbout(s.revenueTotal, 0.1 * level * 90 + 30 * 120 + 0.25 * level * 80, "player's revenue");
    // The player's offers cover the demand for goods 1 and 3 (at most 36.25 against 50 for good
    // 3), so the competitor keeps all it made of them.
    const double stock[3] = {static_cast<double>(production[0]), production[1] - competitorSold,
                             static_cast<double>(production[2])};
    for (int g = 0; g < 3; ++g) ExpectAbout(s.stock[1][g], stock[g], "competitor's stock");
    ExpectAbout(s.supply[1][0], 30 + production[1], "supply good 2");
    // The average is weighted by units sold, not by units offered, unlike the supply above.
    ExpectAbout(s.avgPrice[1][0], (30 * 120 + competitorSold * price[1]) / (30 + competitorSold),
                "average price");

    // Next computation: its prices move with the stocks (above g * 10.3: down by g * 10.3).
    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    lcg.Next();  // noise
    for (int g = 0; g < 3; ++g) {
        const int drawnProduction = lcg.Next() * 51 / 32768 + 1;
        // The stock is the one left by the opening, not the new one. For good 3 the threshold is
        // 20.6: a stock of 25 lowers the price by 20.6, one of 15 raises it by 14.6. For good 1
        // the step is 0 either way.
        const double step = g * 10.3 >= stock[g] ? g * 7.3 : -g * 10.3;
        EXPECT_EQ(s.prodPlan[1][g], drawnProduction) << g;
        ExpectAbout(s.price[1][g][0], lcg.Next() * 200 / 32768 + 50 + step, "price after the stock rule");
    }
}

// The base variant draws only the demand noise: one per market in play.
TEST(EnterpriseMarket, BaseVariantDrawsOnlyTheNoise) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    ConfigSetDefaults(c);
    c.markets = 3;
    EnterpriseState s;
    GameStartBlock(c, s, 1);
    random.Seed(99);
    Lcg lcg{99};
    ASSERT_EQ(GameComputeOpening(c, s, random).code, TurnCode::ok);
    for (int i = 0; i < 3; ++i) lcg.Next();
    // Comparing the states checks the number of draws as well: one draw more or less would leave
    // them different.
    EXPECT_EQ(random.State(), lcg.state);
    // Production / 3 markets, whole part: 6, 10, 16.
    EXPECT_EQ(s.salesPlan[0][0][2], 6);
    EXPECT_EQ(s.salesPlan[0][2][0], 16);
    // Market 4 is out of play and gets nothing. The units lost to rounding are not planned for
    // sale: 3 * 6 = 18 of the 20 of good 1.
    EXPECT_EQ(s.salesPlan[0][0][3], 0);
}

}  // namespace
