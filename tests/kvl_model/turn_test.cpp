// The opening state of a block and two exchange days without trades, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "kvl/model/history_table.h"
#include "kvl/model/investment_config.h"
#include "kvl/model/model_state.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/model/turn_calc.h"
#include "scripted_random.h"

namespace {

using namespace kvl;

// Stored reals are floats: allow their rounding.
void ExpectAbout(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-3 + 2e-6 * std::fabs(expected)) << what;
}

// Raw draws: r(N) = raw * N / 32768, so 0 gives 0, 32767 gives N - 1, 16384 N / 2, 8192 N / 4 and
// 24576 3N / 4, rounded down; 18493 gives r(101) = 57.
constexpr int LOW = 0, QUARTER = 8192, HALF = 16384, THREE_QUARTERS = 24576, HIGH = 32767;

// The opening draws: the banks' shares, then term, rate and maximum of each bank's first offer.
//   shares: bank 0 (0 + 60) / 100 = 0.6, bank 1 (30 + 60) / 100 = 0.9, bank 2 0.1,
//     bank 3 (10 + 10) / 100 = 0.2, bank 4 (5 + 5) / 100 = 0.1
//   bank 0: term 0 + 1 = 1, rate 30 + 2 x 5 = 40, maximum (2000 + 1000) x 1.0 x 1000 = 3 000 000,
//     due 1 + 0 + 1 = 2
//   bank 1: term 2 + 1 = 3, rate 15 + 0 = 15, maximum (0 + 5000) x 1.0 x 1000 = 5 000 000, due 4
//   bank 2: term 4 + 1 = 5, rate 5 + 1 x 5 = 10, maximum (4500 x 10 + 10000) x 0.5 x 1000 = 27 500 000,
//     due 6
//   bank 3: term 1 + 1 = 2, rate 15 + 1 x 5 = 20, maximum 5000 x 0.7 x 1000 = 3 500 000, due 3
//   bank 4: term 3 + 1 = 4, rate 5 + 0 = 5, maximum 10000 x 0.6 x 1000 = 6 000 000, due 5
// clang-format off
const std::vector<int> OPENING_DRAWS = {
    LOW, HIGH, HALF, HALF,     // shares
    LOW, HALF, HALF,           // bank 0
    HALF, LOW, LOW,            // bank 1
    HIGH, HIGH, HALF,          // bank 2
    QUARTER, HALF, LOW,        // bank 3
    THREE_QUARTERS, LOW, LOW,  // bank 4
};
// clang-format on

// A new block over the default configuration, its opening state recorded in column 0.
void StartBlock(KvlModelState& m) {
    pctest::ScriptedRandom random(OPENING_DRAWS);
    GameInitState(m.portfolio, random);
    EXPECT_EQ(random.DrawCount(), OPENING_DRAWS.size());
    EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "seeded once, before the banks' draws";
    ConfigApply(m.config, m.portfolio);
    HistoryBuildRowNames(m.history, m.config);
    ASSERT_TRUE(HistoryRecordTurn(m.history, m.portfolio));
}

float Cell(const KvlModelState& m, int row, int column) {
    return m.history.HistoryTable[row][column];
}

