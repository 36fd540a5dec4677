// Whole turns of the enterprise model, worked out by hand from the formulas.
#include <gtest/gtest.h>

#include "generator_random.h"
#include "test_support.h"
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"
#include "zemb/model/history_indicators.h"
#include "zemb/model/plan_preview.h"
#include "zemb/model/turn_calc.h"

namespace {

using namespace zemb;
using zemb_test::ExpectAbout;
using zemb_test::StartBaseVariant;

// Base variant, player alone, five markets, seed 7. The demand noise (r * 51 / 32768) / 10 of the
// draws of seed 7 is 0 4 1 1 1 for the opening, 1 2 0 3 2 for turn 1 and 1 2 0 1 3 for turn 2.
//
// The plan: production 20 30 50, sales plan 4 6 10 in each market, prices 90 120 80,
// reconstruction 100 0 50, amortisation 120 190 540, R&D 50 0 0, design 10 a good,
// advertising 24 10 4 0 14 a good over the markets (72 30 12 0 42 per market, 156 in all).
//
// Opening, t = 1:
//   production cost = 71.3*20 + 64.1*30 + 83.7*50 = 1426 + 1923 + 4185 = 7534
//   shipped per market 20; transport = 1.07 * unit cost * 20 * distance:
//     1.07*2.7*20*1 = 57.78, *0.5 = 28.89, *2 = 115.56, 1.07*3.3*20*4 = 282.48, 1.07*3.7*20*3 = 237.54
//     total 722.25
//   fixed costs = reconstruction 150 + design 30 + R&D 50 + advertising 156 + amortisation 850 = 1236
//   total costs = 7534 + 722.25 + 1236 = 9492.25
//   demand levels at t = 1 < S = 3: (t + 1) * max * (1 - init%) / 3 + init% * max, plus the noise:
//     2*60 + 20 = 140, 2*35 + 45 = 115 (+4), 2*133.33 + 100 = 366.67 (+1), 2*90 + 30 = 210 (+1),
//     2*160 + 120 = 440 (+1)
//   marketing spends K stay below 100 (good 1: (10 + 50) / 5 + 24 = 36 at most): factor 1
//   every offer is below demand and money: all sold, revenue = 5 * (4*90 + 6*120 + 10*80) = 9400
//   profit = 9400 - 9492.25 = -92.25, no tax; new working capital = 50000 - 92.25 = 49907.75
//   fixed capital = 5200*0.98 + 120 = 5216, 7410*0.97 + 190 = 7377.7, 15240*0.985 + 540 = 15551.4
//   staff = capital / 31 = 168.2581, 237.9903, 501.6581
//   capacity = capital / base * cap0 * (capital / cap0's capital)^0.6 * (staff / staff0)^0.2
//            = cap0 * (capital / base)^1.8 = 20 * 1.0030769^1.8 = 20.11091, 31 * 0.9956410^1.8 = 30.75719,
//              50 * 1.0204331^1.8 = 51.85399
//   unit cost = 1.07 * cost = 76.291, 68.587, 89.559
//   credit limit = (28145.1 + 49907.75) * 0.6 = 46831.71
//   projection: 76.291*20 + 68.587*30 + 89.559*50 = 8061.38, transport 1.07^2 * 675 = 772.8075,
//     costs 8061.38 + 1236 + 772.8075 = 10070.1875, balance 49907.75 - 10070.1875 = 39837.5625
TEST(EnterpriseTurn, OpeningOfTheBaseVariant) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState s;
    StartBaseVariant(c, s, random, 7);

