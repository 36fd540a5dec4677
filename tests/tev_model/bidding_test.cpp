// The bidding for one parcel, American and Dutch, with scripted answers: order 4 (firm 3) with
// 10000 planned for 5 thousand; the brokers dislike firm 7 only, so their budgets decide.
// With a parcel of 2 thousand a kind-1 broker stays up to half its budget, kind 2 up to 0.45 of
// it, kind 3 up to 0.4.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "fixtures.h"
#include "tev/model/auction.h"

namespace {

using namespace tev;
using tev_test::Log;
using Budgets = std::array<int32_t, BROKER_COUNT>;

constexpr Budgets NONE = {0, 0, 0, 0, 0, 0, 0, 0, 0};
// Broker 7 (kind 3): stays up to 6000.
constexpr Budgets ONE = {0, 0, 0, 0, 0, 0, 15000, 0, 0};
// Brokers 1 and 2 up to 3000, broker 4 up to 4500, broker 7 up to 6000.
constexpr Budgets SEVERAL = {6000, 6000, 0, 10000, 0, 0, 15000, 0, 0};
constexpr int ORDER = 3;

struct BidCase {
    const char* name;
    Budgets budgets;
    int32_t sumLeft;
    int32_t cash;
    Parcel parcel;
    std::vector<Decision> decisions;
    std::vector<YesNo> ownFunds;
    ParcelEnd end;
    Log log;
    Budgets budgetsAfter;
    int32_t sumLeftAfter;
    int32_t cashAfter;
    int32_t contributionAfter;
    int32_t quantityLeftAfter;
    friend void PrintTo(const BidCase& c, std::ostream* os) { *os << c.name; }
};

struct Bidding {
    TevModelState state;
    tev_test::ScriptedPlayer player;

    explicit Bidding(const BidCase& c) {
        tev_test::SetBudgets(state.brokers, c.budgets);
        ClientOrder& order = tev_test::TakeOrder(state, ORDER, 10000, 5, 2);
        order.sumLeft = c.sumLeft;
        state.cash = c.cash;
        player.decisions.assign(c.decisions.begin(), c.decisions.end());
        player.ownFunds.assign(c.ownFunds.begin(), c.ownFunds.end());
    }

