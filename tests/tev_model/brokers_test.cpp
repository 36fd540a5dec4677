// The computer brokers: their making, the stay rule of each kind, who pays, and the top-ups.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "fixtures.h"
#include "scripted_random.h"
#include "tev/model/broker.h"

namespace {

using namespace tev;
using tev_test::DrawFor;

// Each broker takes three draws in turn: first disliked firm, second disliked firm, budget. Broker
// n therefore uses draws 3(n - 1) to 3(n - 1) + 2, and nine brokers use 27.
TEST(BrokerMakeAll, DrawsTwoDislikedFirmsThenTheBudgetPerBroker) {
    // Draws left at 0 give firm 0 and the lowest budget of the kind, which the checks on brokers 6
    // and 7 rely on.
    std::vector<int> draws(27, 0);
    // Broker 1 (kind 1): firms 3 and 5, budget 12000 + ⌊9000 x 16384 / 32768⌋ = 16500.
    draws[0] = DrawFor(8, 3);
    draws[1] = DrawFor(8, 5);
    draws[2] = 16384;
    // Broker 4 (kind 2): firms 0 and 7, budget 19000 + ⌊9000 x 32767 / 32768⌋ = 27999.
    draws[9] = 0;
    // 32767 is the highest draw: ⌊8 x 32767 / 32768⌋ = 7, the last of the eight firms.
    draws[10] = 32767;
    draws[11] = 32767;
    // Broker 9 (kind 3): firm 2 twice, budget 24000 + 0.
    draws[24] = DrawFor(8, 2);
    // The same firm twice is accepted. A redraw would raise the draw count above 27 and shift the
    // budget to a later draw.
    draws[25] = DrawFor(8, 2);
    draws[26] = 0;
    pctest::ScriptedRandom random(draws);
    Brokers brokers{};
    BrokerMakeAll(brokers, random);
    EXPECT_EQ(random.DrawCount(), 27u);
    EXPECT_EQ(brokers[0].dislikedFirm1, 3);
    EXPECT_EQ(brokers[0].dislikedFirm2, 5);
    EXPECT_EQ(brokers[0].budget, 16500);
    EXPECT_EQ(brokers[3].dislikedFirm1, 0);
    EXPECT_EQ(brokers[3].dislikedFirm2, 7);
    EXPECT_EQ(brokers[3].budget, 27999);
    EXPECT_EQ(brokers[8].dislikedFirm1, 2);
    EXPECT_EQ(brokers[8].dislikedFirm2, 2);
    EXPECT_EQ(brokers[8].budget, 24000);
    EXPECT_EQ(brokers[6].budget, 24000);  // kind 3 from broker 7 on
    // Broker 6 is the last of kind 2 and broker 7 the first of kind 3, so these two checks fix the
    // border between the kinds.
    EXPECT_EQ(brokers[5].budget, 19000);
    for (const Broker& b : brokers) EXPECT_EQ(b.inBidding, 1);
}

// One broker facing one price. The price is for the whole parcel, since it is held against a share
// of the budget; size is in thousands and picks the share. stays is the inBidding value expected
// afterwards.
struct StayCase {
    const char* name;
    int kind;
    int32_t budget;
    int16_t disliked1, disliked2;
    int16_t firm;
    int32_t size;
    int32_t price;
    int16_t stays;
    friend void PrintTo(const StayCase& c, std::ostream* os) { *os << c.name; }
};

class BrokerStayTest : public testing::TestWithParam<StayCase> {};

TEST_P(BrokerStayTest, FollowsTheKindsShares) {
    const StayCase& c = GetParam();
    // inBidding starts as the opposite of the expected value, so a case passes only if BrokerStays
    // really writes the flag, whether to 1 or to 0.
    Broker broker{c.budget, static_cast<int16_t>(1 - c.stays), c.disliked1, c.disliked2};
    BrokerStays(broker, c.kind, c.price, c.size, c.firm);
    EXPECT_EQ(broker.inBidding, c.stays) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Brokers, BrokerStayTest,
    testing::Values(
        // Kind 1, 12000: 0.5 -> 6000 for 1-2 thousand, 0.9 -> 10800 for 3-5, all for 6 and more.
        StayCase{"k1 parcel 2 at half", 1, 12000, 7, 7, 0, 2, 6000, 1},
        StayCase{"k1 parcel 2 above half", 1, 12000, 7, 7, 0, 2, 6001, 0},
        StayCase{"k1 parcel 3 at k2", 1, 12000, 7, 7, 0, 3, 10800, 1},
        StayCase{"k1 parcel 3 above k2", 1, 12000, 7, 7, 0, 3, 10801, 0},
        StayCase{"k1 parcel 5 at k2", 1, 12000, 7, 7, 0, 5, 10800, 1},
        StayCase{"k1 parcel 5 above k2", 1, 12000, 7, 7, 0, 5, 10801, 0},
        StayCase{"k1 parcel 6 whole budget", 1, 12000, 7, 7, 0, 6, 12000, 1},
        StayCase{"k1 parcel 6 above budget", 1, 12000, 7, 7, 0, 6, 12001, 0},
        // Kind 2, 20000: 9000 and 17000.
        StayCase{"k2 parcel 2 at share", 2, 20000, 7, 7, 0, 2, 9000, 1},
        StayCase{"k2 parcel 2 above share", 2, 20000, 7, 7, 0, 2, 9001, 0},
        StayCase{"k2 parcel 3 at k2", 2, 20000, 7, 7, 0, 3, 17000, 1},
        StayCase{"k2 parcel 5 above k2", 2, 20000, 7, 7, 0, 5, 17001, 0},
        StayCase{"k2 parcel 3 above k2", 2, 20000, 7, 7, 0, 3, 17001, 0},
        StayCase{"k2 parcel 6 whole budget", 2, 20000, 7, 7, 0, 6, 20000, 1},
        StayCase{"k2 parcel 6 above budget", 2, 20000, 7, 7, 0, 6, 20001, 0},
        // 19999 x 0.45 = 8999.55: the share is cut to 8999.
        StayCase{"k2 share cut", 2, 19999, 7, 7, 0, 2, 9000, 0},
        // Kind 3, 24000: 9600 and 19200.
        StayCase{"k3 parcel 1 at share", 3, 24000, 7, 7, 0, 1, 9600, 1},
        StayCase{"k3 parcel 1 above share", 3, 24000, 7, 7, 0, 1, 9601, 0},
        StayCase{"k3 parcel 3 at k2", 3, 24000, 7, 7, 0, 3, 19200, 1},
        StayCase{"k3 parcel 5 at k2", 3, 24000, 7, 7, 0, 5, 19200, 1},
        StayCase{"k3 parcel 6 whole budget", 3, 24000, 7, 7, 0, 6, 24000, 1},
        StayCase{"k3 parcel 6 above budget", 3, 24000, 7, 7, 0, 6, 24001, 0},
        // Disliked firms.
        StayCase{"two equal disliked firms refuse that firm", 1, 12000, 3, 3, 3, 2, 1, 0},
        StayCase{"two equal disliked firms leave the others", 1, 12000, 3, 3, 5, 2, 1, 1},
        StayCase{"k1 buys disliked firm 4 all the same", 1, 12000, 2, 4, 4, 2, 1, 1},
        StayCase{"k1 buys disliked firm 6 all the same", 1, 12000, 6, 2, 6, 2, 1, 1},
        StayCase{"k1 refuses disliked firm 2", 1, 12000, 2, 4, 2, 2, 1, 0},
        StayCase{"k2 buys disliked firm 1 all the same", 2, 20000, 1, 0, 1, 2, 1, 1},
        StayCase{"k2 refuses disliked firm 0", 2, 20000, 1, 0, 0, 2, 1, 0},
        StayCase{"k2 refuses disliked firm 4", 2, 20000, 4, 4, 4, 2, 1, 0},
        StayCase{"k3 buys disliked firms 0 and 5", 3, 24000, 0, 5, 5, 2, 1, 1},
        StayCase{"k3 buys disliked firm 2", 3, 24000, 2, 4, 2, 2, 1, 1},
        StayCase{"k3 refuses disliked firm 4", 3, 24000, 2, 4, 4, 6, 1, 0}),
    tev_test::CaseName());

// The call sets inBidding for each broker and returns how many stay, here brokers 1, 4, 7 and 9.
// Those with a budget of 0 cannot reach 3000.
TEST(BrokerEvaluateAll, CountsTheStayingBrokersOfAllKinds) {
    Brokers brokers{};
    // At 3000 for 2 thousand of firm 0: 6000 x 0.5 = 3000 stays, 5999 x 0.5 = 2999.5 does not,
    // 10000 x 0.45 = 4500 and 7500 x 0.4 = 3000 stay; broker 9 dislikes firm 0 but, of kind 3,
    // buys it all the same; broker 5 (kind 2) refuses it.
    tev_test::SetBudgets(brokers, {6000, 5999, 0, 10000, 0, 0, 7500, 0, 40000});
    // 40000 x 0.4 = 16000 is well above 3000, so nothing but the dislike could keep broker 9 out.
    brokers[8].dislikedFirm1 = 0;
    // The values are budget, inBidding and the two disliked firms. 40000 x 0.45 = 18000 would pay
    // for the parcel and the flag starts at 1, so the 0 expected below can come only from the
    // refusal.
    brokers[4] = {40000, 1, 0, 0};  // kind 2 refuses firm 0
    EXPECT_EQ(BrokerEvaluateAll(brokers, 3000, 2, 0), 4);
    EXPECT_EQ(brokers[0].inBidding, 1);
    EXPECT_EQ(brokers[1].inBidding, 0);
    EXPECT_EQ(brokers[4].inBidding, 0);
    EXPECT_EQ(brokers[8].inBidding, 1);
}

TEST(BrokerPayments, FirstBidderOfEachKindOrEveryBidder) {
    Brokers first{};
    tev_test::SetBudgets(first, {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000});
    const std::array<int16_t, BROKER_COUNT> staying = {0, 1, 1, 0, 0, 0, 1, 0, 1};
    for (std::size_t b = 0; b < first.size(); ++b) first[b].inBidding = staying[b];
    // Copied once the flags are set and before anyone pays, so both ways of charging start from
    // the same brokers.
    Brokers every = first;

    BrokerFirstBiddersPay(first, 3000);  // brokers 2 and 7: kind 2 has nobody in
    const std::array<int32_t, BROKER_COUNT> afterFirst = {10000, 7000, 10000, 10000, 10000,
                                                          10000, 7000, 10000, 10000};
    // Brokers 3 and 9 pay here as well: they stay in too, but stand behind brokers 2 and 7 of
    // their own kinds.
    BrokerAllBiddersPay(every, 3000);
    const std::array<int32_t, BROKER_COUNT> afterEvery = {10000, 7000, 7000,  10000, 10000,
                                                          10000, 7000, 10000, 7000};
    for (std::size_t b = 0; b < first.size(); ++b) {
        EXPECT_EQ(first[b].budget, afterFirst[b]) << b;
        EXPECT_EQ(every[b].budget, afterEvery[b]) << b;
    }
}

TEST(BrokerPayments, RefusedPartParcelChargesEveryBrokerWithHalfTheStartPrice) {
    // Start price 1100: a budget of ⌊1100 / 2⌋ = 550 or more pays ⌊1100 / 3⌋ = 366.
    Brokers brokers{};
    tev_test::SetBudgets(brokers, {549, 550, 40000, 0, 549, 551, 1100, 0, 0});
    BrokerChargePartRefusal(brokers, 1100);
    // 549 is one short of the limit and pays nothing, while 550 - 366 = 184 and 551 - 366 = 185.
    // The limit is half the start price and the charge a third, so a payer does not fall below
    // zero.
    const std::array<int32_t, BROKER_COUNT> after = {549, 184, 39634, 0, 549, 185, 734, 0, 0};
    for (std::size_t b = 0; b < brokers.size(); ++b) EXPECT_EQ(brokers[b].budget, after[b]) << b;
}

TEST(BrokerLargestBudget, IsZeroWhenNoBudgetIsAbove) {
    Brokers brokers{};
    tev_test::SetBudgets(brokers, {-5, 0, -1, 0, 0, 0, 0, 0, -7});
    // The search starts from 0, so budgets below zero do not count and the result is not negative.
    EXPECT_EQ(BrokerLargestBudget(brokers), 0);
    // The largest budget now belongs to the last broker, with one just below it earlier on, so the
    // search has to go through to the end.
    brokers[8].budget = 31000;
    brokers[2].budget = 30999;
    EXPECT_EQ(BrokerLargestBudget(brokers), 31000);
}

// The draws are used up in order, one for each top-up granted. drawsUsed therefore tells how many
// of the two tests the broker passed, even where the budget alone would not show it.
struct TopUpCase {
    const char* name;
    int kind;
    int32_t budget;
    std::vector<int> draws;
    int32_t after;
    std::size_t drawsUsed;
    friend void PrintTo(const TopUpCase& c, std::ostream* os) { *os << c.name; }
};

class BrokerTopUpTest : public testing::TestWithParam<TopUpCase> {};

TEST_P(BrokerTopUpTest, TwoTestsTheSecondOnTheNewBudget) {
    const TopUpCase& c = GetParam();
    // The middle broker of the kind is the case's; the others are too rich for a top-up.
    Brokers brokers{};
    // 40000 is above every top-up limit, so the other eight brokers take no draws and the draw
    // count belongs to the case's broker alone.
    tev_test::SetBudgets(brokers, {40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000});
    // For kind 2 this gives (2 - 1) * 3 + 1 = 4, the index of broker 5.
    const std::size_t b = static_cast<std::size_t>((c.kind - 1) * BROKERS_PER_KIND + 1);
    brokers[b].budget = c.budget;
    pctest::ScriptedRandom random(c.draws);
    BrokerTopUp(brokers, random);
    EXPECT_EQ(brokers[b].budget, c.after);
    EXPECT_EQ(random.DrawCount(), c.drawsUsed);
}

// Kind 1 gets its first top-up below 7000 and its second below 11000, kind 2 below 11000 and
// 15000; kind 3 gets its second below 19000. The limits themselves get nothing. The second test
// looks at the budget after the first top-up: 6999 grows to 15499 and misses the second, though
// 6999 itself is below 11000, while 0 grows to just 5000 and gets both.
INSTANTIATE_TEST_SUITE_P(
    Brokers, BrokerTopUpTest,
    testing::Values(
        // 6999 < 7000: + 5000 + ⌊7000 x 16384 / 32768⌋ = 8500 -> 15499, not below 11000.
        TopUpCase{"k1 first only", 1, 6999, {16384}, 15499, 1},
        // 7000: only the second, + 4000 + ⌊6000 x 32767 / 32768⌋ = 9999 -> 16999.
        TopUpCase{"k1 second only", 1, 7000, {32767}, 16999, 1},
        // 0: + 5000 -> 5000 < 11000: + 4000 -> 9000.
        TopUpCase{"k1 both", 1, 0, {0, 0}, 9000, 2}, TopUpCase{"k1 none", 1, 11000, {}, 11000, 0},
        // 10999 < 11000: + 6000 -> 16999, not below 15000.
        TopUpCase{"k2 first only", 2, 10999, {0}, 16999, 1},
        // 14999: + 5000 + ⌊7000 x 16384 / 32768⌋ = 8500 -> 23499.
        TopUpCase{"k2 second only", 2, 14999, {16384}, 23499, 1},
        // 3000: + 6000 -> 9000 < 15000: + 5000 -> 14000.
        TopUpCase{"k2 both", 2, 3000, {0, 0}, 14000, 2},
        // 3000: + 7000 + 8999 = 18999 < 19000: + 6000 + ⌊8000 x 32767 / 32768⌋ = 7999 -> 32998.
        TopUpCase{"k3 18999 after the first reaches 32998", 3, 3000, {32767, 32767}, 32998, 2},
        TopUpCase{"k3 second only", 3, 15000, {0}, 21000, 1}, TopUpCase{"k3 none", 3, 19000, {}, 19000, 0}),
    tev_test::CaseName());

TEST(BrokerTopUp, GoesKindOneFirst) {
    // Broker 1 (kind 1, 10999) and broker 9 (kind 3, 18999) each get one top-up: the first draw
    // is broker 1's (+ 4000 + 0), the second broker 9's (+ 6000 + 7999).
    Brokers brokers{};
    tev_test::SetBudgets(brokers, {10999, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 18999});
    // The two draws differ so that the order shows. With broker 9 served first, it would end at
    // 18999 + 6000 = 24999 and broker 1 at 10999 + 4000 + 5999 = 20998.
    pctest::ScriptedRandom random{0, 32767};
    BrokerTopUp(brokers, random);
    EXPECT_EQ(brokers[0].budget, 14999);
    EXPECT_EQ(brokers[8].budget, 32998);
}

}  // namespace