    ExpectAbout(s.prodCost, 7534, "production cost");
    const double transport[] = {57.78, 28.89, 115.56, 282.48, 237.54};
    for (int m = 0; m < 5; ++m) ExpectAbout(s.transCost[m], transport[m], "transport");
    ExpectAbout(s.transTotal, 722.25, "transport total");
    ExpectAbout(s.fixedCosts, 1236, "fixed costs");
    ExpectAbout(s.totalCosts, 9492.25, "total costs");
    ExpectAbout(s.totalInflows, 50000, "inflows");
    const double levels[] = {140, 119, 367.6667, 211, 441};
    for (int m = 0; m < 5; ++m) EXPECT_NEAR(s.demandLevel[m], levels[m], 1e-3);
    ExpectAbout(s.demand[0][0], 14, "demand good 1 market 1");
    ExpectAbout(s.demand[1][4], 0.2 * 441, "demand good 2 market 5");
    ExpectAbout(s.money[0][0], 6000.0 * 140 / 200, "money good 1 market 1");
    ExpectAbout(s.revenueTotal, 9400, "revenue");
    ExpectAbout(s.profit, -92.25, "profit");
    ExpectAbout(s.tax, 0, "tax");
    ExpectAbout(s.netProfit, -92.25, "net profit");
    ExpectAbout(s.newWorkCap, 49907.75, "new working capital");
    ExpectAbout(s.workCap[2], 49907.75, "working capital slot 2");
    ExpectAbout(s.workCap[1], 50000, "working capital slot 1");
    const double capital[] = {5216, 7377.7, 15551.4};
    const double staff[] = {168.2581, 237.9903, 501.6581};
    const double capacity[] = {20.11091, 30.75719, 51.85399};
    const double unitCost[] = {76.291, 68.587, 89.559};
    for (int g = 0; g < 3; ++g) {
        ExpectAbout(s.fixCap[g][1], capital[g], "fixed capital");
        EXPECT_NEAR(s.staff[g], staff[g], 1e-3);
        EXPECT_NEAR(s.cap[g][1], capacity[g], 1e-4);
        ExpectAbout(s.unitCost[g], unitCost[g], "unit cost");
        ExpectAbout(s.stock[0][g], 0, "stock");
        EXPECT_EQ(s.prodPlan[0][g], g == 0 ? 20 : g == 1 ? 30 : 50);
    }
    ExpectAbout(s.fixedAssets, 28145.1, "fixed assets");
    ExpectAbout(s.maxCredit, 46831.71, "credit limit");
    ExpectAbout(s.projectedCosts, 10070.1875, "projected costs");
    ExpectAbout(s.projectedBalance, 39837.5625, "projected balance");
}

// Turn 1 is computed at t = 1 again, from working capital slot 1 and fixed capital slot 0, with
// the unit costs the opening raised:
//   production cost 8061.38, transport 722.25, total costs 8061.38 + 722.25 + 1236 = 10019.63
//   revenue 9400, profit -619.63, new working capital 50000 - 619.63 = 49380.37 (slot 2)
//   unit cost 1.07^2 * cost = 81.63137, 73.38809, 95.82813
// Turn 2, t = 2, from slot 2:
//   production cost 81.63137*20 + 73.38809*30 + 95.82813*50 = 8625.6766
//   transport 1.07^2 * 675 = 772.8075, total costs 8625.6766 + 772.8075 + 1236 = 10634.4841
//   demand level t = 2 < 3: 3 * slope + initial = the maximum: 201 152 500 301 603 with the noise
//   revenue 9400, profit -1234.4841, new working capital 49380.37 - 1234.4841 = 48145.8859 (slot 3)
//   fixed capital 5216*0.98 + 120 = 5231.68, 7377.7*0.97 + 190 = 7346.369, 15551.4*0.985 + 540 = 15858.129
//   capacity 20 * 1.0060923^1.8 = 20.21986, 31 * 0.9914128^1.8 = 30.52248, 50 * 1.0405597^1.8 = 53.70943
//   unit cost 87.34557, 78.52526, 102.5361
TEST(EnterpriseTurn, FirstAndSecondTurnOfTheBaseVariant) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState s;
    StartBaseVariant(c, s, random, 7);

    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    ExpectAbout(s.curWorkCap, 50000, "working capital of turn 1");
    ExpectAbout(s.prodCost, 8061.38, "production cost 1");
    ExpectAbout(s.transTotal, 722.25, "transport 1");
    ExpectAbout(s.totalCosts, 10019.63, "costs 1");
    ExpectAbout(s.revenueTotal, 9400, "revenue 1");
    ExpectAbout(s.profit, -619.63, "profit 1");
    ExpectAbout(s.workCap[2], 49380.37, "working capital slot 2");
    ExpectAbout(s.fixCap[0][1], 5216, "fixed capital 1");
    const double unitCost1[] = {81.63137, 73.38809, 95.82813};
    for (int g = 0; g < 3; ++g) ExpectAbout(s.unitCost[g], unitCost1[g], "unit cost 1");
    ExpectAbout(s.projectedCosts, 10634.4841, "projected costs 1");

    ASSERT_EQ(GameComputeTurn(c, s, 2, random).code, TurnCode::ok);
    const double levels[] = {201, 152, 500, 301, 603};
    for (int m = 0; m < 5; ++m) EXPECT_NEAR(s.demandLevel[m], levels[m], 1e-3);
    ExpectAbout(s.curWorkCap, 49380.37, "working capital of turn 2");
    ExpectAbout(s.prodCost, 8625.6766, "production cost 2");
    ExpectAbout(s.transTotal, 772.8075, "transport 2");
    ExpectAbout(s.totalCosts, 10634.4841, "costs 2");
    ExpectAbout(s.revenueTotal, 9400, "revenue 2");
    ExpectAbout(s.profit, -1234.4841, "profit 2");
    ExpectAbout(s.newWorkCap, 48145.8859, "new working capital 2");
    ExpectAbout(s.workCap[3], 48145.8859, "working capital slot 3");
    const double capital[] = {5231.68, 7346.369, 15858.129};
    const double capacity[] = {20.21986, 30.52248, 53.70943};
    const double unitCost2[] = {87.34557, 78.52526, 102.5361};
    for (int g = 0; g < 3; ++g) {
        ExpectAbout(s.fixCap[g][2], capital[g], "fixed capital 2");
        EXPECT_NEAR(s.cap[g][2], capacity[g], 1e-4);
        EXPECT_NEAR(s.staff[g], capital[g] / 31, 1e-3);
        ExpectAbout(s.unitCost[g], unitCost2[g], "unit cost 2");
    }
    ExpectAbout(s.fixedAssets, 28436.178, "fixed assets 2");
}

