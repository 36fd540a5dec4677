// The rules of the market update, the dividends and the bankruptcy test, one table per rule.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "kvl/model/bank_offers.h"
#include "kvl/model/market_update.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/model/turn_calc.h"
#include "scripted_random.h"

namespace {

using namespace kvl;

constexpr int LOW = 0, HALF = 16384, HIGH = 32767;

// A state after the opening draws, with one turn's worth of draws 16384 to spare.
PortfolioState OpenedState() {
    PortfolioState s;
    pctest::ScriptedRandom random({HALF});
    GameInitState(s, random);
    return s;
}

// S - S' decides: rate = |trunc(17 - (S - S') x 0.03)|, above 20 it becomes 20 + (50 - r(101)) / 20,
// at most 1 it becomes 4 + (50 - r(101)) / 50 in whole numbers.
TEST(InvestmentMarket, DepositRateRule) {
    struct Case {
        double rise;  // S - S'
        int raw;      // the draw, if one is taken
        double rate;
        std::size_t draws;
    };
    const Case cases[] = {
        {0, HALF, 17, 0},        // 17
        {100, HALF, 14, 0},      // 17 - 3 = 14
        {500, HALF, 2, 0},       // 17 - 15 = 2 stays
        {-100, HALF, 20, 0},     // 17 + 3 = 20 is not above 20
        {1000, HALF, 13, 0},     // |17 - 30| = 13
        {-133.4, LOW, 22.5, 1},  // trunc(21.002) = 21 > 20: 20 + 50 / 20
        {-200, HIGH, 17.5, 1},   // 23 > 20: 20 + (50 - 100) / 20
        {-200, HALF, 20, 1},     // r(101) = 50: 20 + 0
        {560, LOW, 5, 1},        // trunc(0.2) = 0: 4 + 50 / 50
        {560, HIGH, 3, 1},       // 4 + (-50) / 50
        {560, 400, 4, 1},        // r(101) = 1: 4 + 49 / 50 = 4 + 0
        {600, LOW, 5, 1},        // |trunc(-1)| = 1 is at most 1
        {650, LOW, 2, 0},        // 17 - 19.5 = -2.5: trunc towards 0 gives -2, |-2| = 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        pctest::ScriptedRandom random({c.raw});
        EXPECT_DOUBLE_EQ(MarketDepositRate(10000 + c.rise, 10000, random), c.rate);
        EXPECT_EQ(random.DrawCount(), c.draws);
    }
}

// By the term r(5) + 1 at deposit rate d: term 1 rate ceil(2.5d / 10) x 10 + r(5) x 5 and maximum
// (r(4000) + 1000) x size x 1000; terms 2, 3 ceil(1.2d / 10) x 10 + r(3) x 5 and (r(5000) + 5000) x
// size x 1000; terms 4, 5 ceil(0.7d / 10) x 10 + r(2) x 5 and (10 r(9000) + 10000) x size x 1000.
TEST(InvestmentMarket, OffersByTerm) {
    struct Case {
        double d;
        float size;
        std::array<int, 3> draws;  // term, rate, maximum
        float term, rate;
        double maximum;
    };
    const Case cases[] = {
        {17, 1.0f, {LOW, LOW, LOW}, 1, 50, 1000000},        // ceil(4.25) x 10 = 50
        {17, 1.0f, {LOW, HIGH, HIGH}, 1, 70, 4999000},      // 50 + 4 x 5; (3999 + 1000) x 1000
        {8, 0.5f, {HALF, HALF, HALF}, 3, 15, 3750000},      // ceil(0.96) x 10 + 5; 7500 x 500
        {17, 1.0f, {6554, LOW, LOW}, 2, 30, 5000000},       // r(5) = 1; ceil(2.04) x 10 = 30
        {17, 0.5f, {HIGH, HIGH, HIGH}, 5, 25, 49995000},    // ceil(1.19) x 10 + 5; 99990 x 500
        {22.5, 1.0f, {26215, LOW, HALF}, 5, 20, 55000000},  // r(5) = 4; ceil(1.575) x 10; 55000 x 1000
        {0, 1.0f, {HIGH, LOW, LOW}, 5, 5, 10000000},        // ceil(0) x 10 + 0 = 0, raised to 5
        {0, 1.0f, {HIGH, HIGH, LOW}, 5, 5, 10000000},       // 0 + 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " term " << c.term << " rate " << c.rate);
        BankCredit bank;
        bank.sizeFactor = c.size;
        pctest::ScriptedRandom random(std::vector<int>(c.draws.begin(), c.draws.end()));
        BankMakeOffer(bank, c.d, 7, random);
        EXPECT_EQ(random.DrawCount(), 3u);
        EXPECT_EQ(bank.term, c.term);
        EXPECT_EQ(bank.rate, c.rate);
        EXPECT_EQ(bank.maxCredit, c.maximum);
        EXPECT_EQ(bank.dueTurn, c.term + 7 + 1);
    }
}

// A bank whose credit runs offers nothing and keeps its credit's terms; it draws nothing.
TEST(InvestmentMarket, BankWithCreditOffersNothing) {
    BankCredit bank;
    bank.credit = 1000;
    bank.rate = 30;
    bank.term = 2;
    bank.dueTurn = 4;
    bank.maxCredit = 250000;
    pctest::ScriptedRandom random({HALF});
    BankMakeOffer(bank, 17, 5, random);
    EXPECT_EQ(random.DrawCount(), 0u);
    EXPECT_EQ(bank.maxCredit, 0);
    EXPECT_EQ(bank.rate, 30);
    EXPECT_EQ(bank.term, 2);
    EXPECT_EQ(bank.dueTurn, 4);
}

// Two significant digits, rounded down, in bands; up to 100 and above 10^8 a value stays.
TEST(InvestmentMarket, CreditCapCutsToTwoDigits) {
    struct Case {
        double value, cut;
    };
    const Case cases[] = {
        {0, 0},
        {57, 57},
        {100, 100},
        {101, 100},
        {999, 990},
        {1000, 1000},
        {1001, 1000},
        {9999, 9900},
        {10000, 10000},
        {12345, 12000},
        {100000, 100000},
        {123456, 120000},
        {1000000, 1000000},
        {1234567, 1200000},
        {10000000, 10000000},
        {12345678, 12000000},
        {99999999, 99000000},
        {100000000, 100000000},
        {150000000, 150000000},
    };
    for (const Case& c : cases) EXPECT_EQ(CreditCapCut(c.value), c.cut) << c.value;
}

// The cap only lowers a maximum, to ceil(share x net assets), 0 when that is negative.
TEST(InvestmentMarket, CreditCapOnlyLowers) {
    struct Case {
        float share, maximum;
        double netAssets;
        float capped;
    };
    const Case cases[] = {
        {0.5f, 1000000, 1000000, 500000},   // 500 000 is already two digits
        {0.5f, 1000000, 987654.3, 490000},  // ceil(493 827.15) = 493 828 -> 490 000
        {0.5f, 400000, 1000000, 400000},    // below share x N: not raised
        {0.5f, 500000, 1000000, 500000},    // equal: not capped
        {0.1f, 1000000, -50000, 0},         // negative: 0
        {0.1f, 1000000, 1000.4, 100},       // ceil(100.04) = 101, above 100: cut to tens
        {0.1f, 1000000, 999.0, 100},        // ceil(99.9) = 100 stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.netAssets);
        BankCredit bank;
        bank.share = c.share;
        bank.maxCredit = c.maximum;
        BankCapCredit(bank, c.netAssets);
        EXPECT_EQ(bank.maxCredit, c.capped);
    }
}

// A credit whose due turn is reached is flagged once: the rate doubles, the due turn becomes the
// marker, and the credit keeps running at that rate; later turns do not flag it again.
TEST(InvestmentMarket, OverdueCreditFlaggedOnce) {
    PortfolioState s = OpenedState();
    s.banks[2].credit = 1000;
    s.banks[2].rate = 15;
    s.banks[2].dueTurn = 4;
    s.banks[2].repaid = 300;
    s.banks[3].credit = 500;  // due turn still ahead
    s.banks[3].rate = 20;
    s.banks[3].dueTurn = 6;

    pctest::ScriptedRandom random({HALF});
    s.turn = 3;
    EXPECT_TRUE(MarketUpdate(s, random).empty()) << "turn 3 is before the due turn 4";
    EXPECT_EQ(s.banks[2].rate, 15);
    EXPECT_EQ(s.banks[2].repaid, 0) << "repaid amounts are cleared every turn";

    s.turn = 4;
    const MarketMessages m = MarketUpdate(s, random);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, MarketMessageKind::creditOverdue);
    EXPECT_EQ(m[0].index, 2);
    EXPECT_EQ(s.banks[2].rate, 30);
    EXPECT_EQ(s.banks[2].dueTurn, NO_DUE_TURN);
    EXPECT_EQ(s.banks[3].rate, 20);