// Defaults: account 50000, deposit 10000, USD 100, DM 200, 50 bonds, dollar rate 2000.
//   scale = 2000 / 1580 = 1.2658228
//   USD selling 2000, buying 1960; DM selling 950 x 1.2658228 = 1202.5316, buying x 0.98 = 1178.4810
//   fund 0 buying 700 x scale = 886.0759, selling 720 x scale = 911.3924
//   enterprise 2 buying 980 x scale = 1240.5063, selling 1005 x scale = 1272.1519
//   bonds buying 10000 x scale = 12658.228, selling 10250 x scale = 12974.684
//   currency value = 100 x 1960 + 200 x 1178.4810 = 431 696.19
//   securities value = 50 x 12658.228 = 632 911.38 (no shares held)
//   liquidity = 632 911.38 + 431 696.19 + 50000 + 10000 = 1 124 607.57 = total assets
//   S = 2500 + 1500 + 3000 + 2000 + 2500 + 1500 = 13000, S' = 13000 - 1300 = 11700
TEST(InvestmentTurn, OpeningStateOfTheDefaultConfiguration) {
    KvlModelState m;
    StartBlock(m);
    const PortfolioState& s = m.portfolio;

    EXPECT_EQ(s.turn, 0);
    ExpectAbout(s.currency[USD].sellingRate, 2000, "USD selling");
    ExpectAbout(s.currency[USD].buyingRate, 1960, "USD buying");
    ExpectAbout(s.currency[DM].sellingRate, 1202.5316, "DM selling");
    ExpectAbout(s.currency[DM].buyingRate, 1178.4810, "DM buying");
    ExpectAbout(s.funds[0].buyingPrice, 886.0759, "fund 0 buying");
    ExpectAbout(s.funds[0].sellingPrice, 911.3924, "fund 0 selling");
    ExpectAbout(s.enterprises[2].buyingPrice, 1240.5063, "enterprise 2 buying");
    ExpectAbout(s.enterprises[2].sellingPrice, 1272.1519, "enterprise 2 selling");
    ExpectAbout(s.bonds.buyingPrice, 12658.228, "bond buying");
    ExpectAbout(s.bonds.sellingPrice, 12974.684, "bond selling");
    ExpectAbout(s.levelSum, 13000, "S");
    ExpectAbout(s.levelSumPrevious, 11700, "S'");
    ExpectAbout(s.depositRate, 17, "deposit rate");
    ExpectAbout(s.minDeposit, 5000, "minimum deposit");
    ExpectAbout(s.currency[DM].minPurchase, 20, "DM minimum purchase");

    const float shares[BANKS] = {0.6f, 0.9f, 0.1f, 0.2f, 0.1f};
    const float terms[BANKS] = {1, 3, 5, 2, 4};
    const float rates[BANKS] = {40, 15, 10, 20, 5};
    const double maxima[BANKS] = {3e6, 5e6, 27.5e6, 3.5e6, 6e6};
    const float dues[BANKS] = {2, 4, 6, 3, 5};
    for (int b = 0; b < BANKS; ++b) {
        SCOPED_TRACE(b);
        EXPECT_FLOAT_EQ(s.banks[b].share, shares[b]);
        EXPECT_EQ(s.banks[b].term, terms[b]);
        EXPECT_EQ(s.banks[b].rate, rates[b]);
        ExpectAbout(s.banks[b].maxCredit, maxima[b], "maximum");
        EXPECT_EQ(s.banks[b].dueTurn, dues[b]);
        EXPECT_EQ(s.banks[b].credit, 0);
    }

    EXPECT_EQ(Cell(m, 0, 0), 50000);
    EXPECT_EQ(Cell(m, 1, 0), 10000);
    EXPECT_EQ(Cell(m, 2, 0), 17);
    ExpectAbout(Cell(m, 70, 0), 431696.19, "currency value");
    ExpectAbout(Cell(m, 72, 0), 632911.38, "securities value");
    ExpectAbout(Cell(m, 73, 0), 1124607.57, "liquidity");
    ExpectAbout(Cell(m, 76, 0), 1124607.57, "total assets");
    EXPECT_EQ(Cell(m, 54, 0), 2) << "bank 0's due turn";
    EXPECT_FALSE(PortfolioBankrupt(s));
}