// Turn 2 with a changed plan, from the state after turn 1 (seed 7, levels 201 152 500 301 603):
//   reconstruction of good 1 460, R&D of good 2 500, sales plan of good 1 4 16 0 0 0,
//   deposit put 10000, short-term credit 5000 taken with one turn played.
//   shipped 20 32 16 16 16; transport 1.07^2 * (2.7*20*1 + 2.7*32*0.5 + 2.7*16*2 + 3.3*16*4 + 3.7*16*3)
//     = 1.1449 * 572.4 = 655.34076
//   fixed costs 510 + 30 + 550 + 156 + 850 = 2096; total 8625.6766 + 655.34076 + 2096 = 11377.01736
//   inflows 49380.37 + 5000 = 54380.37; after the costs 43003.35 > 10000 deposit: accepted
//   good 2's marketing spend (10 + 500) / 5 + advertising >= 102: factor 1.5, demand 0.65 * 201 * 1.5
//     = 195.975 in market 1 and money 8000 * 201/200 * 1.5 = 12060
//   good 1: market 1 sells 4; market 2 offers 16 against a demand of 0.1 * 152 = 15.2 and sells 15.2
//   revenue (4 + 15.2) * 90 + 30 * 120 + 50 * 80 = 9328; stock of good 1 left 0.8, storage 3.44
//   total costs 11380.45736, profit -2052.45736, new working capital -2052.45736 + 54380.37 - 10000
//     = 42327.91264; deposit 10000, its interest 0.2 * (10000 - 10000) = 0
//   debt 5000 * 1.5 = 7500, credit limit 0 while it is owed
//   unit cost good 1 (R&D + reconstruction 510 > 500): 81.63137 * 1.07 * 0.9 = 78.61101;
//     good 2 (exactly 500): 73.38809 * 1.07 = 78.52526; good 3: 102.5361
//   projection 78.61101*20 + 78.52526*30 + 102.5361*50 = 9054.783, + 2096 + 1.07^3 * 572.4 (701.2146)
//     = 11851.9974, balance 42327.91264 - 11851.9974 = 30475.9152
TEST(EnterpriseTurn, SecondTurnWithChangedPlan) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState s;
    StartBaseVariant(c, s, random, 7);
    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);

    s.reconPlan[0] = 460;
    s.rnd[0][1] = 500;
    s.salesPlan[0][0] = {4, 16, 0, 0, 0};
    s.depositPut = 10000;
    s.creditTake[CREDIT_SHORT] = 5000;
    s.creditKind = CREDIT_SHORT;
    s.creditTakenTurn = 1;
    s.overdueNotice = 1;
    const TurnResult result = GameComputeTurn(c, s, 2, random);
    ASSERT_EQ(result.code, TurnCode::ok);
    EXPECT_FALSE(result.overdueNotice);

    ExpectAbout(s.transTotal, 655.34076, "transport");
    ExpectAbout(s.fixedCosts, 2096, "fixed costs");
    ExpectAbout(s.totalInflows, 54380.37, "inflows");
    ExpectAbout(s.demand[1][0], 195.975, "marketing raises demand");
    ExpectAbout(s.money[1][0], 12060, "and the buyers' money");
    ExpectAbout(s.sold[0][0][0], 4, "sold good 1 market 1");
    ExpectAbout(s.sold[0][0][1], 15.2, "sold good 1 market 2: the demand");
    ExpectAbout(s.sold[0][0][2], 0, "nothing offered");
    ExpectAbout(s.revenueTotal, 9328, "revenue");
    ExpectAbout(s.stock[0][0], 0.8, "stock left");
    ExpectAbout(s.storageCost, 3.44, "storage of what is left");
    ExpectAbout(s.totalCosts, 11380.45736, "total costs");
    ExpectAbout(s.profit, -2052.45736, "profit");
    ExpectAbout(s.depositInterest, 0, "deposit interest");
    ExpectAbout(s.deposit, 10000, "deposit");
    ExpectAbout(s.newWorkCap, 42327.91264, "new working capital");
    ExpectAbout(s.debt[CREDIT_SHORT], 7500, "debt with interest");
    ExpectAbout(s.borrowed, 7500, "borrowed capital");
    ExpectAbout(s.maxCredit, 0, "no second credit");
    ExpectAbout(s.unitCost[0], 78.61101, "unit cost lowered");
    ExpectAbout(s.unitCost[1], 78.52526, "unit cost at 500: inflation alone");
    ExpectAbout(s.unitCost[2], 102.5361, "unit cost 3");
    ExpectAbout(s.projectedCosts, 11851.9974, "projected costs");
    ExpectAbout(s.projectedBalance, 30475.9152, "projected balance");
    // End of the turn: the takes and puts move to their last-turn copies.
    ExpectAbout(s.lastCreditTaken, 5000, "last credit");
    ExpectAbout(s.lastDepositPut, 10000, "last deposit put");
    ExpectAbout(s.lastDeposit, 10000, "last deposit");
    EXPECT_EQ(s.creditTake[CREDIT_SHORT], 0);
    EXPECT_EQ(s.depositPut, 0);

    const std::array<float, HISTORY_ROWS> row = HistoryIndicators(c, s, 2);
    ExpectAbout(row[ROW_PROFITABILITY], -2052.45736 / 11380.45736 * 100, "profitability");
    ExpectAbout(row[ROW_BORROWED], 7500, "borrowed");
    ExpectAbout(row[ROW_RND], 550, "R&D");
    ExpectAbout(row[ROW_PLAYER_SOLD + 0], 19.2, "sold good 1");
    ExpectAbout(row[ROW_SUPPLY + 0], 20, "supply good 1");
    ExpectAbout(row[ROW_CAPACITY + 0], 20.11091, "capacity of the turn (slot 1)");
    ExpectAbout(row[ROW_FIXED_CAPITAL + 0], 5231.68, "fixed capital slot 2");
}

