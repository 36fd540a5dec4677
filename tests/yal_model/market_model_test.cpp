// The company model: block start, market counts, incomes, profits, dividends, bank rate and prices.
#include "yal/model/market_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "scripted_random.h"

namespace yal {
namespace {

constexpr int JUPITER = 0, SATURN = 1, VENUS = 2, MARS = 3;

TEST(MarketBlockStart, SetsTheBlockValuesAndKeepsWhatCarriesOver) {
    SecuritiesMarket m;
    m.companies[SATURN].profit = 1;
    m.companies[SATURN].previousProfit = 7;
    m.companies[SATURN].sharePrice = 1;
    m.companies[SATURN].bondPrice = 1;
    m.companies[SATURN].dividend = 12.5f;
    m.companies[SATURN].bondSales = 3;
    m.players[1] = {
        .cash = 9, .shareIncome = 4, .bondIncome = 5, .sharesHeld = {1, 2, 3, 4}, .bondsHeld = {4}};
    m.bankRate = 40;
    m.totalProfit = 9000;
    m.totalAtRateChange = 8000;

    MarketInitBlock(m);

    const CompanyState& c = m.companies[SATURN];
    EXPECT_EQ(c.profit, 1500);
    EXPECT_EQ(c.previousProfit, 0);
    EXPECT_EQ(c.sharePrice, 75);
    EXPECT_EQ(c.bondPrice, 87);
    EXPECT_EQ(c.bondSales, 0);
    EXPECT_EQ(c.dividend, 12.5f);  // dividends carry over into the new block
    EXPECT_EQ(m.players[1].cash, 500);
    EXPECT_EQ(m.players[1].shareIncome, 0);
    EXPECT_EQ(m.players[1].bondIncome, 0);
    EXPECT_EQ(m.players[1].sharesHeld[3], 0);
    EXPECT_EQ(m.players[1].bondsHeld[0], 0);
    EXPECT_EQ(m.bankRate, 25);
    EXPECT_EQ(m.totalProfit, 9000);  // both totals carry over
    EXPECT_EQ(m.totalAtRateChange, 8000);
}

TEST(MarketBlockStart, ProgramStartTotalsAreTheSumOfTheStartProfits) {
    SecuritiesMarket m;
    EXPECT_EQ(m.totalProfit, 2100 + 1500 + 900 + 2300);
    EXPECT_EQ(m.totalAtRateChange, 6800);
    EXPECT_EQ(m.companies[VENUS].dividend, 0);
    EXPECT_EQ(m.players[0].cash, 500);
}

// Draws 0, 32767, 16384, 4096 scale to r(8) = 0, 7, 4, 1 and r(11) = 0, 10, 5, 1.
struct CountsCase {
    float profit, previousProfit;
    int shareDemand, shareOffer, bondDemand, bondOffer;
};

TEST(MarketCounts, RisingProfitWantsSharesAndOffersBondsFallingTheReverse) {
    const CountsCase cases[] = {
        // risen: shareDemand 10 + r(8), shareOffer 1 + r(8), bondOffer 5 + r(11), bondDemand 1 + r(8)
        {2100, 0, 10 + 0, 1 + 7, 1 + 1, 5 + 5},
        {1000.5f, 1000, 10, 8, 2, 10},
        // fell or stayed: shareOffer 10 + r(8), bondDemand 5 + r(11), bondOffer 1 + r(8), shareDemand 1 +
        // r(8)
        {900, 1000, 1 + 1, 10 + 0, 5 + 10, 1 + 4},
        {1000, 1000, 2, 10, 15, 5},
    };
    for (const CountsCase& t : cases) {
        SecuritiesMarket m;
        for (CompanyState& c : m.companies) {
            c.profit = t.profit;
            c.previousProfit = t.previousProfit;
        }
        pctest::ScriptedRandom random{0, 32767, 16384, 4096, 0, 32767, 16384, 4096,
                                      0, 32767, 16384, 4096, 0, 32767, 16384, 4096};
        MarketDrawCounts(m, random);
        EXPECT_EQ(random.DrawCount(), 16u);
        EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "seeded before the counts";
        for (const CompanyState& c : m.companies) {
            SCOPED_TRACE(t.profit - t.previousProfit);
            EXPECT_EQ(c.shareDemand, t.shareDemand);
            EXPECT_EQ(c.shareOffer, t.shareOffer);
            EXPECT_EQ(c.bondDemand, t.bondDemand);
            EXPECT_EQ(c.bondOffer, t.bondOffer);
            EXPECT_EQ(c.previousProfit, t.profit);
        }
    }
}

TEST(MarketCounts, FirstTurnOfABlockCountsEveryProfitAsRisen) {
    SecuritiesMarket m;
    MarketInitBlock(m);
    pctest::ScriptedRandom high{32767};  // every r(n) = n - 1
    MarketDrawCounts(m, high);
    for (const CompanyState& c : m.companies) {
        EXPECT_EQ(c.shareDemand, 17);
        EXPECT_EQ(c.shareOffer, 8);
        EXPECT_EQ(c.bondOffer, 15);
        EXPECT_EQ(c.bondDemand, 8);
    }
    // The next turn start sees the same profits: not risen.
    pctest::ScriptedRandom low{0};
    MarketDrawCounts(m, low);
    EXPECT_EQ(m.companies[JUPITER].shareOffer, 10);
    EXPECT_EQ(m.companies[JUPITER].shareDemand, 1);
}

TEST(PlayersIncome, DividendsAndCouponsAreComputedThenCredited) {
    SecuritiesMarket m;
    m.companies[JUPITER].dividend = 10.5f;
    m.companies[VENUS].dividend = 20;
    m.players[0].sharesHeld = {3, 0, 0, 0};
    m.players[0].bondsHeld = {2, 0, 0, 1};
    m.players[1].sharesHeld = {0, 0, 4, 0};
    m.players[1].cash = 120;

    PlayersComputeIncome(m);
    // Player 1: 3 x 10.5 = 31.5; bonds 2 x 100 x 0.23 + 1 x 150 x 0.15 = 46 + 22.5 = 68.5.
    EXPECT_NEAR(m.players[0].shareIncome, 31.5, 1e-4);
    EXPECT_NEAR(m.players[0].bondIncome, 68.5, 1e-4);
    // Player 2: 4 x 20 = 80.
    EXPECT_NEAR(m.players[1].shareIncome, 80, 1e-4);
    EXPECT_EQ(m.players[1].bondIncome, 0);
    EXPECT_EQ(m.players[0].cash, 500);  // not yet credited

    PlayersCreditIncome(m);
    EXPECT_NEAR(m.players[0].cash, 600, 1e-3);
    EXPECT_NEAR(m.players[1].cash, 200, 1e-3);
    for (const PlayerPortfolio& p : m.players) {
        EXPECT_EQ(p.shareIncome, 0);
        EXPECT_EQ(p.bondIncome, 0);
    }
}

TEST(PlayersIncome, NothingHeldNothingEarned) {
    SecuritiesMarket m;
    MarketInitBlock(m);
    m.companies[MARS].dividend = 30;  // carried over from the previous block
    PlayersComputeIncome(m);
    EXPECT_EQ(m.players[0].shareIncome, 0);
    EXPECT_EQ(m.players[1].bondIncome, 0);
}

// A block's first turn, worked by hand. Holdings: ЮПИТЕР 5 shares (2 + 3), САТУРН 1 bond, ВЕНЕРА
// 2 bonds, МАРС 4 shares. Draws 0, 16384, 32767, 8192: r(16) = 0, 8, 15, 4.
//   ЮПИТЕР: sin(6.28/20 + 0.1) = sin(0.414) = 0.402275; x 500 = 201.1373; profit 2000 + 201.1373
//           + 5 x 82 = 2611.1373; divisor 5 + 5 + 0 = 10; dividend 1.5 x sqrt(261.1137) = 24.23852
//   САТУРН: sin(0.828) = 0.736580 x 400 = 294.6321; profit 1500 + 294.6321 + 1 x 87 = 1881.6321;
//           divisor 0 + 5 + 8 = 13; dividend 1.5 x sqrt(144.7409) = 18.04625
//   ВЕНЕРА: sin(0.418667) = 0.406543 x 300 = 121.9628; profit 1400 + 121.9628 + 2 x 121 = 1763.9628;
//           divisor 0 + 5 + 15 = 20; dividend 1.5 x sqrt(88.1981) = 14.08708
//   МАРС:   sin(1.028) = 0.856268 x 600 = 513.7606; profit 2400 + 513.7606 + 4 x 105 = 3333.7606;
//           divisor 4 + 5 + 4 = 13; dividend 1.5 x sqrt(256.4431) = 24.02076
//   total 9590.4927; rate unchanged at 25: F = (profit / 53 + dividend) / 2.25
//   ЮПИТЕР only sold: 4.5 x F = 4.5 x 32.66901 = 147.0105
//   САТУРН untraded: 3 x 23.79944 = 71.3983
//   ВЕНЕРА only bought: 5.5 x 2.5 x 21.05307 = 289.4796
//   МАРС traded both ways: 105 stays
// Bonds: ЮПИТЕР untraded 108 x 0.9 = 97.2, САТУРН bought 87 x 1.1 = 95.7, ВЕНЕРА both 121,
// МАРС sold 112 x 0.8 = 89.6.
class FirstTurnUpdate : public testing::Test {
protected:
    void SetUp() override {
        MarketInitBlock(m);
        m.players[0].sharesHeld = {2, 0, 0, 0};
        m.players[1].sharesHeld = {3, 0, 0, 4};
        m.players[0].bondsHeld = {0, 1, 0, 0};
        m.players[1].bondsHeld = {0, 0, 2, 0};
        m.companies[JUPITER].shareSales = 1;
        m.companies[VENUS].sharePurchases = 2;
        m.companies[MARS].sharePurchases = 1;
        m.companies[MARS].shareSales = 1;
        m.companies[SATURN].bondPurchases = 1;
        m.companies[VENUS].bondPurchases = 1;
        m.companies[VENUS].bondSales = 1;
        m.companies[MARS].bondSales = 3;
        pctest::ScriptedRandom random{0, 16384, 32767, 8192};
        ExchangeUpdatePrices(m, 1, random);
        draws = random.DrawCount();
        seeds = random.SeedsAtDraws();
    }
    SecuritiesMarket m;
    std::size_t draws = 0;
    std::vector<std::size_t> seeds;
};

TEST_F(FirstTurnUpdate, ProfitsAndDividends) {
    EXPECT_EQ(draws, 4u);
    EXPECT_EQ(seeds, std::vector<std::size_t>{0}) << "the profits seeded before their draws";
    const double profit[] = {2611.1373, 1881.6321, 1763.9628, 3333.7606};
    const double dividend[] = {24.23852, 18.04625, 14.08708, 24.02076};
    for (int k = 0; k < COMPANY_COUNT; ++k) {
        EXPECT_NEAR(m.companies[k].profit, profit[k], 1e-2) << k;
        EXPECT_NEAR(m.companies[k].dividend, dividend[k], 1e-3) << k;
    }
    EXPECT_NEAR(m.totalProfit, 9590.4927, 1e-2);  // started again from 0, not from 6800
    EXPECT_EQ(m.bankRate, 25);
    EXPECT_EQ(m.totalAtRateChange, 6800);
}

TEST_F(FirstTurnUpdate, SharePricesByTrades) {
    EXPECT_NEAR(m.companies[JUPITER].sharePrice, 147.0105, 1e-2);
    EXPECT_NEAR(m.companies[SATURN].sharePrice, 71.3983, 1e-2);
    EXPECT_NEAR(m.companies[VENUS].sharePrice, 289.4796, 1e-2);
    EXPECT_EQ(m.companies[MARS].sharePrice, 105);
}

TEST_F(FirstTurnUpdate, BondPricesByTrades) {
    EXPECT_NEAR(m.companies[JUPITER].bondPrice, 97.2, 1e-3);
    EXPECT_NEAR(m.companies[SATURN].bondPrice, 95.7, 1e-3);
    EXPECT_EQ(m.companies[VENUS].bondPrice, 121);
    EXPECT_NEAR(m.companies[MARS].bondPrice, 89.6, 1e-3);
}

// Nothing held, every draw 0 (divisor 5), first turn: ВЕНЕРА profit 1400 + 300 x sin(0.418667)
// = 1521.9628, dividend 1.5 x sqrt(304.3926) = 26.17027, F = (28.71628 + 26.17027) / 2.25 = 24.39402;
// САТУРН profit 1500 + 400 x sin(0.828) = 1794.6321, dividend 1.5 x sqrt(358.9264) = 28.41803,
// F = (33.86098 + 28.41803) / 2.25 = 27.67956.
struct TradeCase {
    int purchases, sales;
    double saturnShare, venusShare;  // expected prices
    double saturnBond;
};

TEST(PriceUpdate, EveryTradeRowForAnOrdinaryCompanyAndForVenus) {
    const TradeCase cases[] = {
        {0, 1, 4.5 * 27.67956, 4.5 * 2.5 * 24.39402, 87 * 0.8},
        {0, 0, 3.0 * 27.67956, 3.0 * 2.5 * 24.39402, 87 * 0.9},
        {1, 0, 5.5 * 27.67956, 5.5 * 2.5 * 24.39402, 87 * 1.1},
        {4, 2, 75, 139, 87},  // both ways: unchanged, ВЕНЕРА's factor included
        {0, 5, 4.5 * 27.67956, 4.5 * 2.5 * 24.39402, 87 * 0.8},
    };
    for (const TradeCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.purchases << " bought, " << t.sales << " sold");
        SecuritiesMarket m;
        MarketInitBlock(m);
        for (int k : {SATURN, VENUS}) {
            m.companies[k].sharePurchases = static_cast<int16_t>(t.purchases);
            m.companies[k].shareSales = static_cast<int16_t>(t.sales);
            m.companies[k].bondPurchases = static_cast<int16_t>(t.purchases);
            m.companies[k].bondSales = static_cast<int16_t>(t.sales);
        }
        pctest::ScriptedRandom random{0};
        ExchangeUpdatePrices(m, 1, random);
        EXPECT_NEAR(m.companies[SATURN].sharePrice, t.saturnShare, 1e-2);
        EXPECT_NEAR(m.companies[VENUS].sharePrice, t.venusShare, 1e-2);
        EXPECT_NEAR(m.companies[SATURN].bondPrice, t.saturnBond, 1e-3);
    }
}

// Six turns with nothing held or traded and every draw 0. Profits by hand (base + amplitude x
// sin(6.28 / period x n + phase)):
//   n = 3: 2431.707 + 1848.470 + 1685.258 + 2853.762 = 8819.1976; d = 8819 - 6800 = 2019 -> rate 30.19
//   n = 6: 2457.920 + 1205.799 + 1576.645 + 1886.734 = 7127.0971; d = -1692 -> rate 26.92
// Bonds before turn 3: 108 x 0.9 x 0.9 = 87.48; at turn 3 reset: ЮПИТЕР 100 x 0.23 / 2.3019 x 13.1
// = 130.8919, then untraded x 0.9 = 117.8027; after turns 4, 5 x 0.81 = 95.4202; turn 6 reset:
// 23 / 2.2692 x 13.1 = 132.7781 x 0.9 = 119.5003.
// ЮПИТЕР's share price at turn 3 uses the new rate: profit 2431.707, dividend 1.5 x sqrt(486.3414)
// = 33.07972, 3 x (45.88126 + 33.07972) / 2.3019 = 102.9076.
TEST(BankRate, ChangesAtTurnsThreeAndSixAndResetsTheBondPrices) {
    SecuritiesMarket m;
    MarketInitBlock(m);
    pctest::ScriptedRandom random{0};
    ExchangeUpdatePrices(m, 1, random);
    ExchangeUpdatePrices(m, 2, random);
    EXPECT_EQ(m.bankRate, 25);
    EXPECT_NEAR(m.companies[JUPITER].bondPrice, 87.48, 1e-3);
    EXPECT_EQ(m.totalAtRateChange, 6800);

    ExchangeUpdatePrices(m, 3, random);
    EXPECT_NEAR(m.totalProfit, 8819.1976, 1e-2);
    EXPECT_NEAR(m.bankRate, 30.19, 1e-4);
    EXPECT_NEAR(m.totalAtRateChange, 8819.1976, 1e-2);
    EXPECT_NEAR(m.companies[JUPITER].bondPrice, 117.8027, 1e-3);
    EXPECT_NEAR(m.companies[JUPITER].sharePrice, 102.9076, 1e-2);

    ExchangeUpdatePrices(m, 4, random);
    ExchangeUpdatePrices(m, 5, random);
    EXPECT_NEAR(m.bankRate, 30.19, 1e-4);
    EXPECT_NEAR(m.companies[JUPITER].bondPrice, 95.4202, 1e-3);

    ExchangeUpdatePrices(m, 6, random);
    EXPECT_NEAR(m.bankRate, 26.92, 1e-4);
    EXPECT_NEAR(m.companies[JUPITER].bondPrice, 119.5003, 1e-3);
}

TEST(BankRate, DifferenceCutToSixteenBitsAndNeverNegative) {
    struct Case {
        double difference, rate;
    };
    const Case cases[] = {
        {0, 10},
        {1234.9, 22.34},
        {-1234.9, 22.34},  // cut toward zero: -1234
        {32767.9, 337.67},
        {32768, 337.68},  // low 16 bits -32768; its magnitude taken in wider arithmetic
        {-32768, 337.68},
        {-32769, 337.67},  // low 16 bits of -32769: 32767
        {65536, 10},
        {65537.2, 10.01},
        {1e12, 50.96},   // 1e12 = 15258789 x 65536 + 4096
        {-1e12, 50.96},  // low 16 bits -4096
        {std::numeric_limits<double>::infinity(), 10},
        {std::numeric_limits<double>::quiet_NaN(), 10},
    };
    for (const Case& t : cases)
        EXPECT_NEAR(BankRateFromProfitChange(t.difference), t.rate, 1e-9) << t.difference;
}

}  // namespace
}  // namespace yal
