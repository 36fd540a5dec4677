// The player's purchases and payouts, the penalties of expired orders and the day's settlement.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fixtures.h"
#include "tev/model/auction.h"
#include "tev/model/auction_texts.h"

namespace {

using namespace tev;

// One purchase of a parcel: the order's sum and quantity before it, the parcel's size and price,
// then what must hold afterwards. The planned order is the same in every row, so a lower sumLeft
// stands for money already spent on earlier parcels.
struct PurchaseCase {
    const char* name;
    int32_t sumLeft;
    int32_t quantityLeft;
    // Passed straight to the purchase. The rows with false all have a price within sumLeft, and a
    // row with true may still need no cash: 2000 from 3000 leaves 1000.
    bool useOwnFunds;
    int32_t size;
    int32_t price;
    int32_t sumLeftAfter;
    int32_t cashAfter;
    int32_t contributionAfter;
    // Stays 1 while some quantity is still to be bought and becomes 0 when the order is filled.
    // The payout is 0 until that moment.
    int16_t selectedAfter;
    int32_t payout;
    // googletest finds this by argument-dependent lookup and prints the name in its messages;
    // without it a failing row would appear as raw bytes.
    friend void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }
};

class PurchaseTest : public testing::TestWithParam<PurchaseCase> {};

// Runs one purchase on an order put into the wanted state by hand and checks order, cash and
// auction together, so money taken from the wrong place shows up in one of them.
TEST_P(PurchaseTest, PaysFromTheSumThenFromCash) {
    // Order 25000 for 5 thousand, commission 0.08f (0.0799999982), premium 0.3f
    // (0.3000000119); the player has 1000.
    const PurchaseCase& c = GetParam();
    TevModelState state;
    // The index counts from zero. The order must be held by reference, since the purchase changes
    // the one inside state and the checks below read it through this name.
    ClientOrder& order = tev_test::TakeOrder(state, 2, 25000, 5, 3);
    // Only what is left is overwritten; the planned 25000 stays, because the payout is worked out
    // from it. With 7000 left and a price of 2000, 5000 is saved and 20000 earns commission.
    order.sumLeft = c.sumLeft;
    order.quantityLeft = c.quantityLeft;
    state.cash = 1000;
    tev_test::ScriptedPlayer player;
    AuctionBuyParcel(state, 2, c.size, c.price, c.useOwnFunds, player);
    // The whole log is compared, so a second message or question to the player would fail the row
    // too.
    EXPECT_EQ(player.log,
              (tev_test::Log{"bought F" + std::to_string(c.size) + " O" + std::to_string(c.price)}));
    EXPECT_EQ(order.quantityLeft, c.quantityLeft - c.size);
    EXPECT_EQ(order.sumLeft, c.sumLeftAfter);
    EXPECT_EQ(state.cash, c.cashAfter);
    // What the player adds equals what his cash loses: for a price of 2000 against 1500 left, 500
    // is added and cash goes from 1000 to 500.
    EXPECT_EQ(state.auction.playerContribution, c.contributionAfter);
    EXPECT_EQ(order.selected, c.selectedAfter);
    EXPECT_EQ(order.payout, c.payout);
}

// The first three rows buy 2 of 5 thousand and leave the order running; the last three buy the
// final 2 and fill it, which is when the payout is fixed.
INSTANTIATE_TEST_SUITE_P(
    Purchases, PurchaseTest,
    testing::Values(PurchaseCase{"from the client's sum", 25000, 5, false, 2, 9000, 16000, 1000, 0, 1, 0},
                    // 1500 - 2000 = -500: the player's cash pays the 500.
                    PurchaseCase{"own funds pay the rest", 1500, 5, true, 2, 2000, 0, 500, 500, 1, 0},
                    PurchaseCase{"own funds not needed", 3000, 5, true, 2, 2000, 1000, 1000, 0, 1, 0},
                    // Filled for exactly its sum: ⌊0 x 0.3f + 25000 x 0.08f⌋ = ⌊1999.99996⌋ = 1999, one below
                    // the decimal 2000.
                    PurchaseCase{"filled exactly for its sum", 2000, 2, false, 2, 2000, 0, 1000, 0, 0, 1999},
                    // 5000 saved: ⌊5000 x 0.3f + 20000 x 0.08f⌋ = ⌊1500.00006 + 1599.99996⌋ = 3100.
                    PurchaseCase{"filled with money saved", 7000, 2, false, 2, 2000, 5000, 1000, 0, 0, 3100},
                    // 500 of own cash: commission on the client's 25000 only, 1999.
                    PurchaseCase{"filled with own funds", 1500, 2, true, 2, 2000, 0, 500, 500, 0, 1999}),
    tev_test::CaseName());

// An order at its expiry. The expected penalty is sumPlanned times penaltyRate times quantityLeft
// / quantityPlanned, with the fraction of a unit dropped at the end.
struct ExpiryCase {
    const char* name;
    int32_t sumPlanned;
    int32_t quantityPlanned;
    int32_t quantityLeft;
    float penaltyRate;
    int32_t penalty;
    friend void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }
};

class ExpiryTest : public testing::TestWithParam<ExpiryCase> {};