TEST(EnterpriseTurn, HistoryAndMarketRowsOfTheOpening) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState s;
    StartBaseVariant(c, s, random, 7);
    const std::array<float, HISTORY_ROWS> row = HistoryIndicators(c, s, 1);
    EXPECT_EQ(row[ROW_PRODUCTION + 2], 50);
    EXPECT_EQ(row[ROW_AMORTISATION + 1], 190);
    EXPECT_EQ(row[ROW_RECONSTRUCTION + 0], 100);
    EXPECT_EQ(row[ROW_DESIGN], 30);
    EXPECT_EQ(row[ROW_ADVERTISING], 156);
    EXPECT_EQ(row[ROW_PLAYER_PRICE + 1], 120);
    // demand of good 1: 0.1 * (140 + 119 + 367.667 + 211) + 0.5 * 441 = 304.2667
    ExpectAbout(row[ROW_DEMAND + 0], 304.2667, "demand");
    ExpectAbout(row[ROW_MARKET_PRICE + 2], 80, "market price");
    ExpectAbout(row[ROW_INFLOWS], 50000, "inflows");
    ExpectAbout(row[ROW_COSTS], 9492.25, "costs");
    ExpectAbout(row[ROW_PROFITABILITY], -92.25 / 9492.25 * 100, "profitability");
    ExpectAbout(row[ROW_NEW_WORK_CAP], 49907.75, "new working capital");
    ExpectAbout(row[ROW_CAPACITY + 1], 31, "capacity slot 0");
    ExpectAbout(row[ROW_FIXED_CAPITAL + 1], 7377.7, "fixed capital slot 1");
    ExpectAbout(row[ROW_UNIT_COST + 0], 76.291, "unit cost");
    EXPECT_STREQ(HISTORY_CAPTIONS[ROW_NEW_WORK_CAP], " новый оборотный капитал");
    EXPECT_STREQ(HISTORY_CAPTIONS[ROW_STOCK + 2], " запасы на складах т3   ");

    const auto market = BlockMarketIndicators(c, s);
    ExpectAbout(market[0 * 15 + 0 * 5 + 1], 0.1 * 119, "demand good 1 market 2");
    ExpectAbout(market[1 * 15 + 2 * 5 + 4], 10, "supply good 3 market 5");
    ExpectAbout(market[2 * 15 + 1 * 5 + 0], 6, "sold good 2 market 1");
    ExpectAbout(market[3 * 15 + 0 * 5 + 3], 90, "average price good 1 market 4");
}

