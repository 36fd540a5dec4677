// Segmentation of demand over the researched values, worked out by hand.
#include "klint/model/segmentation.h"

#include <gtest/gtest.h>

#include <vector>

#include "klint/model/model_state.h"
#include "scripted_random.h"

namespace {

using namespace klint;

struct Case {
    const char* name;
    int market, parameter, draw;
    float price, marketing, technology;  // turn 0
    std::vector<float> later;            // the researched value of turns 1, 2, ...
    SegmentationOutcome outcome;
    SegmentValues values;
};

TEST(Segmentation, Cases) {
    const SegmentValues none = {SEGMENT_NONE, SEGMENT_NONE, SEGMENT_NONE};
    const Case cases[] = {
        // Market А, B 52: orders trunc(74.4142 - 2p). Prices 10 20 30 40: w 10; low [10, 20) {10}: 54;
        // middle [20, 30] {20, 30} (both edges): (34 + 14) / 2 = 24; high (30, 40] {40}: 0.
        // Price segments: low 54 - 24, middle 24 - 0, high 0.
        {"price, edges in the middle",
         MARKET_A,
         RESEARCH_PRICE,
         16383,
         10,
         50,
         20,
         {20, 30, 40},
         SegmentationOutcome::computed,
         {30, 24, 0}},
        // Prices 10 10 40: w 10, nothing in [20, 30].
        {"price, empty middle",
         MARKET_A,
         RESEARCH_PRICE,
         16383,
         10,
         50,
         20,
         {10, 40},
         SegmentationOutcome::refused,
         none},
        // All equal: w 0, everything in the middle.
        {"price, all equal",
         MARKET_A,
         RESEARCH_PRICE,
         16383,
         10,
         50,
         20,
         {10, 10},
         SegmentationOutcome::refused,
         none},
        {"two turns", MARKET_A, RESEARCH_PRICE, 16383, 10, 50, 20, {20}, SegmentationOutcome::refused, none},
        // Market B, B 50, price 10, technology 0: orders trunc(45 + 4.5 sqrt(m)) from m itself, not
        // E(m). 100 144 256 400: w 100; low {100, 144}: (90 + 99) / 2 = 94.5; middle {256}: 117;
        // high {400}: 135 (E(400) = 153.46 would give 100). Spending segments: low 94.5, middle
        // 117 - 94.5, high 135 - 117.
        {"marketing",
         MARKET_B,
         RESEARCH_MARKETING,
         0,
         10,
         100,
         0,
         {144, 256, 400},
         SegmentationOutcome::computed,
         {94.5f, 22.5f, 18}},
        // Market C, B 50, price 95, marketing 0: orders trunc(30.5 + 0.1 t) from t itself.
        // 50 150 250 350: w 100; low {50}: 35; middle {150, 250}: (45 + 55) / 2 = 50; high {350}: 65.
        {"technology",
         MARKET_C,
         RESEARCH_TECHNOLOGY,
         0,
         95,
         0,
         50,
         {150, 250, 350},
         SegmentationOutcome::computed,
         {35, 15, 15}},
        // The same values in another order fall into the same bins.
        {"technology, any order",
         MARKET_C,
         RESEARCH_TECHNOLOGY,
         0,
         95,
         0,
         350,
         {250, 50, 150},
         SegmentationOutcome::computed,
         {35, 15, 15}},
    };
    for (const Case& c : cases) {
        KlintModelState s;
        pctest::ScriptedRandom random{c.draw};
        ResearchModeStart(s.research, random);
        ResearchChooseMarket(s.research, c.market);
        ResearchChooseParameter(s.research, c.parameter);
        ASSERT_EQ(
            ResearchFirstTurn(s.research, s.researchHistory, s.costValue, c.price, c.marketing, c.technology),
            ResearchTurnOutcome::computed);
        for (float v : c.later)
            ASSERT_EQ(ResearchNextTurn(s.research, s.researchHistory, s.costValue, v),
                      ResearchTurnOutcome::computed);

        const Segmentation result = ResearchSegment(s.research, s.researchHistory);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(result.values[i], c.values[i], 1e-4) << c.name << " segment " << i;
            EXPECT_NEAR(s.researchHistory.segmentation[1][i], c.values[i], 1e-4) << c.name << " stored " << i;
        }
    }
}

// A refusal leaves what the block's table entry holds.
TEST(Segmentation, RefusalKeepsTheTable) {
    KlintModelState s;
    pctest::ScriptedRandom random{0};
    ResearchModeStart(s.research, random);
    ResearchChooseMarket(s.research, MARKET_A);
    ResearchChooseParameter(s.research, RESEARCH_PRICE);
    ASSERT_EQ(ResearchFirstTurn(s.research, s.researchHistory, s.costValue, 10, 0, 0),
              ResearchTurnOutcome::computed);
    s.researchHistory.segmentation[1] = {7, 8, 9};
    EXPECT_EQ(ResearchSegment(s.research, s.researchHistory).outcome, SegmentationOutcome::refused);
    EXPECT_EQ(s.researchHistory.segmentation[1][0], 7);
}

}  // namespace