    s.turn = 5;
    EXPECT_TRUE(MarketUpdate(s, random).empty());
    EXPECT_EQ(s.banks[2].rate, 30);
    EXPECT_FALSE(PortfolioCreditRunning(s.banks[2], s.turn)) << "a flagged credit has no due turn ahead";
}

// A loan granted with due turn n is repaid at turn n, after its debt has grown by the turn's interest.
TEST(InvestmentMarket, ClientRepaysAtTheDueTurn) {
    PortfolioState s = OpenedState();
    s.currentAccount = 2000;
    s.bonds.holding = 0;  // no coupon
    s.clients[1] = ClientLoan{1000, 10, 3, 1000};
    pctest::ScriptedRandom random({HALF});

    s.turn = 2;
    EXPECT_TRUE(GameComputeTurn(s, random).empty());
    EXPECT_FLOAT_EQ(s.clients[1].debt, 1100);  // 1000 x 1.1
    EXPECT_EQ(s.currentAccount, 2000);

    s.turn = 3;
    const MarketMessages m = GameComputeTurn(s, random);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, MarketMessageKind::clientRepays);
    EXPECT_EQ(m[0].index, 1);
    EXPECT_FLOAT_EQ(m[0].amount, 1210);  // 1100 x 1.1
    EXPECT_FLOAT_EQ(s.currentAccount, 3210);
    EXPECT_EQ(s.clients[1].debt, 0);
    EXPECT_EQ(s.clients[1].rate, 0);
    EXPECT_EQ(s.clients[1].dueTurn, 0);
    EXPECT_EQ(s.clients[1].application, 0);
    EXPECT_EQ(s.clientLoans, 0);
}