// Preview of turn 1 after the opening: slot 1 50000, costs 10019.63 (above), revenue of the whole
// sales plan 9400: new working capital 49380.37, as the turn gives when everything sells.
TEST(EnterpriseTurn, PreviewMatchesTheTurnWhenAllSells) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState s;
    StartBaseVariant(c, s, random, 7);
    const PlanPreview p = PlanComputePreview(c, s, 0);
    ExpectAbout(p.workCap, 50000, "working capital");
    ExpectAbout(p.inflows, 50000, "inflows");
    ExpectAbout(p.production, 8061.38, "production");
    ExpectAbout(p.transport, 722.25, "transport");
    ExpectAbout(p.advertising, 156, "advertising");
    ExpectAbout(p.amortisation, 850, "amortisation");
    ExpectAbout(p.costs, 10019.63, "costs");
    ExpectAbout(p.revenue, 9400, "revenue");
    ExpectAbout(p.profit, -619.63, "profit");
    ExpectAbout(p.newWorkCap, 49380.37, "new working capital");
    ExpectAbout(p.balance, 50000 - 10019.63, "balance");
    ExpectAbout(p.fixedAssets, 5200 + 7410 + 15240, "fixed assets of slot 0");
    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    ExpectAbout(s.newWorkCap, p.newWorkCap, "the turn");

    // A medium-term take of 1000 at 30 %: 1300 owed; a repayment of a debt counts likewise.
    s.creditTake[CREDIT_MEDIUM] = 1000;
    PlanPreview credit = PlanComputePreview(c, s, 1);
    ExpectAbout(credit.credit, 1000, "credit");
    ExpectAbout(credit.obligations, 1300, "obligations");
    PlanKeepPreview(credit, s);
    ExpectAbout(s.creditTakenTotal, 1000, "kept take");
    ExpectAbout(s.projectedBalance, credit.balance, "kept balance");
}

