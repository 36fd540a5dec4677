// Months of the accounting game's model worked out by hand from the formulas.
#include <gtest/gtest.h>

#include "qem/model/model_state.h"
#include "qem/model/plan_choice.h"

namespace {

using namespace qem;

constexpr double MONEY = 0.01;

// What the posting of a month does to the model's counters (the journal and the turnover sheet).
void PostMonth(AccountingModelState& model) {
    model.month.postingPending = 0;
    if (++model.month.monthInQuarter == 3) {
        model.month.monthInQuarter = 0;
        ++model.month.quarterInBlock;
        ASSERT_TRUE(HistoryAddQuarter(model.history, model.ledger));
    }
}

MonthOutcome Compute(AccountingModelState& model) {
    model.month.postingPending = 1;  // F2 on the plan screen
    return GameComputeMonth(model);
}

double Amount(const AccountingModelState& model, int n) {
    return model.operations[n - 1].amount;
}

class QuarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStartBlock(model);
        model.demandShift = {2, -1.5f, 0.25f};
    }
    AccountingModelState model;
};

// Month 1, the start plan kept (volume 60, investment 0, price 40), shifts 2, -1.5, 0.25:
//   depreciation 0.12 * 1000 = 120, K' = 880, L = 88,
//   capacity 0.11 * 880^0.8 * 88^0.2 = 0.11 * 880 * 10^-0.2 = 61.0767; production 60
//   demand (80 - 38) + 2 = 44, (40 - 26) - 1.5 = 12.5, (25 - 4) + 0.25 = 21.25: 77.75
//   available 31 + 60 = 91, sold 77.75, stock 13.25; costs 900, unit cost 15
//   R = 3110, R' = 3110 - 3110 * 0.2 / 1.2 = 2591.667, R'' = 0.996 R' = 2581.3
//   before tax 2581.3 - (0.5 * 15 * 60 + 120 + 900) = 1111.3, tax 0.38 * 1111.3 = 422.294
//   profit 1111.3 - 422.294 - 0.015 * (15 * 13.25 + 880) = 688.006 - 16.18125 = 672.825
//   cash = 645 (account 51) + 3110 - 432 - 540 / 1.42 - 518.333 = 645 + 1779.385 = 2424.385
TEST_F(QuarterTest, FirstMonthFromTheStartPlan) {
    ASSERT_EQ(Compute(model), MonthOutcome::computed);
    const AccountingMonthState& m = model.month;
    EXPECT_FLOAT_EQ(m.depreciation, 120);
    EXPECT_FLOAT_EQ(m.newFixedCapital, 880);
    EXPECT_FLOAT_EQ(m.fixedCapital, 880);  // K = K' once the month is accepted
    EXPECT_FLOAT_EQ(m.labour, 88);
    EXPECT_NEAR(m.capacity, 61.0767, 1e-3);
    EXPECT_FLOAT_EQ(m.production, 60);
    EXPECT_FLOAT_EQ(m.planVolume, 60);
    EXPECT_FLOAT_EQ(m.demand[0], 44);
    EXPECT_FLOAT_EQ(m.demand[1], 12.5);
    EXPECT_FLOAT_EQ(m.demand[2], 21.25);
    EXPECT_FLOAT_EQ(m.sold, 77.75);
    EXPECT_FLOAT_EQ(m.stock, 13.25);
    EXPECT_FLOAT_EQ(m.costs, 900);
    EXPECT_FLOAT_EQ(m.unitCost, 15);
    EXPECT_NEAR(m.profitTax, 422.294, MONEY);
    EXPECT_NEAR(m.profit, 672.825, MONEY);
    EXPECT_NEAR(m.cash, 2424.385, MONEY);
    EXPECT_EQ(m.monthsInBlock, 1);

    // M = 0.4 * 15 * 60 = 360; W = 0.6 * 900 / 1.42 = 380.2817; pension 1% of W = 3.8028;
    // income tax (380.2817 - 3.8028 - 0.01462 * 88) * 0.12 = 45.0231; cash paid 380.2817 - 45.0231 - 3.8028
    // costs written off 360 + 120 + 380.2817 + 159.7183 + 16.1813 + 10.3667 - 900 = 146.5479
    const std::array<double, OPERATION_COUNT> expected = {
        360,      432,      72,       360,      900,     1166.25,  3110,      518.3333, 0,
        0,        120,      380.2817, 159.7183, 45.0231, 3.8028,   45.0231,   3.8028,   331.4558,
        331.4558, 518.3333, 16.1813,  10.3667,  422.294, 146.5479, 1278.8687,
    };
    for (int n = 1; n <= OPERATION_COUNT; ++n)
        EXPECT_NEAR(Amount(model, n), expected[n - 1], MONEY) << "operation " << n;

    // The month is stored in slot 1 and is the block's last.
    EXPECT_EQ(model.history.turnSlots.index, 1);
    EXPECT_EQ(model.history.turnSlots.blockEnd[1], 1);
    EXPECT_NEAR(model.history.monthHistory[0][1], 61.0767, 1e-3);
    EXPECT_FLOAT_EQ(model.history.monthHistory[4][1], 77.75);
    EXPECT_FLOAT_EQ(model.history.monthHistory[5][1], 13.25);
}

