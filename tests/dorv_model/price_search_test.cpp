// The equilibrium searches of the forecast mode on markets worked out by hand.
#include "dorv/model/price_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace dorv;

std::vector<PricePoint> RunSearch(const PriceMarket& market, PriceMethod method, int limit = 100) {
    PriceSearch search = PriceSearchBegin(market, method);
    std::vector<PricePoint> points;
    for (int i = 0; i < limit; ++i) {
        points.push_back(PriceSearchStep(search));
        if (points.back().status != PriceStatus::running) break;
    }
    return points;
}

void ExpectPath(const std::vector<PricePoint>& points, const std::vector<std::pair<double, double>>& path,
                const char* name) {
    ASSERT_GE(points.size(), path.size()) << name;
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(points[i].price, path[i].first, 1e-4) << name << " point " << i;
        EXPECT_NEAR(points[i].quantity, path[i].second, 1e-3) << name << " point " << i;
        EXPECT_EQ(points[i].first, i == 0) << name << " point " << i;
    }
}

// Linear market A1 2, A2 1, B1 100, Sb 10: p0 = 50, D = 100 - 2p, S = p - 10, D - S = 110 - 3p,
// equilibrium 110 / 3 = 36.6667; the tolerance holds within 0.00333 of it.
const PriceMarket LINEAR = {2, 1, 100, 10, 0};

// Halving from 25: D - S = 35, 37.5: -2.5, 31.25: 16.25, 34.375: 6.875, 35.9375: 2.1875,
// 36.71875: -0.15625, 36.328125, 36.5234375, 36.62109375, 36.669921875: -0.0098 within.
// Deals floor(100 - 73.33984) = 26, profit 26 * 26.669922 = 693.418.
TEST(PriceSearch, LinearHalving) {
    const auto points = RunSearch(LINEAR, PriceMethod::halving);
    ExpectPath(points,
               {{25, 50},
                {37.5, 25},
                {31.25, 37.5},
                {34.375, 31.25},
                {35.9375, 28.125},
                {36.71875, 26.5625},
                {36.328125, 27.34375},
                {36.5234375, 26.953125},
                {36.62109375, 26.7578125},
                {36.669921875, 26.66015625}},
               "linear halving");
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points.back().status, PriceStatus::found);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) EXPECT_EQ(points[i].status, PriceStatus::running);
    EXPECT_EQ(PriceDeals(LINEAR, points.back().price), 26);
    EXPECT_NEAR(ForecastProfit(LINEAR, points.back().price, 26), 693.418, 1e-3);
}

// Cobweb from 10 + 40 / 3 = 23.3333: the next price (110 - p) / 2, so D - S = 40 (-1/2)^k:
// 23.3333, 43.3333, 33.3333, 38.3333, ..., after 12 passes 40 / 4096 = 0.0098 within, at
// (110 - 0.0098) / 3 = 36.66341. Supply is drawn: p - 10. Deals floor(26.67318) = 26.
TEST(PriceSearch, LinearCobweb) {
    const auto points = RunSearch(LINEAR, PriceMethod::cobweb);
    ExpectPath(points,
               {{23.333333, 13.333333},
                {43.333333, 33.333333},
                {33.333333, 23.333333},
                {38.333333, 28.333333},
                {35.833333, 25.833333}},
               "linear cobweb");
    ASSERT_EQ(points.size(), 13u);
    EXPECT_EQ(points.back().status, PriceStatus::found);
    EXPECT_NEAR(points.back().price, 36.663411, 1e-4);
    EXPECT_EQ(PriceDeals(LINEAR, points.back().price), 26);
}

// Nonlinear market A1 4, A2 2, B1 400, Sb 20: p0 = 100, K = 16 / 400 = 0.04, D = 0.04 (p - 100)^2,
// S = 2 (p - 20). With u = 100 - p: 0.04 u^2 = 2 (80 - u), u^2 + 50 u - 4000 = 0,
// u = (-50 + sqrt(18500)) / 2 = 43.00735: equilibrium 56.99265, D 73.985, deals 73.
// D - S falls by about 5.44 a unit there, so the tolerance holds within 0.0018.
const PriceMarket NONLINEAR = {4, 2, 400, 20, 1};