// The plan checks: each refusal has its code, changes nothing and draws no random number.
TEST(EnterpriseTurn, RejectedPlansChangeNothing) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState start;
    StartBaseVariant(c, start, random, 7);

    struct Case {
        const char* name;
        void (*change)(EnterpriseState&);
        int t;
        TurnCode code;
    };
    const Case cases[] = {
        {"sales above stock plus production", [](EnterpriseState& s) { s.salesPlan[0][1][2] += 1; }, 1,
         TurnCode::salesPlan},
        {"production above capacity in turn 1", [](EnterpriseState& s) { s.prodPlan[0][0] = 21; }, 1,
         TurnCode::capacity},
        {"costs above inflows", [](EnterpriseState& s) { s.amortPlan[2] = 45000; }, 1, TurnCode::notFinanced},
        {"deposit above what is left", [](EnterpriseState& s) { s.depositPut = 45000; }, 1,
         TurnCode::deposit},
        {"beyond the block", [](EnterpriseState&) {}, MAX_TURNS + 1, TurnCode::blockFull},
        {"before the block", [](EnterpriseState&) {}, 0, TurnCode::blockFull},
    };
    for (const Case& k : cases) {
        EnterpriseState s = start;
        k.change(s);
        const EnterpriseState before = s;
        const uint32_t drawn = random.State();
        EXPECT_EQ(GameComputeTurn(c, s, k.t, random).code, k.code) << k.name;
        EXPECT_EQ(random.State(), drawn) << k.name;
        EXPECT_EQ(s.workCap, before.workCap) << k.name;
        EXPECT_EQ(s.fixCap, before.fixCap) << k.name;
        EXPECT_EQ(s.cap, before.cap) << k.name;
        EXPECT_EQ(s.stock, before.stock) << k.name;
        EXPECT_EQ(s.unitCost, before.unitCost) << k.name;
        EXPECT_EQ(s.prodCost, before.prodCost) << k.name;
        EXPECT_EQ(s.totalCosts, before.totalCosts) << k.name;
        EXPECT_EQ(s.demand, before.demand) << k.name;
        EXPECT_NE(TurnCodeMessage(k.code).text[0], '\0') << k.name;
    }
    EXPECT_STREQ(TurnCodeMessage(TurnCode::notFinanced).text, "      План не обеспечен финансами");

    // Not counted: after a refusal the turn computes as if it had never been asked for.
    EnterpriseState refused = start;
    refused.amortPlan[2] = 45000;
    ASSERT_EQ(GameComputeTurn(c, refused, 1, random).code, TurnCode::notFinanced);
    refused.amortPlan[2] = 540;
    ASSERT_EQ(GameComputeTurn(c, refused, 1, random).code, TurnCode::ok);
    ExpectAbout(refused.workCap[2], 49380.37, "turn 1 as computed without the refusal");
}

TEST(EnterpriseTurn, PlanCheckEdges) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState start;
    StartBaseVariant(c, start, random, 7);

    // A sales plan checked on the marketing form is not checked again.
    EnterpriseState s = start;
    s.salesPlan[0][1][2] += 1;
    EXPECT_EQ(PlanFirstOversoldGood(c, s), 1);  // good 2
    s.salesPlanChecked = 1;
    EXPECT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    EXPECT_EQ(s.salesPlanChecked, 0);

    // Production equal to the capacity passes in turn 1; above it passes in later turns and is cut
    // to the whole units of the new capacity (20.21986 after turn 2).
    s = start;
    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    s.prodPlan[0][0] = 21;
    s.salesPlan[0][0][0] = 5;
    ASSERT_EQ(GameComputeTurn(c, s, 2, random).code, TurnCode::ok);
    EXPECT_EQ(s.prodPlan[0][0], 20);

    // Costs equal to the inflows pass the first finance check and fail the second (deposit 0).
    // Exact figures: unit costs 71.25 64.125 83.75, no transport, no amortisation:
    //   1425 + 1923.75 + 4187.5 + reconstruction 150 + design 30 + R&D 50 + advertising 156 = 7922.25
    EnterpriseConfig exact;
    ConfigSetDefaults(exact);
    exact.unitCost = {71.25f, 64.125f, 83.75f};
    exact.distance = {};
    exact.initialWorkingCapital = 7922.25f;
    EnterpriseState e;
    GameStartBlock(exact, e, 1);
    e.amortPlan = {};
    EXPECT_EQ(GameComputeOpening(exact, e, random).code, TurnCode::deposit);
    EnterpriseConfig less = exact;
    less.initialWorkingCapital = 7922.0f;
    GameStartBlock(less, e, 1);
    e.amortPlan = {};
    EXPECT_EQ(GameComputeOpening(less, e, random).code, TurnCode::notFinanced);
    // What is left, 100, equal to the deposit put fails; a put below it passes.
    EnterpriseConfig more = exact;
    more.initialWorkingCapital = 8022.25f;
    GameStartBlock(more, e, 1);
    e.amortPlan = {};
    e.depositPut = 100;
    EXPECT_EQ(GameComputeOpening(more, e, random).code, TurnCode::deposit);
    e.depositPut = 99.75f;
    EXPECT_EQ(GameComputeOpening(more, e, random).code, TurnCode::ok);
}

