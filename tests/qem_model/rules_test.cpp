// The accounting game's single rules: plan choices, demand, demand shifts, operation texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "generator_random.h"
#include "qem/model/business_operations.h"
#include "qem/model/month_model.h"
#include "qem/model/plan_choice.h"
#include "scripted_random.h"

namespace {

using namespace qem;

// Every choice is taken from the kept value: a second increase of the same line gives the same
// value again. Start state: volume 60, investment 0, price 40, capacity 64, K 1000.
TEST(PlanChoices, TakenFromTheKeptValues) {
    struct Case {
        PlanLine line;
        PlanChoice choice;
        float keptValue;
        float expected;
        const char* text;
    };
    const Case cases[] = {
        {PlanLine::volume, PlanChoice::keep, 60, 60, "( сохранить )"},
        {PlanLine::volume, PlanChoice::increase, 60, 69, "( увеличить )"},
        {PlanLine::volume, PlanChoice::decrease, 60, 51, "( уменьшить )"},
        {PlanLine::volume, PlanChoice::none, 60, 0, "(    нет    )"},
        {PlanLine::volume, PlanChoice::increase, 0, 64, "( увеличить )"},  // from 0: the capacity
        {PlanLine::investment, PlanChoice::increase, 100, 125, "( увеличить )"},
        {PlanLine::investment, PlanChoice::decrease, 100, 75, "( уменьшить )"},
        {PlanLine::investment, PlanChoice::none, 100, 0, "(    нет    )"},
        {PlanLine::investment, PlanChoice::increase, 0, 120, "( увеличить )"},  // from 0: 0.12 K
        {PlanLine::investment, PlanChoice::decrease, 0, 0, "( уменьшить )"},
        {PlanLine::price, PlanChoice::increase, 40, 48, "( увеличить )"},
        {PlanLine::price, PlanChoice::decrease, 40, 32, "( уменьшить )"},
        {PlanLine::price, PlanChoice::keep, 40, 40, "( сохранить )"},
    };
    for (const Case& c : cases) {
        AccountingMonthState month;
        PlanKept kept = PlanKeep(month);
        float* value = c.line == PlanLine::volume       ? &month.planVolume
                       : c.line == PlanLine::investment ? &month.investment
                                                        : &month.price;
        float* keptValue = c.line == PlanLine::volume       ? &kept.planVolume
                           : c.line == PlanLine::investment ? &kept.investment
                                                            : &kept.price;
        *keptValue = c.keptValue;
        PlanApplyChoice(month, kept, c.line, c.choice);
        PlanApplyChoice(month, kept, c.line, c.choice);
        EXPECT_NEAR(*value, c.expected, 1e-4)
            << static_cast<int>(c.line) << " " << static_cast<int>(c.choice);
        EXPECT_STREQ(PlanChoiceText(c.choice), c.text);
    }
}

TEST(PlanChoices, RestoreBringsBackTheKeptPlan) {
    AccountingMonthState month;
    const PlanKept kept = PlanKeep(month);
    PlanApplyChoice(month, kept, PlanLine::volume, PlanChoice::none);
    PlanApplyChoice(month, kept, PlanLine::investment, PlanChoice::increase);
    PlanApplyChoice(month, kept, PlanLine::price, PlanChoice::decrease);
    PlanRestore(month, kept);
    EXPECT_FLOAT_EQ(month.planVolume, 60);
    EXPECT_FLOAT_EQ(month.investment, 0);
    EXPECT_FLOAT_EQ(month.price, 40);
}

// (a - b price) e^(n g) + shift, never below 0; the shift is added after the trend.
TEST(MonthDemand, ByMarketPriceMonthAndShift) {
    struct Case {
        int market;
        double price;
        int n;
        double shift;
        double expected;
    };
    const Case cases[] = {
        {0, 40, 0, 0, 42},
        {0, 40, 0, -10, 32},
        {0, 40, 10, 0, 42 * 1.0832871},   // e^0.08
        {1, 40, 10, 0, 14 * 0.9512294},   // e^-0.05
        {2, 40, 100, 0, 21 * 0.3678794},  // e^-1
        {0, 90, 0, 10, 4.5},              // a negative base lifted by the shift: 80 - 85.5 + 10
        {0, 90, 0, 0, 0},                 // 80 - 85.5 < 0
        {2, 40, 0, -30, 0},               // the shift makes it negative
        {2, 250, 0, 0.01, 0.01},          // 25 - 25 + 0.01
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MarketDemand(c.market, c.price, c.n, c.shift), c.expected, 1e-4)
            << c.market << " " << c.price << " " << c.n << " " << c.shift;
}

// A = 10 - [21 r / 32768], B = (100 - [201 r / 32768]) / 10, C = (1000 - [2001 r / 32768]) / 100.
TEST(DemandShifts, OneDrawEach) {
    struct Case {
        int r;
        float a, b, c;
    };
    const Case cases[] = {
        {0, 10, 10, 10},
        {32767, -10, -10, -10},  // 20.9994, 200.99, 2000.94
        {16384, 0, 0, 0},        // 10.5, 100.5, 1000.5
        {1561, 9, 9.1f, 9.05f},  // 1.0004, 9.575, 95.32
    };
    for (const Case& c : cases) {
        pctest::ScriptedRandom random{c.r, c.r, c.r};
        EXPECT_FLOAT_EQ(DemandShiftDraw(0, random), c.a) << c.r;
        EXPECT_FLOAT_EQ(DemandShiftDraw(1, random), c.b) << c.r;
        EXPECT_FLOAT_EQ(DemandShiftDraw(2, random), c.c) << c.r;
        EXPECT_EQ(random.DrawCount(), 3u);
        EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 1, 2})) << "seeded before each draw";
    }
}