// Month 2 (n = 1): volume +15 % = 69, investment from 0 + 25 % becomes 0.12 * 880 = 105.6, price 40:
//   depreciation 105.6, K' = 880 - 105.6 + 105.6 = 880, capacity 61.0767: plan and production cut
//   demand 42 e^0.008 + 2 = 44.3373, 14 e^-0.005 - 1.5 = 12.4302, 21 e^-0.01 + 0.25 = 21.0410: 77.8086
//   available 13.25 + 61.0767 = 74.3267: all sold, stock 0; costs 916.15
//   R = 2973.067; before tax 0.996 * (R - R / 6) - (458.075 + 105.6 + 916.15) = 987.820, tax 375.372
//   profit 987.820 - 375.372 - 0.015 * 880 = 599.249
//   cash (no reset in month 2) 2424.385 + 2973.067 - 439.752 - 387.106 - 495.511 = 4075.083
// Month 3 (n = 2): volume none, investment kept 105.6, price -20 % = 32:
//   demand 49.6 e^0.016 + 2 = 52.4000, 19.2 e^-0.01 - 1.5 = 17.5090, 21.8 e^-0.02 + 0.25 = 21.6183
//   nothing to sell (stock 0, production 0): unit cost stays 15, costs 0
//   before tax -105.6, no tax; profit -105.6 - 13.2 = -118.8; cash unchanged
//   amounts: 9, 10, 11 = 105.6, 21 = 13.2, 24 = 105.6 + 13.2 = 118.8, 25 = -118.8 (a loss)
TEST_F(QuarterTest, ThreeMonthsOfAQuarter) {
    ASSERT_EQ(Compute(model), MonthOutcome::computed);
    PostMonth(model);

    PlanKept kept = PlanKeep(model.month);
    PlanApplyChoice(model.month, kept, PlanLine::volume, PlanChoice::increase);
    PlanApplyChoice(model.month, kept, PlanLine::investment, PlanChoice::increase);
    EXPECT_FLOAT_EQ(model.month.planVolume, 69);
    EXPECT_NEAR(model.month.investment, 105.6, 1e-4);
    ASSERT_EQ(Compute(model), MonthOutcome::computed);
    const AccountingMonthState& m = model.month;
    EXPECT_NEAR(m.depreciation, 105.6, 1e-4);
    EXPECT_NEAR(m.newFixedCapital, 880, 1e-3);
    EXPECT_NEAR(m.planVolume, 61.0767, 1e-3);
    EXPECT_NEAR(m.production, 61.0767, 1e-3);
    EXPECT_NEAR(m.demand[0], 44.3373, 1e-3);
    EXPECT_NEAR(m.demand[1], 12.4302, 1e-3);
    EXPECT_NEAR(m.demand[2], 21.0410, 1e-3);
    EXPECT_NEAR(m.sold, 74.3267, 1e-3);
    EXPECT_FLOAT_EQ(m.stock, 0);
    EXPECT_NEAR(m.costs, 916.150, MONEY);
    EXPECT_NEAR(m.profitTax, 375.372, MONEY);
    EXPECT_NEAR(m.profit, 599.249, MONEY);
    EXPECT_NEAR(m.cash, 4075.083, MONEY);
    EXPECT_NEAR(Amount(model, 7), 2973.067, MONEY);
    EXPECT_NEAR(Amount(model, 9), 105.6, MONEY);
    EXPECT_NEAR(Amount(model, 21), 13.2, MONEY);  // no stock left: 0.015 * K'
    EXPECT_NEAR(Amount(model, 25), 1233.945, MONEY);
    PostMonth(model);

    kept = PlanKeep(model.month);
    PlanApplyChoice(model.month, kept, PlanLine::volume, PlanChoice::none);
    PlanApplyChoice(model.month, kept, PlanLine::price, PlanChoice::decrease);
    ASSERT_EQ(Compute(model), MonthOutcome::computed);
    EXPECT_NEAR(m.demand[0], 52.4000, 1e-3);
    EXPECT_NEAR(m.demand[1], 17.5090, 1e-3);
    EXPECT_NEAR(m.demand[2], 21.6183, 1e-3);
    EXPECT_FLOAT_EQ(m.production, 0);
    EXPECT_FLOAT_EQ(m.sold, 0);
    EXPECT_FLOAT_EQ(m.costs, 0);
    EXPECT_FLOAT_EQ(m.unitCost, 15);
    EXPECT_FLOAT_EQ(m.profitTax, 0);
    EXPECT_NEAR(m.profit, -118.8, MONEY);
    EXPECT_NEAR(m.cash, 4075.083, MONEY);
    const std::array<double, OPERATION_COUNT> expected = {
        0, 0, 0, 0, 0, 0, 0, 0, 105.6, 105.6, 105.6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13.2, 0, 0, 118.8, -118.8,
    };
    for (int n = 1; n <= OPERATION_COUNT; ++n)
        EXPECT_NEAR(Amount(model, n), expected[n - 1], MONEY) << "operation " << n;
    PostMonth(model);

    EXPECT_EQ(m.monthsInBlock, 3);
    EXPECT_EQ(m.quarterInBlock, 1);
    EXPECT_EQ(model.history.turnSlots.index, 3);
    EXPECT_EQ(model.history.quarterSlots.index, 1);
    EXPECT_FLOAT_EQ(model.history.monthHistory[3][3], 32);       // price of month 3
    EXPECT_NEAR(model.history.monthHistory[2][2], 105.6, 1e-4);  // investment of month 2
}