// The working-capital table holds every turn of a block: turn 12 writes slot 13, turn 13 is refused.
TEST(EnterpriseTurn, BlockHoldsTwelveTurns) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    ConfigSetDefaults(c);
    c.initialWorkingCapital = 1000000;
    EnterpriseState s;
    GameStartBlock(c, s, 1);
    s.amortPlan[1] = 300;  // keeps good 2's capacity above its production of 30
    random.Seed(3);
    ASSERT_EQ(GameComputeOpening(c, s, random).code, TurnCode::ok);
    for (int t = 1; t <= MAX_TURNS; ++t) ASSERT_EQ(GameComputeTurn(c, s, t, random).code, TurnCode::ok) << t;
    ExpectAbout(s.workCap[MAX_TURNS + 1], s.newWorkCap, "last slot");
    EXPECT_EQ(GameComputeTurn(c, s, MAX_TURNS + 1, random).code, TurnCode::blockFull);
}

// The initial credit: booked as debt in the opening, its money in working capital slot 1, where
// turn 1 starts; interest from turn 1 on. Long-term 10000 at 20 %:
//   opening: inflows 50000 + 10000, debt 10000, slot 1 = 60000, credit limit 0
//   turn 1: inflows 60000, new working capital 60000 - 619.63 = 59380.37, debt 12000
TEST(EnterpriseTurn, InitialCreditReachesWorkingCapital) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    ConfigSetDefaults(c);
    c.initialCredit = 10000;
    c.creditKind = CREDIT_LONG;
    EnterpriseState s;
    GameStartBlock(c, s, 1);
    EXPECT_EQ(s.creditTake[CREDIT_LONG], 10000);
    EXPECT_EQ(s.earliestRepayTurn, 1 + 6);
    random.Seed(7);
    ASSERT_EQ(GameComputeOpening(c, s, random).code, TurnCode::ok);
    ExpectAbout(s.totalInflows, 60000, "opening inflows");
    ExpectAbout(s.debt[CREDIT_LONG], 10000, "debt after the opening");
    ExpectAbout(s.borrowed, 10000, "borrowed after the opening");
    ExpectAbout(s.maxCredit, 0, "credit limit");
    ExpectAbout(s.workCap[1], 60000, "working capital of turn 1");
    ExpectAbout(s.lastCreditTaken, 10000, "credit of the opening");
    EXPECT_EQ(s.creditTake[CREDIT_LONG], 0);

    EnterpriseState spend = s;
    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    ExpectAbout(s.curWorkCap, 60000, "turn 1 starts with the credit");
    ExpectAbout(s.totalInflows, 60000, "turn 1 inflows");
    ExpectAbout(s.newWorkCap, 59380.37, "turn 1 new working capital");
    ExpectAbout(s.debt[CREDIT_LONG], 12000, "one turn's interest");
    ExpectAbout(s.borrowed, 12000, "borrowed");

    // The credit pays for a plan the working capital alone would not: costs 10019.63 + 45000.
    spend.amortPlan[0] += 45000;
    EXPECT_EQ(GameComputeTurn(c, spend, 1, random).code, TurnCode::ok);
}

