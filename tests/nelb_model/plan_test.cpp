// The checks of the player's plan and its forecast.
#include "nelb/model/plan.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

using namespace nelb;
using nelb_test::ExpectAbout;

// Both ends of the range are accepted, 0.1 and 1000, while 0 and 1000.1 fall outside; a trailing
// point is allowed, so "12." reads as 12.
TEST(CompetitionPlan, PriceField) {
    struct Case {
        const char* text;
        PlanCheck check;
        // Kept as float because the comparison below is exact: 0.1 held as a double would differ
        // from the float that comes back.
        float price;
    };
    const Case cases[] = {
        {"", PlanCheck::OutOfRange, 0},  // empty Enter counts as 0
        {"0", PlanCheck::OutOfRange, 0},      {"0.0", PlanCheck::OutOfRange, 0},
        {"0.1", PlanCheck::Accepted, 0.1f},   {"3.5", PlanCheck::Accepted, 3.5f},
        {"12.", PlanCheck::Accepted, 12},     {"1000", PlanCheck::Accepted, 1000},
        {"1000.1", PlanCheck::OutOfRange, 0}, {"9999.9", PlanCheck::OutOfRange, 0},
    };
    for (const Case& k : cases) {
        // No accepted price is negative, so -7 still standing after the call shows that a rejected
        // text left the variable untouched.
        float price = -7;
        EXPECT_EQ(PlanCheckPrice(k.text, price), k.check) << '"' << k.text << '"';
        EXPECT_EQ(price, k.check == PlanCheck::Accepted ? k.price : -7) << '"' << k.text << '"';
    }
}

// The ends here are 1 and 1000, with 1001 the first value refused above them.
TEST(CompetitionPlan, QuantityField) {
    struct Case {
        const char* text;
        PlanCheck check;
        float quantity;
    };
    const Case cases[] = {
        {"", PlanCheck::OutOfRange, 0},      {"0", PlanCheck::OutOfRange, 0},
        {"1", PlanCheck::Accepted, 1},       {"400", PlanCheck::Accepted, 400},
        {"1000", PlanCheck::Accepted, 1000}, {"1001", PlanCheck::OutOfRange, 0},
        {"9999", PlanCheck::OutOfRange, 0},
    };
    for (const Case& k : cases) {
        float quantity = -7;
        EXPECT_EQ(PlanCheckQuantity(k.text, quantity), k.check) << '"' << k.text << '"';
        // For "1001" this expects -7, not the 0 in its row, which is never compared.
        EXPECT_EQ(quantity, k.check == PlanCheck::Accepted ? k.quantity : -7) << '"' << k.text << '"';
    }
}

TEST(CompetitionPlan, Forecast) {
    struct Case {
        double price, quantity, costs, profit;
    };
    // 400^0.5 x 9960 / 130 = 1532.307692; 1000^0.5 x 76.615385 = 2422.791192; 1 x 76.615385.
    const Case cases[] = {
        {3.5, 400, 1532.307692, 1400 - 1532.307692},
        {3.0, 1000, 2422.791192, 3000 - 2422.791192},
        {1000, 1, 76.615385, 1000 - 76.615385},
    };
    for (const Case& k : cases) {
        // Profit assumes the whole quantity sells at the plan price: 3.5 x 400 = 1400, less
        // 1532.307692, is a loss of 132.307692.
        const PlanForecast forecast = PlanForecastOf(k.price, k.quantity);
        ExpectAbout(forecast.costs, k.costs, "costs");
        ExpectAbout(forecast.profit, k.profit, "profit");
    }
}

}  // namespace