    void Check(const BidCase& c, ParcelEnd end) {
        const ClientOrder& order = state.orders[ORDER];
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(player.log, c.log);
        for (std::size_t b = 0; b < BROKER_COUNT; ++b)
            EXPECT_EQ(state.brokers[b].budget, c.budgetsAfter[b]) << b;
        EXPECT_EQ(order.sumLeft, c.sumLeftAfter);
        EXPECT_EQ(state.cash, c.cashAfter);
        EXPECT_EQ(state.auction.playerContribution, c.contributionAfter);
        EXPECT_EQ(order.quantityLeft, c.quantityLeftAfter);
        EXPECT_TRUE(player.decisions.empty()) << "answers left over";
        EXPECT_TRUE(player.ownFunds.empty()) << "own-funds answers left over";
    }
};

const Parcel TWO_AT_1000{1, 2, 1000, 1.0f};  // J starts at 2000
const Parcel PART_AT_1000{1, 1, 1000, PART_PARCEL_FACTOR};

using D = Decision;

class AmericanBidTest : public testing::TestWithParam<BidCase> {};

TEST_P(AmericanBidTest, ScriptedParcel) {
    const BidCase& c = GetParam();
    Bidding b(c);
    b.Check(c, AuctionBidAmerican(b.state, ORDER, c.parcel, b.player));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    American, AmericanBidTest,
    testing::Values(
        // Four stay at 2000; the first of each kind pays: brokers 1, 4 and 7 (not 2).
        BidCase{"refusal",
                SEVERAL, 10000, 1000, TWO_AT_1000, {D::Refuse}, {},
                ParcelEnd::Refused,
                {"J2000 F2 P4", "close"},
                {4000, 6000, 0, 8000, 0, 0, 13000, 0, 0}, 10000, 1000, 0, 5},
        BidCase{"not taking part, nobody stays",
                NONE, 10000, 1000, TWO_AT_1000, {D::NotTakePart}, {},
                ParcelEnd::Withdrawn,
                {"J2000 F2 P0", "withdrawn", "close"},
                NONE, 10000, 1000, 0, 5},
        BidCase{"not taking part, one broker stays and buys",
                ONE, 10000, 1000, TWO_AT_1000, {D::NotTakePart}, {},
                ParcelEnd::TakenByBrokers,
                {"J2000 F2 P1", "won", "close"},
                {0, 0, 0, 0, 0, 0, 13000, 0, 0}, 10000, 1000, 0, 5},
        // The brokers bid on without the player: 3000 keeps brokers 1 and 2 (half of 6000), 4000
        // leaves brokers 4 and 7, 5000 broker 7 alone, who pays it.
        BidCase{"not taking part, several stay",
                SEVERAL, 10000, 1000, TWO_AT_1000, std::vector<D>(4, D::NotTakePart), {},
                ParcelEnd::TakenByBrokers,
                {"J2000 F2 P4", "J3000 F2 P4", "J4000 F2 P2", "J5000 F2 P1", "won", "close"},
                {6000, 6000, 0, 10000, 0, 0, 10000, 0, 0}, 10000, 1000, 0, 5},
        // Broker 7 stays up to 6000; at 7000 nobody is left and the player buys:
        // 10000 - 7000 = 3000 left, 5 - 2 = 3 thousand to buy.
        BidCase{"a win when the last broker leaves",
                ONE, 10000, 1000, TWO_AT_1000, std::vector<D>(6, D::TakePart), {},
                ParcelEnd::Bought,
                {"J2000 F2 P1", "J3000 F2 P1", "J4000 F2 P1", "J5000 F2 P1", "J6000 F2 P1", "J7000 F2 P0",
                 "bought F2 O7000", "close"},
                ONE, 3000, 1000, 0, 3},
        // 1500 < 2000 <= 1500 + 1000: asked; yes: 500 of the player's cash goes in.
        BidCase{"own funds asked and given",
                NONE, 1500, 1000, TWO_AT_1000, {D::TakePart}, {YesNo::Yes},
                ParcelEnd::Bought,
                {"J2000 F2 P0", "own", "bought F2 O2000", "close"},
                NONE, 0, 500, 500, 3},
        BidCase{"own funds declined: the player leaves the parcel",
                NONE, 1500, 1000, TWO_AT_1000, {D::TakePart}, {YesNo::No},
                ParcelEnd::PlayerLeft,
                {"J2000 F2 P0", "own", "close"},
                NONE, 1500, 1000, 0, 5},
        // 1500 + 400 < 2000: the cash is taken without a question and still short; broker 7,
        // who stays, gets the parcel and pays.
        BidCase{"own funds taken silently and short",
                ONE, 1500, 400, TWO_AT_1000, {D::TakePart}, {},
                ParcelEnd::TakenByBrokers,
                {"J2000 F2 P1", "won", "close"},
                {0, 0, 0, 0, 0, 0, 13000, 0, 0}, 1500, 400, 0, 5},
        BidCase{"a player in debt cannot pay",
                NONE, 1500, -500, TWO_AT_1000, {D::TakePart}, {},
                ParcelEnd::Withdrawn,
                {"J2000 F2 P0", "withdrawn", "close"},
                NONE, 1500, -500, 0, 5},
        BidCase{"a player without cash loses to the broker",
                ONE, 1500, 0, TWO_AT_1000, {D::TakePart}, {},
                ParcelEnd::TakenByBrokers,
                {"J2000 F2 P1", "won", "close"},
                {0, 0, 0, 0, 0, 0, 13000, 0, 0}, 1500, 0, 0, 5},
        // Broker 1 (4400) stays up to 2200. The consent at 2000 holds at 3000, where
        // 1500 + 1000 no longer pays: withdrawn, and nobody stays to pay.
        BidCase{"own funds given once, then short",
                {4400, 0, 0, 0, 0, 0, 0, 0, 0}, 1500, 1000, TWO_AT_1000,
                {D::TakePart, D::TakePart}, {YesNo::Yes},
                ParcelEnd::Withdrawn,
                {"J2000 F2 P1", "own", "J3000 F2 P0", "withdrawn", "close"},
                {4400, 0, 0, 0, 0, 0, 0, 0, 0}, 1500, 1000, 0, 5},
        // Bidding with broker 7 in, then refusing at 3000: broker 7 pays 3000.
        BidCase{"taking part, then a refusal at the higher price",
                ONE, 10000, 1000, TWO_AT_1000, {D::TakePart, D::Refuse}, {},
                ParcelEnd::Refused,
                {"J2000 F2 P1", "J3000 F2 P1", "close"},
                {0, 0, 0, 0, 0, 0, 12000, 0, 0}, 10000, 1000, 0, 5},
        // A part parcel: J = 1000, the player pays ⌊1000 x 1.02⌋ = 1020.
        BidCase{"a part parcel costs two per cent more",
                NONE, 10000, 1000, PART_AT_1000, {D::TakePart}, {},
                ParcelEnd::Bought,
                {"J1000 F1 P0", "bought F1 O1020", "close"},
                NONE, 8980, 1000, 0, 4}),
    tev_test::CaseName());
// clang-format on

class DutchBidTest : public testing::TestWithParam<BidCase> {};

TEST_P(DutchBidTest, ScriptedParcel) {
    const BidCase& c = GetParam();
    Bidding b(c);
    b.Check(c, AuctionBidDutch(b.state, ORDER, c.parcel, b.player));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dutch, DutchBidTest,
    testing::Values(
        BidCase{"take at the start price",
                NONE, 10000, 1000, TWO_AT_1000, {D::TakePart}, {},
                ParcelEnd::Bought,
                {"J2000 F2 P0", "bought F2 O2000", "close"},
                NONE, 8000, 1000, 0, 3},
        BidCase{"take with own funds",
                NONE, 1500, 1000, TWO_AT_1000, {D::TakePart}, {YesNo::Yes},
                ParcelEnd::Bought,
                {"J2000 F2 P0", "own", "bought F2 O2000", "close"},
                NONE, 0, 500, 500, 3},
        // Declined own funds: the sum is short, the same 2000 again; a wait brings 1000, which
        // the client's 1500 pays.
        BidCase{"own funds declined, a wait, then a take",
                NONE, 1500, 1000, TWO_AT_1000, {D::TakePart, D::NotTakePart, D::TakePart}, {YesNo::No},
                ParcelEnd::Bought,
                {"J2000 F2 P0", "own", "short", "J2000 F2 P0", "brokers P0", "J1000 F2 P0",
                 "bought F2 O1000", "close"},
                NONE, 500, 1000, 0, 3},
        BidCase{"the sum short without cash",
                NONE, 1500, 0, TWO_AT_1000, {D::TakePart, D::Refuse}, {},
                ParcelEnd::Refused,
                {"J2000 F2 P0", "short", "J2000 F2 P0", "close"},
                NONE, 1500, 0, 0, 5},
        // 1500 + 400 < 2000: no question, the sum is short.
        BidCase{"the sum short even with the cash",
                NONE, 1500, 400, TWO_AT_1000, {D::TakePart, D::Refuse}, {},
                ParcelEnd::Refused,
                {"J2000 F2 P0", "short", "J2000 F2 P0", "close"},
                NONE, 1500, 400, 0, 5},
        // Nobody stays at 5000; at 4000 brokers 1 and 2 (half of 8000) and 4 (0.45 x 10000 =
        // 4500) stay, and all three pay 4000, two of them of the same kind.
        BidCase{"a wait won by the brokers, every staying one pays",
                {8000, 8000, 0, 10000, 0, 0, 0, 0, 0}, 10000, 1000, Parcel{1, 2, 2500, 1.0f},
                {D::NotTakePart}, {},
                ParcelEnd::TakenByBrokers,
                {"J5000 F2 P0", "brokers P3", "won", "close"},
                {4000, 4000, 0, 6000, 0, 0, 0, 0, 0}, 10000, 1000, 0, 5},
        BidCase{"refusal: the first of each kind pays",
                {8000, 8000, 0, 10000, 0, 0, 0, 0, 0}, 10000, 1000, Parcel{1, 2, 2000, 1.0f},
                {D::Refuse}, {},
                ParcelEnd::Refused,
                {"J4000 F2 P3", "close"},
                {4000, 8000, 0, 6000, 0, 0, 0, 0, 0}, 10000, 1000, 0, 5},
        // A take while broker 4 stays at 4000 is not a win: the sum-short message, the same
        // price again.
        BidCase{"a take while a broker stays",
                {0, 0, 0, 10000, 0, 0, 0, 0, 0}, 10000, 1000, Parcel{1, 2, 2000, 1.0f},
                {D::TakePart, D::Refuse}, {},
                ParcelEnd::Refused,
                {"J4000 F2 P1", "short", "J4000 F2 P1", "close"},
                {0, 0, 0, 6000, 0, 0, 0, 0, 0}, 10000, 1000, 0, 5},
        // 1000 - 1000 = 0: withdrawn before the brokers look, who would all stay at 0.
        BidCase{"the floor: a wait down to zero",
                NONE, 10000, 1000, Parcel{1, 2, 500, 1.0f}, {D::NotTakePart}, {},
                ParcelEnd::Withdrawn,
                {"J1000 F2 P0", "withdrawn", "close"},
                NONE, 10000, 1000, 0, 5},
        // 300 - 1000 < 0: withdrawn; at -700 every broker would stay and be paid 700.
        BidCase{"the floor: a wait below zero",
                {100, 100, 100, 100, 100, 100, 100, 100, 100}, 10000, 1000, Parcel{1, 1, 300, 1.0f},
                {D::NotTakePart}, {},
                ParcelEnd::Withdrawn,
                {"J300 F1 P0", "withdrawn", "close"},
                {100, 100, 100, 100, 100, 100, 100, 100, 100}, 10000, 1000, 0, 5},
        BidCase{"a part parcel costs two per cent more",
                NONE, 10000, 1000, PART_AT_1000, {D::TakePart}, {},
                ParcelEnd::Bought,
                {"J1000 F1 P0", "bought F1 O1020", "close"},
                NONE, 8980, 1000, 0, 4}),
    tev_test::CaseName());
// clang-format on

BidCase AbortCase(Budgets budgets, int32_t sumLeft, std::vector<Decision> decisions, std::vector<YesNo> own) {
    return {"abort",
            budgets,
            sumLeft,
            1000,
            TWO_AT_1000,
            std::move(decisions),
            std::move(own),
            ParcelEnd::Aborted,
            {},
            budgets,
            sumLeft,
            1000,
            0,
            5};
}

TEST(BidAbort, RestartInTheDecisionChargesNobody) {
    for (const bool american : {true, false}) {
        SCOPED_TRACE(american ? "American" : "Dutch");
        const BidCase c = AbortCase(SEVERAL, 10000, {D::Abort}, {});
        Bidding b(c);
        const ParcelEnd end = american ? AuctionBidAmerican(b.state, ORDER, c.parcel, b.player)
                                       : AuctionBidDutch(b.state, ORDER, c.parcel, b.player);
        EXPECT_EQ(end, ParcelEnd::Aborted);
        EXPECT_EQ(b.player.log, (Log{"J2000 F2 P4", "close"}));
        EXPECT_EQ(b.state.brokers[0].budget, 6000);
    }
}

TEST(BidAbort, RestartFlagWithTheRefusalAnswerIsNoRefusal) {
    // The screens may answer a confirmed F9 as the menu's -1 with the restart flag set: a
    // refusal would charge brokers 1, 4 and 7; a restart charges nobody.
    const BidCase c = AbortCase(SEVERAL, 10000, {D::Refuse}, {});
    Bidding b(c);
    b.player.onDecision = [&](int) { b.state.blockRestartRequested = 1; };
    EXPECT_EQ(AuctionBidAmerican(b.state, ORDER, c.parcel, b.player), ParcelEnd::Aborted);
    for (std::size_t i = 0; i < BROKER_COUNT; ++i) EXPECT_EQ(b.state.brokers[i].budget, SEVERAL[i]);
}

TEST(BidAbort, RestartInTheOwnFundsQuestion) {
    for (const bool american : {true, false}) {
        SCOPED_TRACE(american ? "American" : "Dutch");
        const BidCase c = AbortCase(NONE, 1500, {D::TakePart}, {YesNo::Abort});
        Bidding b(c);
        const ParcelEnd end = american ? AuctionBidAmerican(b.state, ORDER, c.parcel, b.player)
                                       : AuctionBidDutch(b.state, ORDER, c.parcel, b.player);
        EXPECT_EQ(end, ParcelEnd::Aborted);
        EXPECT_EQ(b.player.log, (Log{"J2000 F2 P0", "own", "close"}));
        EXPECT_EQ(b.state.orders[ORDER].quantityLeft, 5);
        EXPECT_EQ(b.state.cash, 1000);
    }
}

TEST(BidPriceStep, ChangedInTheDecisionAppliesToTheNextCall) {
    // F7 at the first decision sets the step to 500. American: brokers 4 (up to 4500) and 7 (up
    // to 6000) bid on in steps of 500 until broker 7 is alone at 5000.
    {
        const BidCase c =
            AbortCase({0, 0, 0, 10000, 0, 0, 15000, 0, 0}, 10000, std::vector<D>(7, D::NotTakePart), {});
        Bidding b(c);
        b.player.onDecision = [&](int call) {
            if (call == 1) {
                EXPECT_TRUE(AuctionPriceStepAccept(b.state.auction, 500));
            }
        };
        EXPECT_EQ(AuctionBidAmerican(b.state, ORDER, c.parcel, b.player), ParcelEnd::TakenByBrokers);
        EXPECT_EQ(b.player.prices, (std::vector<int32_t>{2000, 2500, 3000, 3500, 4000, 4500, 5000}));
        EXPECT_EQ(b.state.brokers[6].budget, 10000);
    }
    // Dutch: a step of 250 brings 1000 down to 750.
    {
        const BidCase c = AbortCase(NONE, 10000, {D::NotTakePart, D::TakePart}, {});
        Bidding b(c);
        b.player.onDecision = [&](int call) {
            if (call == 1) {
                EXPECT_TRUE(AuctionPriceStepAccept(b.state.auction, 250));
            }
        };
        EXPECT_EQ(AuctionBidDutch(b.state, ORDER, Parcel{1, 1, 1000, 1.0f}, b.player), ParcelEnd::Bought);
        EXPECT_EQ(b.player.prices, (std::vector<int32_t>{1000, 750}));
        EXPECT_EQ(b.state.orders[ORDER].sumLeft, 9250);
    }
}

TEST(AuctionPriceStepAccept, TakesTenToFiveThousand) {
    struct Case {
        int32_t value;
        bool taken;
        int32_t step;
    };
    for (const Case& c : {Case{9, false, 1000}, Case{10, true, 10}, Case{5000, true, 5000},
                          Case{5001, false, 1000}, Case{0, false, 1000}, Case{-20, false, 1000}}) {
        AuctionState auction;
        EXPECT_EQ(AuctionPriceStepAccept(auction, c.value), c.taken) << c.value;
        EXPECT_EQ(auction.priceStep, c.step) << c.value;
    }
}

TEST(AuctionPlayerPrice, KeepsTheProductAsAFloatBeforeCuttingIt) {
    // 100 x 1.02f = 101.99999809 in double, whose cut would be 101; the 32-bit store rounds it
    // to 102.0 first. Likewise 550 -> 560.99999 -> 561.
    EXPECT_EQ(AuctionPlayerPrice(100, PART_PARCEL_FACTOR), 102);
    EXPECT_EQ(AuctionPlayerPrice(550, PART_PARCEL_FACTOR), 561);
    EXPECT_EQ(AuctionPlayerPrice(1, PART_PARCEL_FACTOR), 1);
    EXPECT_EQ(AuctionPlayerPrice(2000, 1.0f), 2000);
}

}  // namespace