// Halving: 50: D 100 > S 60, up; 75: D 25 < S 110, down; 62.5: D 56.25 < 85, down;
// 56.25: D 76.5625 > 72.5, up; 59.375: D 66.0156 < 78.75, down; ...
TEST(PriceSearch, NonlinearHalving) {
    const auto points = RunSearch(NONLINEAR, PriceMethod::halving);
    ExpectPath(points, {{50, 100}, {75, 25}, {62.5, 56.25}, {56.25, 76.5625}, {59.375, 66.015625}},
               "nonlinear halving");
    EXPECT_EQ(points.back().status, PriceStatus::found);
    EXPECT_NEAR(points.back().price, 56.99265, 0.0018);
    EXPECT_TRUE(PriceWithinTolerance(NONLINEAR, points.back().price));
    EXPECT_EQ(PriceDeals(NONLINEAR, points.back().price), 73);
    // Profit 73 * (price - 20), about 73 * 36.99265 = 2700.46.
    EXPECT_NEAR(ForecastProfit(NONLINEAR, points.back().price, 73), 2700.46, 0.15);
}

// Cobweb from 20 + 80 / 3 = 46.6667, S 53.3333; next p0 - sqrt(A2 / K (p - Sb)) = 100 - sqrt(50 x
// 26.6667) = 63.4852, S 86.9703; 100 - sqrt(50 x 43.4852) = 53.3711. The slope of that map at the
// equilibrium is -sqrt(50) / (2 sqrt(36.99)) = -0.58: the swings shrink.
TEST(PriceSearch, NonlinearCobweb) {
    const auto points = RunSearch(NONLINEAR, PriceMethod::cobweb);
    ExpectPath(points, {{46.666667, 53.333333}, {63.485161, 86.970322}, {53.371059, 66.742119}},
               "nonlinear cobweb");
    EXPECT_EQ(points.back().status, PriceStatus::found);
    EXPECT_NEAR(points.back().price, 56.99265, 0.0018);
    EXPECT_EQ(PriceDeals(NONLINEAR, points.back().price), 73);
}

TEST(PriceSearch, StopsWithoutEquilibrium) {
    struct Case {
        const char* name;
        PriceMarket market;
        PriceMethod method;
        std::vector<std::pair<double, double>> path;
        PriceStatus end;
    };
    const Case cases[] = {
        // A1 1, A2 2, B1 100, Sb 10: the start 10 + 90 / 3 = 40 is the equilibrium (100 + 20) / 3.
        {"first point within the tolerance",
         {1, 2, 100, 10, 0},
         PriceMethod::cobweb,
         {{40, 60}},
         PriceStatus::found},
        // A1 1, A2 3, B1 100, Sb 10: next 130 - 3p swings wider: 40, 10, 100 (p0 itself is no
        // divergence), -170, 640 beyond p0.
        {"linear cobweb with A2 above A1",
         {1, 3, 100, 10, 0},
         PriceMethod::cobweb,
         {{40, 90}, {10, 0}, {100, 270}, {-170, -540}, {640, 1890}},
         PriceStatus::diverged},
        // A1 4, A2 50, B1 400, Sb 20: 100 - sqrt(1250 x 26.6667) = -82.574, below Sb.
        {"nonlinear cobweb below Sb",
         {4, 50, 400, 20, 1},
         PriceMethod::cobweb,
         {{46.666667, 1333.333333}, {-82.574188, -5128.709}},
         PriceStatus::diverged},
        // A1 = A2 = 2, B1 100, Sb 10: next 60 - p cycles between 23.3333 and 36.6667; the sixth
        // pass ends it.
        {"A1 equal to A2",
         {2, 2, 100, 10, 0},
         PriceMethod::cobweb,
         {{23.333333, 26.666667},
          {36.666667, 53.333333},
          {23.333333, 26.666667},
          {36.666667, 53.333333},
          {23.333333, 26.666667},
          {36.666667, 53.333333},
          {23.333333, 26.666667}},
         PriceStatus::notConverging},
    };
    for (const Case& c : cases) {
        const auto points = RunSearch(c.market, c.method);
        ExpectPath(points, c.path, c.name);
        EXPECT_EQ(points.size(), c.path.size()) << c.name;
        EXPECT_EQ(points.back().status, c.end) << c.name;
    }
}