// The messages come in the update's order: overdue credits by bank, then repayments by client.
TEST(InvestmentMarket, MessagesInOrder) {
    PortfolioState s = OpenedState();
    s.turn = 5;
    for (int b : {4, 1}) {
        s.banks[b].credit = 100;
        s.banks[b].dueTurn = 5;
    }
    s.clients[5] = ClientLoan{700, 0, 2, 0};
    s.clients[0] = ClientLoan{300, 0, 5, 0};
    s.clients[2] = ClientLoan{900, 0, 6, 0};  // not yet
    pctest::ScriptedRandom random({HALF});
    const MarketMessages m = MarketUpdate(s, random);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].kind, MarketMessageKind::creditOverdue);
    EXPECT_EQ(m[0].index, 1);
    EXPECT_EQ(m[1].index, 4);
    EXPECT_EQ(m[2].kind, MarketMessageKind::clientRepays);
    EXPECT_EQ(m[2].index, 0);
    EXPECT_EQ(m[2].amount, 300);
    EXPECT_EQ(m[3].index, 5);
    EXPECT_EQ(m[3].amount, 700);
    EXPECT_EQ(s.clients[2].debt, 900);
}

// A credit below 0.7 disappears; a larger one stays.
TEST(InvestmentMarket, TinyCreditIsDropped) {
    PortfolioState s = OpenedState();
    s.banks[0].credit = 0.5f;
    s.banks[0].dueTurn = 9;
    s.banks[1].credit = 1;
    s.banks[1].dueTurn = 9;
    s.turn = 1;
    pctest::ScriptedRandom random({HALF});
    MarketUpdate(s, random);
    EXPECT_EQ(s.banks[0].credit, 0);
    EXPECT_EQ(s.banks[1].credit, 1);
}

