// Whole turns: the auction from its start over the trading days to the turn's record, with
// scripted draws and answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "tev/model/auction.h"

namespace {

using namespace tev;
using tev_test::DrawFor;
using tev_test::Log;

// The brokers' 27 draws: every broker dislikes firm 3 (order 4) only, budgets 12000, 19000 and
// 24000 by kind. No broker ever bids for order 4, and none needs a top-up.
std::vector<int> BrokersAgainstFirm3() {
    std::vector<int> draws;
    for (int b = 0; b < BROKER_COUNT; ++b) draws.insert(draws.end(), {DrawFor(8, 3), DrawFor(8, 3), 0});
    return draws;
}

void ExpectHistory(const TevModelState& state, int slot, const std::array<float, HISTORY_ROWS>& rows) {
    for (int r = 0; r < HISTORY_ROWS; ++r) EXPECT_EQ(state.history.At(r, slot), rows[r]) << "row " << r;
}

struct Turn {
    TevModelState state;
    tev_test::ScriptedPlayer player;
    tev_test::SeedLog seed{&player.log};
};

TEST(AuctionTurn, TermsOneAndFourWhenNothingIsBought) {
    // All draws 0: C 100, three parcels of 1 a day, brokers' budgets 12000, 19000, 24000 (no
    // top-ups). Order 1 (term 1): parcels on day 1 only, expires that day with
    // ⌊25000 x 0.05f⌋ = 1250. Order 2 (term 4): parcels on days 1 to 4, expires on day 4 with
    // ⌊20000 x 0.2f⌋ = ⌊4000.00006⌋ = 4000. Cash 1500 - 1250 = 250 after day 1, 250 - 4000 =
    // -3750 after day 4. Draws: 27 for the brokers, 8 per order and day (C, n, then size and C
    // for each parcel) on 5 order-days.
    Turn t;
    t.state.cash = t.state.turnStartCash = 1500;
    tev_test::TakeOrder(t.state, 0, 25000, 5, 1);
    tev_test::TakeOrder(t.state, 1, 20000, 4, 4).penaltyRate = 0.2f;
    pctest::ScriptedRandom random{0};
    t.player.offersOtherwise = YesNo::No;

    EXPECT_EQ(AuctionRunAmerican(t.state, t.player, t.seed.Over(random)), AuctionOutcome::Recorded);

    auto offers = [](int day, int order) {
        Log log;
        for (int p = 1; p <= 3; ++p) {
            log.push_back("offer d" + std::to_string(day) + " o" + std::to_string(order) + " p" +
                          std::to_string(p) + " F1 S100");
        }
        log.insert(log.end(), {"over o" + std::to_string(order), "seed"});
        return log;
    };
    Log expected;
    auto add = [&](const Log& part) { expected.insert(expected.end(), part.begin(), part.end()); };
    add(offers(1, 1));
    add({"expired o1"});
    add(offers(1, 2));
    add({"report d1"});
    add(offers(2, 2));
    add({"report d2"});
    add(offers(3, 2));
    add({"report d3"});
    add(offers(4, 2));
    add({"expired o2", "report d4"});
    EXPECT_EQ(t.player.log, expected);
    EXPECT_EQ(random.DrawCount(), 67u);

    ASSERT_EQ(t.player.reports.size(), 4u);
    const DayReport& d1 = t.player.reports[0];
    EXPECT_EQ(d1.ordersTaken, 2);
    EXPECT_EQ(d1.ordersLeft, 1);
    EXPECT_EQ(d1.ordersFilled, 0);
    EXPECT_EQ(d1.penalties, 1250);
    EXPECT_EQ(d1.dayStartCash, 1500);
    EXPECT_EQ(d1.cash, 250);
    EXPECT_EQ(t.player.reports[1].penalties, 0);
    EXPECT_EQ(t.player.reports[1].dayStartCash, 250);
    EXPECT_EQ(t.player.reports[1].cash, 250);
    const DayReport& d4 = t.player.reports[3];
    EXPECT_EQ(d4.ordersLeft, 0);
    EXPECT_EQ(d4.ordersFilled, 0);
    EXPECT_EQ(d4.penalties, 4000);
    EXPECT_EQ(d4.dayStartCash, 250);
    EXPECT_EQ(d4.cash, -3750);

    // Nothing fulfilled; the income is minus the penalties, 1250 + 4000.
    ExpectHistory(t.state, 0, {1, 2, 0, 0, 0, 5250, 0, 3750});
    EXPECT_EQ(t.state.turnIndex, 1);
    EXPECT_EQ(t.state.turnsInBlock, 1);
    EXPECT_EQ(t.state.blockTable[2], 1);
    EXPECT_EQ(t.state.turnStartCash, -3750);
    EXPECT_EQ(t.state.auction.turnIncome, -5250);
}

TEST(AuctionTurn, AmericanTurnFillsAnOrderInTwoParcels) {
    // Order 4: 10000 for 3 thousand, term 2. C 550, n 3. Parcel 1 of 2 at 1100: bought, 8900
    // and 1 thousand left. C 550; parcel 2 of 2 exceeds the order: the part of 1 at 550 costs
    // ⌊550 x 1.02⌋ = 561, 8339 left, filled: payout ⌊8339 x 0.3f + 1661 x 0.08f⌋ =
    // ⌊2501.70010 + 132.88000⌋ = 2634. Day 1 report: cash 1000 + 2634 = 3634; the turn ends.
    // The state of an earlier auction (step 250, sums reported) is reset at the start.
    Turn t;
    t.state.cash = t.state.turnStartCash = 1000;
    t.state.auction.priceStep = 250;
    t.state.auction.payoutsReported = 999;
    tev_test::TakeOrder(t.state, 3, 10000, 3, 2);
    std::vector<int> draws = BrokersAgainstFirm3();
    draws.insert(draws.end(), {16384, 0, DrawFor(12, 1), 16384, DrawFor(12, 1), 0});
    pctest::ScriptedRandom random(draws);
    t.player.offers = {YesNo::Yes, YesNo::Yes, YesNo::Yes};
    t.player.decisions = {Decision::TakePart, Decision::TakePart};

    EXPECT_EQ(AuctionRunAmerican(t.state, t.player, t.seed.Over(random)), AuctionOutcome::Recorded);
    EXPECT_EQ(t.player.log, (Log{"offer d1 o4 p1 F2 S1100", "J1100 F2 P0", "bought F2 O1100", "close",
                                 "offer d1 o4 p2 F2 S1100", "part d1 o4 p2 F2 S1100", "J550 F1 P0",
                                 "bought F1 O561", "close", "over o4", "seed", "report d1"}));
    EXPECT_EQ(random.DrawCount(), 33u);
    ASSERT_EQ(t.player.reports.size(), 1u);
    EXPECT_EQ(t.player.reports[0].revenue, 2634);
    EXPECT_EQ(t.player.reports[0].ordersFilled, 1);
    EXPECT_EQ(t.state.cash, 3634);
    ExpectHistory(t.state, 0, {1, 1, 1, 0, 2634, 0, 3634, 0});
    EXPECT_EQ(t.state.auctionKind, 1);
}

TEST(AuctionTurn, DutchTurnTakenWithOwnFunds) {
    // Order 4: 10000 for 2 thousand, term 1; the player has 4000. n 3; parcel 1 of 2: the
    // richest budget 24000, C = 2 x ⌊24000 / 2⌋ = 24000, J = 48000. F7 sets the step to 5000;
    // seven waits bring 13000: 10000 < 13000 <= 14000 asks for own funds; yes: 3000 of cash,
    // filled, payout ⌊10000 x 0.08f⌋ = ⌊799.99998⌋ = 799. Cash 4000 - 3000 + 799 = 1799, the
    // turn's income 1799 - 4000 = -2201.
    Turn t;
    t.state.cash = t.state.turnStartCash = 4000;
    tev_test::TakeOrder(t.state, 3, 10000, 2, 1);
    std::vector<int> draws = BrokersAgainstFirm3();
    draws.insert(draws.end(), {0, DrawFor(12, 1)});
    pctest::ScriptedRandom random(draws);
    t.player.offers = {YesNo::Yes};
    t.player.decisions.assign(7, Decision::NotTakePart);
    t.player.decisions.push_back(Decision::TakePart);
    t.player.ownFunds = {YesNo::Yes};
    t.player.onDecision = [&](int call) {
        if (call == 1) AuctionPriceStepAccept(t.state.auction, 5000);
    };

    EXPECT_EQ(AuctionRunDutch(t.state, t.player, t.seed.Over(random)), AuctionOutcome::Recorded);
    EXPECT_EQ(t.player.prices,
              (std::vector<int32_t>{48000, 43000, 38000, 33000, 28000, 23000, 18000, 13000}));
    EXPECT_EQ(tev_test::Only(t.player.log, {"offer", "own", "bought", "over", "seed", "report"}),
              (Log{"offer d1 o4 p1 F2 S48000", "own", "bought F2 O13000", "over o4", "seed", "report d1"}));
    EXPECT_EQ(random.DrawCount(), 29u);
    EXPECT_EQ(t.state.orders[3].payout, 799);
    ExpectHistory(t.state, 0, {-1, 1, 1, 3000, 0, 2201, 1799, 0});
    EXPECT_EQ(t.state.auctionKind, -1);
}

TEST(AuctionTurn, RestartLeavesNoRecord) {
    struct Case {
        const char* where;
        std::deque<YesNo> offers;
        std::deque<Decision> decisions;
        std::deque<DayReportEnd> reports;
        std::size_t closes;
    };
    for (const Case& c :
         {Case{"offer", {YesNo::Abort}, {}, {}, 0}, Case{"decision", {YesNo::Yes}, {Decision::Abort}, {}, 1},
          Case{"day report", {}, {}, {DayReportEnd::Abort}, 0}}) {
        SCOPED_TRACE(c.where);
        Turn t;
        t.state.cash = t.state.turnStartCash = 1500;
        tev_test::TakeOrder(t.state, 0, 25000, 5, 1);
        pctest::ScriptedRandom random{0};
        t.player.offers = c.offers;
        t.player.offersOtherwise = YesNo::No;
        t.player.decisions = c.decisions;
        t.player.reportEnds = c.reports;
        EXPECT_EQ(AuctionRunAmerican(t.state, t.player, t.seed.Over(random)), AuctionOutcome::Restarted);
        EXPECT_EQ(tev_test::Only(t.player.log, {"close"}).size(), c.closes);
        EXPECT_EQ(t.state.turnIndex, 0);
        EXPECT_EQ(t.state.turnsInBlock, 0);
        EXPECT_EQ(t.state.blockTable[2], 0);
        EXPECT_EQ(t.state.turnStartCash, 1500);
        ExpectHistory(t.state, 0, {0, 0, 0, 0, 0, 0, 0, 0});
    }
}

TEST(AuctionTurn, NothingHappensWithoutAnOrderOrWithoutRoom) {
    Turn t;
    pctest::ScriptedRandom random{0};
    EXPECT_EQ(AuctionRunAmerican(t.state, t.player, t.seed.Over(random)), AuctionOutcome::NoOrderChosen);

    tev_test::TakeOrder(t.state, 0, 25000, 5, 1);
    t.state.turnIndex = HISTORY_SLOTS;
    EXPECT_EQ(AuctionRunDutch(t.state, t.player, t.seed.Over(random)), AuctionOutcome::HistoryFull);
    EXPECT_EQ(random.DrawCount(), 0u);
    EXPECT_TRUE(t.player.log.empty());
    EXPECT_EQ(t.state.orders[0].selected, 1);
}

}  // namespace