// A short-term credit (term 3) taken with two turns played is booked in turn 3 and overdue from
// turn 6 on (3 < 6 - 2): 1000 -> 1500 -> 2250 -> 3375, then double rate 6750 -> 13500; the
// message once. Repaying it all clears the debt and the overdue flag.
TEST(EnterpriseTurn, CreditInterestAndOverdueRule) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    EnterpriseState s;
    StartBaseVariant(c, s, random, 7);
    s.amortPlan[1] = 300;  // keeps good 2's capacity above its production of 30
    ASSERT_EQ(GameComputeTurn(c, s, 1, random).code, TurnCode::ok);
    ASSERT_EQ(GameComputeTurn(c, s, 2, random).code, TurnCode::ok);
    s.creditTake[CREDIT_SHORT] = 1000;
    s.creditKind = CREDIT_SHORT;
    s.creditTakenTurn = 2;
    s.overdueNotice = 1;

    struct Step {
        int t;
        double debt;
        bool overdue;
        bool notice;
    };
    const Step steps[] = {{3, 1500, false, false},
                          {4, 2250, false, false},
                          {5, 3375, false, false},
                          {6, 6750, true, true},
                          {7, 13500, true, false}};
    for (const Step& step : steps) {
        const TurnResult r = GameComputeTurn(c, s, step.t, random);
        ASSERT_EQ(r.code, TurnCode::ok) << step.t;
        ExpectAbout(s.debt[CREDIT_SHORT], step.debt, "debt");
        ExpectAbout(s.borrowed, step.debt, "borrowed");
        EXPECT_EQ(s.overdueFlag, step.overdue ? 1.0f : 0.0f) << step.t;
        EXPECT_EQ(r.overdueNotice, step.notice) << step.t;
        EXPECT_EQ(s.maxCredit, 0) << step.t;
    }

    s.creditRepay[CREDIT_SHORT] = 13500;
    ASSERT_EQ(GameComputeTurn(c, s, 8, random).code, TurnCode::ok);
    ExpectAbout(s.debt[CREDIT_SHORT], 0, "repaid");
    ExpectAbout(s.borrowed, 0, "nothing borrowed");
    ExpectAbout(s.creditService, 13500, "credit service");
    ExpectAbout(s.netProfit, s.profit - s.tax - 13500, "service off the net profit");
    EXPECT_EQ(s.overdueFlag, 0);
    EXPECT_GT(s.maxCredit, 0);

    // The initial credit (taken in turn 0) becomes overdue from turn 4 on, without the message.
    EnterpriseConfig ci;
    ConfigSetDefaults(ci);
    ci.initialCredit = 1000;
    ci.creditKind = CREDIT_SHORT;
    EnterpriseState si;
    GameStartBlock(ci, si, 1);
    si.amortPlan[1] = 300;
    ASSERT_EQ(GameComputeOpening(ci, si, random).code, TurnCode::ok);
    const double debts[] = {1500, 2250, 3375, 6750};
    for (int t = 1; t <= 4; ++t) {
        const TurnResult r = GameComputeTurn(ci, si, t, random);
        ASSERT_EQ(r.code, TurnCode::ok) << t;
        ExpectAbout(si.debt[CREDIT_SHORT], debts[t - 1], "initial credit");
        EXPECT_EQ(si.overdueFlag, t == 4 ? 1.0f : 0.0f) << t;
        EXPECT_FALSE(r.overdueNotice);
    }
}

// A profit pays tax. Prices of good 1 at 1000 in the opening (seed 7): market 2's buyers have
// 4500 * 119/150 = 3570 for good 1, less than 4 * 1000, and buy 3; the other markets take 4.
//   revenue 19*1000 + 30*120 + 50*80 = 26600; one unit left, storage 4.3
//   total costs 9492.25 + 4.3 = 9496.55, profit 17103.45, tax 32 % = 5473.104
//   net profit 11630.346, new working capital 61630.346
TEST(EnterpriseTurn, MoneyRunsOutAndProfitPaysTax) {
    pctest::GeneratorRandom random{};
    EnterpriseConfig c;
    ConfigSetDefaults(c);
    EnterpriseState s;
    GameStartBlock(c, s, 1);
    s.price[0][0].fill(1000);
    random.Seed(7);
    ASSERT_EQ(GameComputeOpening(c, s, random).code, TurnCode::ok);
    ExpectAbout(s.sold[0][0][1], 3, "money short in market 2");
    ExpectAbout(s.sold[0][0][0], 4, "market 1");
    ExpectAbout(s.revenueTotal, 26600, "revenue");
    ExpectAbout(s.stock[0][0], 1, "stock");
    ExpectAbout(s.totalCosts, 9496.55, "costs");
    ExpectAbout(s.profit, 17103.45, "profit");
    ExpectAbout(s.tax, 5473.104, "tax");
    ExpectAbout(s.netProfit, 11630.346, "net profit");
    ExpectAbout(s.newWorkCap, 61630.346, "new working capital");
}

}  // namespace