// The next quarter's first month takes its cash from account 51 again: with 51 at 100 and the start
// plan of month 1 (cash flow 1779.385 as above), cash = 100 + 1779.385.
TEST_F(QuarterTest, FirstMonthOfAQuarterStartsFromTheSettlementAccount) {
    model.ledger[ACCOUNT_51].openingDebit = 100;
    ASSERT_EQ(Compute(model), MonthOutcome::computed);
    EXPECT_NEAR(model.month.cash, 1879.385, MONEY);
}

// Price 250 leaves every market without demand (80 - 237.5, 40 - 162.5, 25 - 25, shifts 0): nothing
// is sold; the cash flow is -0.4 * 900 * 1.2 - 0.6 * 900 / 1.42 = -432 - 380.282 = -812.282, and
// 645 - 812.282 is not above 0.
TEST_F(QuarterTest, PlanTheCashCannotCarryIsRefused) {
    model.demandShift = {0, 0, 0};
    model.month.price = 250;
    ASSERT_EQ(Compute(model), MonthOutcome::cashShort);
    const AccountingMonthState& m = model.month;
    EXPECT_FLOAT_EQ(m.stock, 31);  // put back
    EXPECT_FLOAT_EQ(m.cash, 645);  // the value before the month's flow was added
    EXPECT_EQ(m.postingPending, 0);
    EXPECT_FLOAT_EQ(m.fixedCapital, 1000);
    // What the pass computed stays on the panel.
    EXPECT_NEAR(m.capacity, 61.0767, 1e-3);
    EXPECT_FLOAT_EQ(m.sold, 0);
    EXPECT_FLOAT_EQ(m.demand[0], 0);
    EXPECT_FLOAT_EQ(m.newFixedCapital, 880);
    // Not counted, not stored, no amounts.
    EXPECT_EQ(m.monthsInBlock, 0);
    EXPECT_EQ(model.history.turnSlots.index, 0);
    EXPECT_FLOAT_EQ(model.history.monthHistory[3][1], 0);
    EXPECT_FLOAT_EQ(Amount(model, 1), 0);

    // The same plan at the old price goes through, from the same K.
    model.month.price = 40;
    ASSERT_EQ(Compute(model), MonthOutcome::computed);
    EXPECT_FLOAT_EQ(model.month.newFixedCapital, 880);
}

// With no production and no sales the month's cash flow is exactly 0: the cash is account 51's
// balance and must be above 0.
TEST(MonthCashCheck, CashMustBeAboveZero) {
    struct Case {
        float settlement;
        MonthOutcome outcome;
    };
    const Case cases[] = {
        {0, MonthOutcome::cashShort}, {-5, MonthOutcome::cashShort}, {0.5f, MonthOutcome::computed}};
    for (const Case& c : cases) {
        AccountingMonthState month;
        month.planVolume = 0;
        month.price = 250;
        month.postingPending = 1;
        BusinessOperations operations{};
        EXPECT_EQ(MonthCompute(month, TaxRates{}, DemandShift{0, 0, 0}, c.settlement, operations), c.outcome)
            << c.settlement;
    }
}

// A cash check later in the quarter keeps the model's own cash: 51 plays no part.
TEST(MonthCashCheck, LaterMonthKeepsTheModelsCash) {
    AccountingMonthState month;
    month.monthInQuarter = 1;
    month.cash = 10;
    BusinessOperations operations{};
    ASSERT_EQ(MonthCompute(month, TaxRates{}, DemandShift{0, 0, 0}, -1000, operations),
              MonthOutcome::computed);
    // start plan, shifts 0: demand 42 + 14 + 21 = 77, sold 77, R = 3080;
    // flow 3080 - 432 - 380.282 - 513.333 = 1754.385
    EXPECT_NEAR(month.cash, 1764.385, MONEY);
}

}  // namespace