TEST_P(ExpiryTest, ChargesThePenaltyOnWhatIsLeft) {
    const ExpiryCase& c = GetParam();
    TevModelState state;
    ClientOrder& order = tev_test::TakeOrder(state, 5, c.sumPlanned, c.quantityPlanned, 1);
    order.quantityLeft = c.quantityLeft;
    order.penaltyRate = c.penaltyRate;
    // Both counters start equal so that the checks can tell them apart: an expiry lowers
    // ordersFulfilled to 2 and leaves ordersTaken at 3.
    state.auction.ordersTaken = state.auction.ordersFulfilled = 3;
    tev_test::ScriptedPlayer player;
    AuctionExpireOrder(state, 5, player);
    // The log numbers orders from one, so index 5 appears as o6.
    EXPECT_EQ(player.log, (tev_test::Log{"expired o6"}));
    // Expiry records the penalty under the order's own index; the settlement later adds up these
    // entries and takes them from the cash.
    EXPECT_EQ(state.auction.orderPenalty[5], c.penalty);
    EXPECT_EQ(order.selected, 0);
    EXPECT_EQ(state.auction.ordersFulfilled, 2);
    EXPECT_EQ(state.auction.ordersTaken, 3);
}

INSTANTIATE_TEST_SUITE_P(Penalties, ExpiryTest,
                         testing::Values(
                             // ⌊25000 x 0.05f⌋ = ⌊1250.00002⌋.
                             ExpiryCase{"untouched", 25000, 5, 5, 0.05f, 1250},
                             // Half left: ⌊1250.00002 x 0.5⌋ = 625.
                             ExpiryCase{"half bought", 25000, 4, 2, 0.05f, 625},
                             // A third left: ⌊24000 x 0.1f / 3⌋ = ⌊800.00001⌋.
                             ExpiryCase{"a third left", 24000, 3, 1, 0.1f, 800},
                             // A later rate stored below its decimal: ⌊25000 x 0.06f⌋ = ⌊1499.99997⌋ = 1499.
                             ExpiryCase{"rate stored below its decimal", 25000, 5, 5, 0.06f, 1499}),
                         tev_test::CaseName());

// Payouts and penalties stay with their orders for the whole turn, so the settlement must subtract
// what it has already reported. Two settlements on one state show that nothing is booked twice.
TEST(AuctionSettleDay, BooksOnlyWhatEarlierReportsHaveNotBooked) {
    // Day 2 of three orders: order 1 filled (payout 3100), order 2 expired (1250), order 3
    // running. Cash 1000 + 3100 - 1250 = 2850; left 1, filled 2 - 1 = 1.
    TevModelState state;
    state.cash = 1000;
    state.auction.day = 2;
    state.auction.dayStartCash = 1000;
    state.auction.ordersTaken = 3;
    // This counter includes orders still running, and the expired order has already been taken
    // off: 3 - 1 = 2. The report subtracts the running ones to get those really filled.
    state.auction.ordersFulfilled = 2;
    state.orders[0].payout = 3100;
    state.auction.orderPenalty[1] = 1250;
    state.orders[2].selected = 1;
    const DayReport first = AuctionSettleDay(state);
    EXPECT_EQ(first.day, 2);
    EXPECT_EQ(first.ordersTaken, 3);
    EXPECT_EQ(first.ordersLeft, 1);
    EXPECT_EQ(first.ordersFilled, 1);
    EXPECT_EQ(first.revenue, 3100);
    EXPECT_EQ(first.penalties, 1250);
    EXPECT_EQ(first.dayStartCash, 1000);
    EXPECT_EQ(first.cash, 2850);
    EXPECT_EQ(state.cash, 2850);
    // The reported sums are running totals for the turn, and the next settlement depends on them.
    EXPECT_EQ(state.auction.payoutsReported, 3100);
    EXPECT_EQ(state.auction.penaltiesReported, 1250);

    // Day 3: order 3 expires with 500. Only the 500 is new: cash 2850 - 500 = 2350; still one
    // order filled, none left.
    state.auction.day = 3;
    state.auction.dayStartCash = 2850;
    // Done by hand here as AuctionExpireOrder would do it: the counter drops from 2 to 1, the
    // order is deselected and its penalty is entered.
    state.auction.ordersFulfilled = 1;
    state.orders[2].selected = 0;
    state.auction.orderPenalty[2] = 500;
    const DayReport second = AuctionSettleDay(state);
    // Order 1 still holds its payout, so the new revenue is 3100 - 3100 = 0. Penalties now total
    // 1250 + 500, less the 1250 reported, which gives 500.
    EXPECT_EQ(second.revenue, 0);
    EXPECT_EQ(second.penalties, 500);
    EXPECT_EQ(second.ordersLeft, 0);
    EXPECT_EQ(second.ordersFilled, 1);
    EXPECT_EQ(second.cash, 2350);
}

// Start and end labels are chosen separately, each by the sign of its own sum. Zero still counts
// as cash and -1 is already a debt.
TEST(DayReportLabels, DebtWhenBelowZero) {
    constexpr const char* START_CASH = " Наличность на начало дня  :          ";
    constexpr const char* START_DEBT = " Задолженность на нач. дня :          ";
    constexpr const char* END_CASH = " Наличность на конец дня   :          ";
    constexpr const char* END_DEBT = " Задолженность на кон. дня :          ";
    struct Case {
        int32_t start, end;
        const char *startLabel, *endLabel;
    };
    for (const Case& c : {Case{1000, 2850, START_CASH, END_CASH}, Case{1000, -250, START_CASH, END_DEBT},
                          Case{-250, -10, START_DEBT, END_DEBT}, Case{0, 0, START_CASH, END_CASH},
                          Case{-1, 5, START_DEBT, END_CASH}}) {
        // The values are positional, so a change in the order of DayReport's fields would move
        // start and end away from the sums the labels are chosen by.
        DayReport report{1, 1, 0, 1, 0, 0, c.start, c.end};
        EXPECT_STREQ(DayReportStartLabel(report), c.startLabel) << c.start;
        EXPECT_STREQ(DayReportEndLabel(report), c.endLabel) << c.end;
    }
}

}  // namespace