// A purchase volume of 10000 roubles lifts a level by 10000^0.45 = 63.0957 for one turn; a sale of
// 10000 lowers it by 10000^0.35 = 25.1189.
TEST(InvestmentMarket, TradeVolumesMoveTheLevelOnce) {
    PortfolioState s = OpenedState();
    s.turn = 1;
    s.funds[0].purchaseVolume = 10000;
    s.enterprises[1].saleVolume = 10000;
    pctest::ScriptedRandom random({HALF});
    MarketUpdate(s, random);
    // waves at t = 1: 400 sin(0.414) + 2000 = 2160.9098; 300 sin(0.828) + 1500 = 1720.9740
    EXPECT_NEAR(s.funds[0].level, 2160.9098 + 63.0957, 1e-3);
    EXPECT_NEAR(s.enterprises[1].level, 1720.9740 - 25.1189, 1e-3);
    EXPECT_EQ(s.funds[0].purchaseVolume, 0);
    EXPECT_EQ(s.enterprises[1].saleVolume, 0);
    s.turn = 2;
    MarketUpdate(s, random);
    EXPECT_NEAR(s.funds[0].level, 2216.1895, 1e-3) << "the wave alone again";
    // Turn 1 draws USD, DM, three funds, three enterprises and the bonds.
    EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 9})) << "each update seeds first";
}

// Dividends per share: funds (level / (r(1600) + holding + 500))^0.5 x 13.5, enterprises
// (level / (r(16) + holding + 5))^0.5 x 4.5; paid x holding; the coupon 30 x holding x 10000 / 1000.
TEST(InvestmentMarket, DividendsAndCoupon) {
    PortfolioState s;
    s.currentAccount = 1000;
    s.funds[0].level = 2500;
    s.funds[0].holding = 10;
    s.funds[1].level = -40;  // a negative level pays nothing
    s.funds[1].holding = 5;
    s.funds[2].level = 0;
    s.enterprises[0].level = 1500;
    s.enterprises[0].holding = 20;
    s.enterprises[1].level = -1;
    s.enterprises[1].holding = 3;
    s.bonds.holding = 2;
    // r(1600) = 0 for the funds, r(16) = 15 for the enterprises
    pctest::ScriptedRandom random({LOW, LOW, LOW, HIGH, HIGH, HIGH});
    GamePayDividends(s, random);
    EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "seeded before the draws";
    // fund 0: (2500 / 510)^0.5 x 13.5 = 29.88950, paid 298.8950
    // enterprise 0: (1500 / 40)^0.5 x 4.5 = 27.55676, paid 551.1352
    // coupon 30 x 2 x 10000 / 1000 = 600
    EXPECT_NEAR(s.funds[0].dividend, 29.88950, 1e-4);
    EXPECT_EQ(s.funds[1].dividend, 0);
    EXPECT_EQ(s.funds[2].dividend, 0);
    EXPECT_NEAR(s.enterprises[0].dividend, 27.55676, 1e-4);
    EXPECT_EQ(s.enterprises[1].dividend, 0);
    EXPECT_EQ(s.bonds.couponPaid, 600);
    EXPECT_NEAR(s.dividends, 298.8950 + 551.1352 + 600, 1e-2);
    EXPECT_NEAR(s.currentAccount, 1000 + 298.8950 + 551.1352 + 600, 1e-2);
    EXPECT_FALSE(std::isnan(s.currentAccount));
}

// Bankrupt: no credit running (amount above 0 and due turn ahead) and net assets below 0.
TEST(InvestmentMarket, BankruptcyTest) {
    struct Case {
        float account, clientDebt, bankDebt, credit, due;
        int16_t turn;
        bool bankrupt;
        const char* what;
    };
    const Case cases[] = {
        {100, 0, 101, 0, 0, 3, true, "net -1, no credit"},
        {100, 0, 100, 0, 0, 3, false, "net 0 is not below 0"},
        {100, 50, 120, 0, 0, 3, false, "client loans count"},
        {100, 0, 500, 500, 5, 3, false, "a running credit prevents it"},
        {100, 0, 500, 500, 4, 4, true, "due turn reached: not running"},
        {100, 0, 500, 500, NO_DUE_TURN, 6, true, "flagged overdue: not running"},
        {100, 0, 500, 0, 9, 3, true, "no amount: not running"},
    };
    for (const Case& c : cases) {
        PortfolioState s;
        s.currentAccount = c.account;
        s.clients[3].debt = c.clientDebt;
        s.bankDebt = c.bankDebt;
        s.banks[1].credit = c.credit;
        s.banks[1].dueTurn = c.due;
        s.turn = c.turn;
        EXPECT_EQ(PortfolioBankrupt(s), c.bankrupt) << c.what;
    }
}

}  // namespace