// Each shift seeds anew: within one second the three take the same draw. From 1000000000:
// 1000000000 x 22695477 + 1 = 0x8497D201 (mod 2^32), r = 1175; from 1000000001: 0x85F22036, r = 1522.
//   A = 10 - [21 x 1175 / 32768] = 10, B = (100 - [201 x 1175 / 32768]) / 10 = (100 - 7) / 10 = 9.3;
//   the clock moves on before C: (1000 - [2001 x 1522 / 32768]) / 100 = (1000 - 92) / 100 = 9.08.
TEST(DemandShifts, EachSeededFromTheClock) {
    pctest::GeneratorRandom random{1000000000u, 1000000000u, 1000000001u};
    EXPECT_FLOAT_EQ(DemandShiftDraw(0, random), 10);
    EXPECT_FLOAT_EQ(DemandShiftDraw(1, random), 9.3f);
    EXPECT_FLOAT_EQ(DemandShiftDraw(2, random), 9.08f);
    EXPECT_EQ(random.SeedCount(), 3u);
}

// The income tax is withheld only from wages above the minimum wage of the workforce. Start month:
// W = 0.6 * 900 / 1.42 = 380.2817, pension 3.8028, so 376.4789 is taxable above minimumWage * 88.
TEST(OperationAmounts, IncomeTaxOnlyAboveTheMinimumWage) {
    struct Case {
        float minimumWage;
        double expected;
    };
    const Case cases[] = {
        {0.01462f, (376.4789 - 1.28656) * 0.12},
        {0, 376.4789 * 0.12},
        {376.4789f / 88, 0},  // exactly the wages: not above
        {5, 0},
    };
    for (const Case& c : cases) {
        AccountingMonthState month;
        month.labour = 88;
        TaxRates taxes;
        taxes.minimumWage = c.minimumWage;
        BusinessOperations operations{};
        OperationsCompute(month, taxes, operations);
        EXPECT_NEAR(operations[13].amount, c.expected, 1e-3) << c.minimumWage;
        EXPECT_NEAR(operations[17].amount, 380.2817 - c.expected - 3.8028, 1e-3) << c.minimumWage;
    }
}

TEST(OperationTexts, TwoLinesOf28Characters) {
    for (const auto& text : OPERATION_TEXT) {
        EXPECT_EQ(std::strlen(text[0]), static_cast<std::size_t>(OPERATION_TEXT_LENGTH)) << text[0];
        EXPECT_EQ(std::strlen(text[1]), static_cast<std::size_t>(OPERATION_TEXT_LENGTH)) << text[0];
    }
}

}  // namespace
