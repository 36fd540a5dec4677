// New client orders: the draws, the rates of the first and of later turns, and the figures of
// an order that the orders screen shows.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "fixtures.h"
#include "random.h"
#include "scripted_random.h"
#include "tev/model/client_order.h"
#include "tev/model/model_state.h"

namespace {

using namespace tev;
using tev_test::DrawFor;

struct OrderCase {
    const char* name;
    std::vector<int> draws;  // sum per thousand, quantity, term, premium
    OrderRateBasis basis;
    int32_t sum;
    int32_t quantity;
    int16_t term;
    float commission;
    float penalty;
    float premium;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class OrderMakeTest : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderMakeTest, FillsTheOrderFromItsFourDraws) {
    const OrderCase& c = GetParam();
    pctest::ScriptedRandom random(c.draws);
    ClientOrder order;
    order.payout = 77;
    order.selected = 1;
    OrderMake(order, 5, c.basis, random);
    EXPECT_EQ(random.DrawCount(), 4u);
    EXPECT_EQ(order.number, 6);
    EXPECT_EQ(order.firm, 5);
    EXPECT_EQ(order.sumPlanned, c.sum);
    EXPECT_EQ(order.sumLeft, c.sum);
    EXPECT_EQ(order.quantityPlanned, c.quantity);
    EXPECT_EQ(order.quantityLeft, c.quantity);
    EXPECT_EQ(order.term, c.term);
    EXPECT_FLOAT_EQ(order.commissionRate, c.commission);
    EXPECT_FLOAT_EQ(order.penaltyRate, c.penalty);
    EXPECT_FLOAT_EQ(order.premiumRate, c.premium);
    EXPECT_EQ(order.payout, 0);
    EXPECT_EQ(order.selected, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OrderMakeTest,
    testing::Values(
        // k 0: 20000 per ten thousand; q 1: sum 1 x 20000 / 10 = 2000; term 1 (0.08, 0.05, 30);
        // premium (0 + 30) / 100.
        OrderCase{"lowest draws", {0, 0, 0, 0}, {0, 0, 0}, 2000, 1, 1, 0.08f, 0.05f, 0.30f},
        // k ⌊11 x 32767 / 32768⌋ = 10: base 30000; q 9 + 1 = 10: sum 30000; term 3 + 1 = 4
        // (0.02, 0.20, 10); premium (10 + 10) / 100.
        OrderCase{
            "highest draws", {32767, 32767, 32767, 32767}, {0, 0, 0}, 30000, 10, 4, 0.02f, 0.20f, 0.20f},
        // k 5: base 25000; q 4: sum 4 x 25000 / 10 = 10000; term 2 (0.06, 0.10, 20); premium 0.27.
        OrderCase{"middle draws",
                  {DrawFor(11, 5), DrawFor(10, 3), DrawFor(4, 1), DrawFor(11, 7)},
                  {0, 0, 0},
                  10000,
                  4,
                  2,
                  0.06f,
                  0.10f,
                  0.27f},
        // All filled, A = B = 2, term 1: (1 + 0.2) x 0.08 x 100 = 9.6 -> 0.09;
        // (0 + 1) x 0.05 x 100 = 5 -> 0.05.
        OrderCase{"later turn, all filled", {0, 0, 0, 0}, {1, 2, 2}, 2000, 1, 1, 0.09f, 0.05f, 0.30f},
        // None filled, A = 0, B = 3, term 4: (0 + 0.5) x 0.02 x 100 = 1 -> 0.01;
        // (1 + 1) x 0.2 x 100 = 40 -> 0.40.
        OrderCase{"later turn, none filled",
                  {32767, 32767, 32767, 32767},
                  {2, 0, 3},
                  30000,
                  10,
                  4,
                  0.01f,
                  0.40f,
                  0.20f},
        // A = 1, B = 2, term 2: (0.5 + 0.3) x 0.06 x 100 = 4.8 -> 0.04;
        // (0.5 + 1) x 0.1 x 100 = 15 -> 0.15.
        OrderCase{"later turn, half filled",
                  {DrawFor(11, 5), DrawFor(10, 3), DrawFor(4, 1), DrawFor(11, 7)},
                  {1, 1, 2},
                  10000,
                  4,
                  2,
                  0.04f,
                  0.15f,
                  0.27f},
        // A = 3, B = 5, term 1: (0.6 + 0.2) x 0.08 x 100 = 6.4 -> 0.06. The penalty
        // (0.4 + 1) x 0.05 x 100 is 7 on paper but 6.999999999999999 in double; its 32-bit store
        // rounds it to 7.0, so 0.07 (double arithmetic alone would give 0.06).
        OrderCase{
            "later turn, the float store decides", {0, 0, 0, 0}, {2, 3, 5}, 2000, 1, 1, 0.06f, 0.07f, 0.30f},
        // No order taken yet in the block: the base rates, no division by zero.
        OrderCase{"later turn, nothing taken", {0, 0, 0, 0}, {1, 0, 0}, 2000, 1, 1, 0.08f, 0.05f, 0.30f}),
    tev_test::CaseName());

TEST(OrderMakeAll, SeedsFromTheClockThenDrawsFourPerOrderInOrder) {
    // The clock seed gives the program's generator a fixed seed; the eight orders must come out
    // as OrderMake makes them from the next 32 draws of that seed, in order 0 to 7.
    class FixedClock final : public pc::RandomSource {
    public:
        int Draw() override { return pc::rand(); }
        void SeedFromClock() override { pc::srand(12345); }
    } program;
    pc::srand(1);
    for (int i = 0; i < 5; ++i) pc::rand();

    Orders orders{};
    const OrderRateBasis basis{0, 0, 0};
    OrderMakeAll(orders, basis, program);

    pc::srand(12345);
    std::vector<int> draws;
    for (int i = 0; i < 4 * ORDER_COUNT; ++i) draws.push_back(pc::rand());
    pctest::ScriptedRandom replay(draws);
    for (int16_t i = 0; i < ORDER_COUNT; ++i) {
        ClientOrder expected;
        OrderMake(expected, i, basis, replay);
        const ClientOrder& got = orders[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(got.sumPlanned, expected.sumPlanned);
        EXPECT_EQ(got.quantityPlanned, expected.quantityPlanned);
        EXPECT_EQ(got.term, expected.term);
        EXPECT_EQ(got.premiumRate, expected.premiumRate);
        EXPECT_EQ(got.number, i + 1);
    }
}

TEST(OrderMakeAll, TakesTheRatesFromTheBlockInPlay) {
    // After two turns of the block with 3 of 5 orders filled, a term-1 order gets 0.06 and 0.07
    // (worked out in the order table).
    TevModelState state;
    state.turnsInBlock = 2;
    state.history.ordersFilledTotal = 3;
    state.history.ordersTakenTotal = 5;
    pctest::ScriptedRandom random{0};
    tev_test::SeedLog seed;
    OrderMakeAll(state, seed.Over(random));
    EXPECT_EQ(seed.count, 1);
    EXPECT_EQ(random.DrawCount(), 32u);
    for (const ClientOrder& order : state.orders) {
        EXPECT_FLOAT_EQ(order.commissionRate, 0.06f);
        EXPECT_FLOAT_EQ(order.penaltyRate, 0.07f);
    }
    EXPECT_EQ(state.orders[7].firm, 7);
}

TEST(OrderFigures, FilledOrderShowsCommissionAndPremiumAndNoPenalty) {
    // 25000 planned, 5000 left: commission ⌊0.08f x 20000⌋ = ⌊1599.99996⌋ = 1599, premium
    // ⌊0.3f x 5000⌋ = ⌊1500.00006⌋ = 1500.
    ClientOrder order;
    order.sumPlanned = 25000;
    order.sumLeft = 5000;
    order.quantityPlanned = 5;
    order.quantityLeft = 0;
    order.commissionRate = 0.08f;
    order.premiumRate = 0.3f;
    order.penaltyRate = 0.05f;
    order.selected = 0;
    EXPECT_EQ(OrderCommissionFact(order), 1599);
    EXPECT_EQ(OrderPremiumFact(order), 1500);
    EXPECT_EQ(OrderPenaltyFact(order), 0);
}

TEST(OrderFigures, ExpiredOrderShowsItsPenaltyOnly) {
    // 3 of 5 thousand bought: ⌊25000 x 0.05f x 2 / 5⌋ = ⌊500.0000075⌋ = 500.
    ClientOrder order;
    order.sumPlanned = 25000;
    order.sumLeft = 12000;
    order.quantityPlanned = 5;
    order.quantityLeft = 2;
    order.commissionRate = 0.08f;
    order.premiumRate = 0.3f;
    order.penaltyRate = 0.05f;
    order.selected = 0;
    EXPECT_EQ(OrderCommissionFact(order), 0);
    EXPECT_EQ(OrderPremiumFact(order), 0);
    EXPECT_EQ(OrderPenaltyFact(order), 500);
    order.selected = 1;  // still running: nothing owed yet
    EXPECT_EQ(OrderPenaltyFact(order), 0);
}

TEST(SellerNames, DefaultsAreEightCharactersEach) {
    const SellerNames names = SellerNamesDefault();
    for (const SellerName& name : names) EXPECT_EQ(std::string(name.data()).size(), 8u);
}

}  // namespace
