// The market of one turn: sorting by price, clearing, the small profits of type 4, a turn
// without sales.
#include "nelb/model/market.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fixtures.h"
#include "nelb/model/turn.h"

namespace {

using namespace nelb;
using nelb_test::ExpectAbout;

struct Offer {
    double price, quantity;
};

// Firms of types 0..4 with the given offers, in that order.
Firms FirmsOf(const std::array<Offer, FIRM_COUNT>& offers) {
    Firms firms{};
    for (std::size_t i = 0; i < firms.size(); ++i) {
        firms[i].strategyType = static_cast<int16_t>(i);
        firms[i].price = static_cast<float>(offers[i].price);
        firms[i].quantity = static_cast<float>(offers[i].quantity);
    }
    return firms;
}

TEST(CompetitionMarket, SortingByPrice) {
    struct Case {
        const char* name;
        std::array<Offer, FIRM_COUNT> offers;
        std::array<int16_t, FIRM_COUNT> order;  // types after the sort
    };
    const Case cases[] = {
        // By hand: i=0 puts C then E in front; i=1 B before E; i=2 A before E; i=3 D before E;
        // i=4 C before E: B A D C E.
        {"1 1 2 2 3: each equal pair exchanged", {{{1, 1}, {1, 1}, {2, 1}, {2, 1}, {3, 1}}}, {1, 0, 3, 2, 4}},
        {"descending", {{{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}}, {4, 3, 2, 1, 0}},
        {"the out firms first", {{{3, 1}, {-1, 0}, {2, 1}, {-1, 0}, {2.5, 1}}}, {1, 3, 2, 4, 0}},
    };
    for (const Case& k : cases) {
        Firms firms = FirmsOf(k.offers);
        MarketSortByPrice(firms);
        for (std::size_t i = 0; i < firms.size(); ++i)
            EXPECT_EQ(firms[i].strategyType, k.order[i]) << k.name << ", place " << i;
    }
}

TEST(CompetitionMarket, Clearing) {
    struct Case {
        const char* name;
        double money;
        std::array<Offer, FIRM_COUNT> sorted;  // already in ascending order
        std::array<double, FIRM_COUNT> fraction;
        double left;
    };
    const Case cases[] = {
        {"all sold out", 4000, {{{-1, 0}, {2, 100}, {3, 100}, {4, 100}, {5, 100}}}, {1, 1, 1, 1, 1}, 2600},
        // 4000 - 600 - 1200 leaves 2200 for 1000 at 4: 2200 / 4 / 1000; the dearer firm sells
        // nothing though its price fits the money.
        {"a partial seller ends the clearing",
         4000,
         {{{-1, 0}, {2, 300}, {3, 400}, {4, 1000}, {5, 10}}},
         {1, 1, 1, 0.55, 0},
         2200},
        {"the money runs out exactly",
         3800,
         {{{2, 400}, {3, 1000}, {4, 100}, {5, 100}, {6, 100}}},
         {1, 1, 0, 0, 0},
         0},
        // 4000 - 3990 leaves 10: a price of 20 buys nothing and the clearing goes on, but no
        // dearer price fits either.
        {"a price above the money left sells nothing",
         4000,
         {{{-1, 0}, {3, 1330}, {20, 1}, {25, 1}, {30, 1}}},
         {1, 1, 0, 0, 0},
         10},
        {"an empty offer at a price counts as sold out",
         4000,
         {{{2, 0}, {3, 100}, {3.5, 100}, {4, 100}, {5, 100}}},
         {1, 1, 1, 1, 1},
         2450},
    };
    for (const Case& k : cases) {
        Firms firms = FirmsOf(k.sorted);
        ExpectAbout(MarketClear(firms, k.money), k.left, k.name);
        for (std::size_t i = 0; i < firms.size(); ++i) {
            SCOPED_TRACE(testing::Message() << k.name << ", place " << i);
            ExpectAbout(firms[i].fraction, k.fraction[i], "fraction");
            ExpectAbout(firms[i].salesPercent, k.fraction[i] * 100, "percent");
        }
    }
}

TEST(CompetitionMarket, EqualPricesServeTheSecondFirst) {
    // 1 1 2 2 3, 100 each, money 150: B (second of the pair) sells out, A sells 50 of 100.
    Firms firms = FirmsOf({{{1, 100}, {1, 100}, {2, 100}, {2, 100}, {3, 100}}});
    MarketSortByPrice(firms);
    MarketClear(firms, 150);
    ExpectAbout(FirmOfType(firms, 1).fraction, 1);
    ExpectAbout(FirmOfType(firms, 0).fraction, 0.5);
    ExpectAbout(FirmOfType(firms, 3).fraction, 0);
}

NelbModelState TurnState(double moneyDemand, const std::array<Offer, FIRM_COUNT>& offers) {
    NelbModelState state;
    GameInitState(state);
    state.moneyDemand = static_cast<int16_t>(moneyDemand);
    state.firms = FirmsOf(offers);
    state.planPrice = static_cast<float>(offers[0].price);
    state.planQuantity = static_cast<float>(offers[0].quantity);
    return state;
}

TEST(CompetitionMarket, ComputerFirmsProfits) {
    // Everything sells (money 4000). Unit costs 2.5, 4.5, 3.0, 2.7; only type 4 rounds a profit
    // within +-1 to 0.
    struct Case {
        const char* name;
        int16_t type;
        Offer offer;
        double profit;
    };
    const Case cases[] = {
        {"type 4: 3.2 - 2.7 = 0.5 becomes 0", 4, {3.2, 1}, 0},
        {"type 4: 2.2 - 2.7 = -0.5 becomes 0", 4, {2.2, 1}, 0},
        {"type 4: 4.2 - 2.7 = 1.5 stays", 4, {4.2, 1}, 1.5},
        {"type 4: 1.2 - 2.7 = -1.5 stays", 4, {1.2, 1}, -1.5},
        {"type 1: 3.0 - 2.5 = 0.5 stays", 1, {3.0, 1}, 0.5},
        {"type 2: 100 x (6 - 4.5)", 2, {6, 100}, 150},
        {"type 3: 10 x (2 - 3)", 3, {2, 10}, -10},
    };
    for (const Case& k : cases) {
        std::array<Offer, FIRM_COUNT> offers = {{{10, 1}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
        offers[static_cast<std::size_t>(k.type)] = k.offer;
        NelbModelState state = TurnState(4000, offers);
        MarketComputeTurn(state);
        ExpectAbout(FirmOfType(state.firms, k.type).profit, k.profit, k.name);
    }
}

TEST(CompetitionMarket, FirmWithNothingOfferedIsOut) {
    // Type 3 at 5 with nothing to sell: profit 0, 0 %, and the price of a firm out.
    NelbModelState state = TurnState(4000, {{{10, 1}, {-1, 0}, {-1, 0}, {5, 0}, {-1, 0}}});
    MarketComputeTurn(state);
    const CompetingFirm& firm = FirmOfType(state.firms, 3);
    EXPECT_EQ(firm.price, PRICE_OUT);
    EXPECT_EQ(firm.profit, 0);
    EXPECT_EQ(firm.salesPercent, 0);
    EXPECT_EQ(firm.fraction, 1) << "counted as sold out; its fraction stays";
}

TEST(CompetitionMarket, LeaderIsTheFirstOfEqualProfits) {
    // Type 1: 100 x (3.5 - 2.5) = 100, type 3: 50 x (5 - 3) = 100; type 1 stands first in the
    // price order.
    NelbModelState state = TurnState(4000, {{{10, 1}, {3.5, 100}, {-1, 0}, {5, 50}, {-1, 0}}});
    MarketComputeTurn(state);
    ASSERT_EQ(state.firms[static_cast<std::size_t>(state.leaderIndex)].strategyType, 1);
    ExpectAbout(state.leaderPrice, 3.5);
    ExpectAbout(state.leaderQuantity, 100);
}

TEST(CompetitionMarket, TurnWithoutSalesHasNoDivisionByZero) {
    // Nothing offered at all (the plan entry never allows it): the means, the demand in units
    // and the share are 0, not infinite.
    NelbModelState state = TurnState(4000, {{{10, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}});
    auto history = std::make_unique<CompetitionHistory>();
    ASSERT_EQ(GamePlayTurn(state, *history), TurnOutcome::Played);
    EXPECT_EQ(state.meanPrice, 0);
    EXPECT_EQ(state.demandUnits, 0);
    EXPECT_EQ(state.meanQuantity, 0);
    EXPECT_EQ(state.marketShare, 0);
    for (int row = 0; row < HISTORY_ROWS; ++row) EXPECT_TRUE(std::isfinite(history->At(row, 1))) << row;
}

}  // namespace
