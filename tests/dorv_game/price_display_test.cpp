// The price-formation displays' scale: X, Y and the quantity step of both layouts on one market.
#include "dorv/price_display.h"

#include <gtest/gtest.h>

namespace {

using namespace dorv;

// Nonlinear A1 4, A2 2, B1 400, Sb 20: p0 100, r = 100 / 545, so X(p) = ceil(5.45 p) + 40.
// q = ceil(400 / 150) = 3 (200 lines), ceil(400 / 300) = 2 (480 lines).
const PriceMarket MARKET = {4, 2, 400, 20, 1};

TEST(PriceDisplay, ScaleOfBothLayouts) {
    struct Case {
        const char* name;
        const PriceLayout* layout;
        int16_t q;
        int yB1, yEquilibrium, yDeals;
    };
    // Y(400) = 185 - 133 = 52 and 400 - 200 = 200; Y(73.985) = 185 - 24 = 161 and 400 - 36 = 364;
    // the deals 73 by the whole quotient: 185 - 24, 400 - 36.
    const Case cases[] = {
        {"200 lines", &PRICE_LAYOUT_200, 3, 52, 161, 161},
        {"480 lines", &PRICE_LAYOUT_480, 2, 200, 364, 364},
    };
    for (const Case& c : cases) {
        const PricePlot plot = PricePlotOf(*c.layout, MARKET);
        EXPECT_EQ(plot.q, c.q) << c.name;
        // X(56.99) = ceil(310.5955) + 40; X(10.1) = ceil(55.045) + 40; X(0) = 40.
        EXPECT_EQ(PriceX(plot, 56.99), 351) << c.name;
        EXPECT_EQ(PriceX(plot, 10.1), 96) << c.name;
        EXPECT_EQ(PriceX(plot, 0), 40) << c.name;
        EXPECT_EQ(PriceY(plot, 400), c.yB1) << c.name;
        EXPECT_EQ(PriceY(plot, 73.985), c.yEquilibrium) << c.name;
        EXPECT_EQ(PriceY(plot, 0), c.layout->baseY) << c.name;
        EXPECT_EQ(PriceYDeals(plot, 73), c.yDeals) << c.name;
        // A diverging cobweb's points are held one pixel beyond the screen.
        EXPECT_EQ(PriceX(plot, 1e9), 640) << c.name;
        EXPECT_EQ(PriceX(plot, -1e9), -1) << c.name;
        EXPECT_EQ(PriceY(plot, -1e9), 480) << c.name;
        EXPECT_EQ(PriceY(plot, 1e9), -1) << c.name;
    }
}

}  // namespace