// Turn 1 (t = 1), every draw 16384: r(1600) = 800, r(16) = 8, r(101) = 50, r(31) = 15.
//   deposit 10000 x 1.17 = 11700; the coupon 30 x 50 x 10000 / 1000 = 15000: account 65000
//   dividends per share from the opening levels (no shares held, nothing paid):
//     fund 0 (2500 / 1300)^0.5 x 13.5 = 18.72113, enterprise 0 (2000 / 13)^0.5 x 4.5 = 55.81563
//   levels: 400 sin(6.28 / 40 x 2 + 0.1) + 2000 = 2160.9098, 300 sin(6.28 / 20 x 2 + 0.2) + 1500 = 1720.9740,
//     200 sin(6.28 / 30 x 2) + 1400 = 1481.3085, the same for the enterprises; S = 10726.385
//   (t + 1) = 2: no new deposit rate, no offers
//   USD selling (1430 x 1.5 / 1.17^3 + 50 - 50) x 1.2658228 = 1695.2846, buying 1661.3789
//   DM selling 1695.2846 / (0.15 + 1.3) = 1169.1618, buying 1145.7786
//   fund 0 selling ((2160.9098 / 53 + 18.72113 / 300) / 2.17 x 45 + 50 - 50) x scale = 1071.8911
//   enterprise 0 selling ((2160.9098 / 53 + 55.81563 / 300) / 2.17 x 63) x scale = 1505.1916
//   bonds selling (10000 x 0.23 / 0.67 x 3.1 + 5 - 5) x scale = 13470.622, buying 13066.503
//   liquidity = 50 x 13066.503 + 100 x 1661.3789 + 200 x 1145.7786 + 65000 + 11700 = 1 125 318.75
//   caps (share x N, rounded up, cut): 675 192 -> 670 000, 1 012 787 -> 1 000 000,
//     112 532 -> 110 000, 225 064 -> 220 000, 112 532 -> 110 000
//
// Turn 2 (t = 2): dividend draws r(1600) = 0 and r(16) = 15, then
//   fund 0 (2160.9098 / 500)^0.5 x 13.5 = 28.06513, enterprise 0 (2160.9098 / 20)^0.5 x 4.5 = 46.77522
//   deposit 11700 x 1.17 = 13689 (the old rate), account 65000 + 15000 = 80000
//   levels 2216.1895, 1772.8401, 1517.5055 each twice: S = 11013.070
//   (t + 1) = 3: deposit rate |trunc(17 - (11013.070 - 10726.385) x 0.03)| = |trunc(8.3994)| = 8
//   offers at d = 8: bases ceil(2.0) x 10 = 20 (term 1), ceil(0.96) x 10 = 10 (2, 3), ceil(0.56) x 10 = 10
//   (4, 5)
//     bank 0: term 1, rate 20 + 4 x 5 = 40, maximum 1000 x 1000 = 1 000 000, due 1 + 2 + 1 = 4
//     bank 1: term 3, rate 10 + 2 x 5 = 20, maximum 7500 x 1000 = 7 500 000, due 6
//     bank 2: term 5, rate 10 + 0 = 10, maximum 10000 x 0.5 x 1000 = 5 000 000, due 8
//     bank 3: term 2, rate 10, maximum 3 500 000, due 5
//     bank 4: term 4, rate 10 + 1 x 5 = 15, maximum 99990 x 0.6 x 1000, due 7
//   USD selling ((60 + 1400) x 1.5 / 1.08^3 + 0 - 50) x scale = 2137.3324; DM 2137.3324 / 1.6 = 1335.8328
//   fund 0 selling ((2216.1895 / 53 + 28.06513 / 300) / 2.08 x 45 + 50 - 100) x scale = 1084.3963
//   enterprise 0 selling ((2216.1895 / 53 + 46.77522 / 300) / 2.08 x 63 + 50 - 0) x scale = 1672.4448
//   bonds, r(101) = 57: selling (2300 / 0.58 x 3.1 + 5.7 - 5) x scale = 15561.777, buying 15094.923
//   liquidity = 50 x 15094.923 + 100 x 2094.5858 + 200 x 1309.1161 + 80000 + 13689 = 1 319 716.96
//   caps: 791 831 -> 790 000, 1 187 746 -> 1 100 000, 131 972 -> 130 000, 263 944 -> 260 000, 130 000
TEST(InvestmentTurn, TwoTurnsWithoutTrades) {
    KvlModelState m;
    StartBlock(m);
    PortfolioState& s = m.portfolio;

    pctest::ScriptedRandom turn1(std::vector<int>(15, HALF));
    const TurnResult r1 = GamePlayTurn(m, turn1);
    EXPECT_EQ(r1.outcome, TurnOutcome::computed);
    EXPECT_TRUE(r1.messages.empty());
    EXPECT_EQ(turn1.DrawCount(), 15u);
    EXPECT_EQ(turn1.SeedsAtDraws(), (std::vector<std::size_t>{0, 6}))
        << "seeded before the six dividend draws and before the market update";
    EXPECT_EQ(s.turn, 1);
    EXPECT_EQ(m.history.lastSlot, 1);
    EXPECT_EQ(m.history.BlockEndTable[1], 1);
    ExpectAbout(s.deposit, 11700, "deposit");
    ExpectAbout(s.currentAccount, 65000, "account");
    ExpectAbout(s.dividends, 15000, "dividends");
    ExpectAbout(s.funds[0].dividend, 18.72113, "fund 0 dividend");
    ExpectAbout(s.enterprises[0].dividend, 55.81563, "enterprise 0 dividend");
    ExpectAbout(s.funds[0].level, 2160.9098, "fund 0 level");
    ExpectAbout(s.enterprises[2].level, 1481.3085, "enterprise 2 level");
    ExpectAbout(s.levelSum, 10726.385, "S");
    ExpectAbout(s.depositRate, 17, "deposit rate");
    ExpectAbout(s.currency[USD].sellingRate, 1695.2846, "USD selling");
    ExpectAbout(s.currency[DM].sellingRate, 1169.1618, "DM selling");
    ExpectAbout(s.funds[0].sellingPrice, 1071.8911, "fund 0 selling");
    ExpectAbout(s.funds[0].buyingPrice, 1071.8911 * 0.96, "fund 0 buying");
    ExpectAbout(s.enterprises[0].sellingPrice, 1505.1916, "enterprise 0 selling");
    ExpectAbout(s.enterprises[0].buyingPrice, 1505.1916 * 0.97, "enterprise 0 buying");
    ExpectAbout(s.bonds.buyingPrice, 13066.503, "bond buying");
    ExpectAbout(PortfolioLiquidity(s), 1125318.75, "liquidity");
    const double caps1[BANKS] = {670000, 1000000, 110000, 220000, 110000};
    for (int b = 0; b < BANKS; ++b) EXPECT_EQ(s.banks[b].maxCredit, caps1[b]) << "bank " << b;
    EXPECT_EQ(s.banks[0].dueTurn, 2) << "no new offer on turn 1";
    ExpectAbout(Cell(m, 73, 1), 1125318.75, "liquidity recorded");
    EXPECT_EQ(Cell(m, 0, 0), 50000) << "the opening column stays";

    // clang-format off
    pctest::ScriptedRandom turn2({
        LOW, LOW, LOW, HIGH, HIGH, HIGH,                  // dividends
        LOW, HIGH, LOW,                                   // bank 0
        HALF, HIGH, HALF,                                 // bank 1
        HIGH, LOW, LOW,                                   // bank 2
        QUARTER, LOW, LOW,                                // bank 3
        THREE_QUARTERS, HIGH, HIGH,                       // bank 4
        LOW, HIGH,                                        // USD, DM
        HIGH, HIGH, HIGH, LOW, LOW, LOW, 18493,           // prices
    });
    // clang-format on
    const TurnResult r2 = GamePlayTurn(m, turn2);
    EXPECT_EQ(r2.outcome, TurnOutcome::computed);
    EXPECT_TRUE(r2.messages.empty());
    EXPECT_EQ(turn2.DrawCount(), 30u);
    EXPECT_EQ(turn2.SeedsAtDraws(), (std::vector<std::size_t>{0, 6}));
    EXPECT_EQ(s.turn, 2);
    EXPECT_EQ(m.history.lastSlot, 2);
    ExpectAbout(s.deposit, 13689, "deposit");
    ExpectAbout(s.currentAccount, 80000, "account");
    ExpectAbout(s.funds[0].dividend, 28.06513, "fund 0 dividend");
    ExpectAbout(s.enterprises[0].dividend, 46.77522, "enterprise 0 dividend");
    ExpectAbout(s.levelSum, 11013.070, "S");
    ExpectAbout(s.levelSumPrevious, 11013.070, "S' follows S");
    EXPECT_EQ(s.depositRate, 8);
    const float terms[BANKS] = {1, 3, 5, 2, 4};
    const float rates[BANKS] = {40, 20, 10, 10, 15};
    const float dues[BANKS] = {4, 6, 8, 5, 7};
    const double caps2[BANKS] = {790000, 1100000, 130000, 260000, 130000};
    for (int b = 0; b < BANKS; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(s.banks[b].term, terms[b]);
        EXPECT_EQ(s.banks[b].rate, rates[b]);
        EXPECT_EQ(s.banks[b].dueTurn, dues[b]);
        EXPECT_EQ(s.banks[b].maxCredit, caps2[b]);
    }
    ExpectAbout(s.currency[USD].sellingRate, 2137.3324, "USD selling");
    ExpectAbout(s.currency[DM].sellingRate, 1335.8328, "DM selling");
    ExpectAbout(s.funds[0].sellingPrice, 1084.3963, "fund 0 selling");
    ExpectAbout(s.enterprises[0].sellingPrice, 1672.4448, "enterprise 0 selling");
    ExpectAbout(s.bonds.sellingPrice, 15561.777, "bond selling");
    ExpectAbout(Cell(m, 73, 2), 1319716.96, "liquidity recorded");
    EXPECT_EQ(Cell(m, 10, 2), 8) << "deposit rate recorded";
    EXPECT_EQ(Cell(m, 57, 2), 6) << "bank 1's due turn recorded";
    EXPECT_EQ(Cell(m, 58, 2), 20) << "bank 1's rate recorded";
}

}  // namespace