// A1 0.5, A2 9999, B1 9999, Sb 999: equilibrium 9999 x 1000 / 9999.5 = 999.95, where D - S falls by
// 9999.5 a unit: the tolerance wants the price within 1e-6, finer than a float's step of 6e-5 there.
// Halving ends where the interval stops shrinking and takes that price.
TEST(PriceSearch, HalvingEndsWhereFloatsStop) {
    const PriceMarket market = {0.5f, 9999, 9999, 999, 0};
    PriceSearch search = PriceSearchBegin(market, PriceMethod::halving);
    PricePoint point;
    int steps = 0;
    do {
        point = PriceSearchStep(search);
    } while (point.status == PriceStatus::running && ++steps < 1000);
    ASSERT_LT(steps, 1000);
    EXPECT_EQ(point.status, PriceStatus::found);
    EXPECT_FALSE(PriceWithinTolerance(market, point.price));
    EXPECT_NEAR(point.price, 999.95, 1e-3);
    // The interval has shrunk to two neighbouring floats, one of them the price taken.
    EXPECT_EQ(std::nextafter(search.lo, search.hi), search.hi);
    EXPECT_TRUE(point.price == search.lo || point.price == search.hi);
}

// A1 1000, A2 999, B1 9999, Sb 1: the cobweb's swing shrinks by only 0.999 a pass, while the
// tolerance wants the price within 0.01 / 1999 = 5e-6 of 5.50, about ten float steps. Rounding each
// pass by up to half a step keeps the swing near 2.4e-7 / 0.001 = 2.4e-4 wide: the prices settle into
// a swing between two values, and the process stops as not converging.
TEST(PriceSearch, CobwebStopsWhenThePricesRepeat) {
    const PriceMarket market = {1000, 999, 9999, 1, 0};
    const auto points = RunSearch(market, PriceMethod::cobweb, 50000);
    ASSERT_LT(points.size(), 50000u);
    EXPECT_EQ(points.back().status, PriceStatus::notConverging);
    EXPECT_FALSE(PriceWithinTolerance(market, points.back().price));
    const float pe = (9999.0f + 999.0f) / 1999.0f;
    EXPECT_NEAR(points.back().price, pe, 5e-3);
}

TEST(PriceSearch, FinishedSearchGivesItsLastPointAgain) {
    PriceSearch search = PriceSearchBegin({1, 3, 100, 10, 0}, PriceMethod::cobweb);
    PricePoint point;
    for (int i = 0; i < 5; ++i) point = PriceSearchStep(search);
    ASSERT_EQ(point.status, PriceStatus::diverged);
    const PricePoint again = PriceSearchStep(search);
    EXPECT_EQ(again.status, PriceStatus::diverged);
    EXPECT_EQ(again.price, point.price);
}

TEST(PriceSearch, ForecastMarket) {
    // p0 = B1 / A1 against Sb: 400 / 4 = 100.
    EXPECT_TRUE(ForecastMarketPossible({4, 2, 400, 100, 1}));
    EXPECT_FALSE(ForecastMarketPossible({4, 2, 400, 100.5f, 1}));
    // p0 - Sb below 0.1 gives no profit: 100 - 99.95.
    EXPECT_EQ(ForecastProfit({4, 2, 400, 99.95f, 0}, 99.97f, 3), 0);
    // 100 - 99.9 is not below 0.1 in floats (99.9f lies below 99.9): 3 x (99.97 - 99.9).
    EXPECT_NEAR(ForecastProfit({4, 2, 400, 99.8f, 0}, 99.97f, 3), 0.51, 1e-4);
}

}  // namespace
