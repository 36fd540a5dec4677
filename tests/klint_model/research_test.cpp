// Research runs: turns worked out by hand, their history, the block bookkeeping and the capacities.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "klint/model/model_state.h"
#include "klint/model/research_run.h"
#include "scripted_random.h"

namespace {

using namespace klint;

constexpr int BASE_50 = 0;      // 50 + 0 * 6 / 32768
constexpr int BASE_52 = 16383;  // 50 + 16383 * 6 / 32768 = 50 + 2.9998

class Research : public ::testing::Test {
protected:
    void Start(int draw, int market, int parameter) {
        pctest::ScriptedRandom random{draw};
        ResearchModeStart(s.research, random);
        EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "each entry seeds before B";
        ResearchChooseMarket(s.research, market);
        ResearchChooseParameter(s.research, parameter);
    }
    void First(float price, float marketing, float technology) {
        ASSERT_EQ(ResearchFirstTurn(s.research, s.researchHistory, s.costValue, price, marketing, technology),
                  ResearchTurnOutcome::computed);
    }
    void Next(float value) {
        ASSERT_EQ(ResearchNextTurn(s.research, s.researchHistory, s.costValue, value),
                  ResearchTurnOutcome::computed);
    }
    // A run of n price turns on market А, from price 1 up.
    void PlayRun(int n) {
        Start(BASE_52, MARKET_A, RESEARCH_PRICE);
        First(1, 0, 0);
        for (int i = 1; i < n; ++i) Next(1.0f + i);
    }
    float Row(int row, int slot) const { return ResearchHistoryAt(s.researchHistory, row, slot); }

    KlintModelState s;
};

// Market А, B = 52, cost value 4, price research with marketing 50 and technology 20 as entered:
// orders = trunc(0.2 sqrt(50) - 2p + 72 + 0.05 * 20) = trunc(74.4142 - 2p); profit = n p -
// 4 / 1.87 * n * (1 + (20 / 70)^0.2) - 20 - 50 = n p - 3.804056 n - 70.
//   price 10: 54.41 -> 54 orders, sales 540, profit 540 - 205.419 - 70 = 264.584
//   price 20: 34.41 -> 34, sales 680, profit 680 - 129.338 - 70 = 480.664
//   price 30: 14.41 -> 14, sales 420, profit 420 - 53.257 - 70 = 296.744
//   price 40: -5.59 -> 0, sales 0, profit -70
TEST_F(Research, PriceRunOfFourTurns) {
    Start(BASE_52, MARKET_A, RESEARCH_PRICE);
    EXPECT_EQ(s.research.researchBase, 52);
    EXPECT_EQ(s.research.k, 0);
    First(10, 50, 20);
    EXPECT_EQ(s.research.orders, 54);
    EXPECT_NEAR(s.research.sales, 540, 1e-4);
    EXPECT_NEAR(s.research.profit, 264.584, 1e-3);
    const float prices[] = {20, 30, 40};
    for (float p : prices) Next(p);
    EXPECT_EQ(s.research.k, 4);

    const float expected[4][6] = {
        {10, 50, 20, 54, 540, 264.584f},
        {20, 50, 20, 34, 680, 480.664f},
        {30, 50, 20, 14, 420, 296.744f},
        {40, 50, 20, 0, 0, -70},
    };
    for (int t = 0; t < 4; ++t)
        for (int row = 0; row < RESEARCH_HISTORY_ROWS; ++row)
            EXPECT_NEAR(Row(row, t + 1), expected[t][row], 1e-3) << "turn " << t + 1 << " row " << row;
    EXPECT_EQ(s.researchHistory.slotCounter, 4);
    EXPECT_EQ(s.researchHistory.blockStartTable[2], 4);
    for (int row = 0; row < RESEARCH_HISTORY_ROWS; ++row)
        EXPECT_EQ(Row(row, 0), 0.0f) << "slot 0, row " << row;
}

// Market B, B = 50, marketing research, price 10 and technology 0 as entered:
// orders = trunc(4.5 sqrt(int E(M)) - 5 + 50); profit n * 10 - 2.139037 n (1 + (20 / (M + 20))^0.2) - M.
//   M 16: sqrt(16) = 4: 63 orders; profit 630 - 2.139037 * 63 * (1 + 0.945742) - 16 = 359.428
//   M 150: E = 101.536, whole 101: 45.224 + 45 = 90.22 -> 90; the factor takes 150 as entered:
//          900 - 2.139037 * 90 * (1 + (20 / 170)^0.2) - 150 = 432.006
//   M 0 (the single digit 0): 45 orders, profit 450 - 2.139037 * 45 * 2 = 257.487
TEST_F(Research, MarketingRunUsesTheEffectiveSpending) {
    Start(BASE_50, MARKET_B, RESEARCH_MARKETING);
    First(10, 16, 0);
    EXPECT_EQ(s.research.orders, 63);
    EXPECT_NEAR(s.research.profit, 359.428, 1e-3);
    Next(150);
    EXPECT_EQ(s.research.orders, 90);
    EXPECT_NEAR(s.research.sales, 900, 1e-4);
    EXPECT_NEAR(s.research.profit, 432.006, 1e-3);
    EXPECT_NEAR(s.research.effMarketing[1], 101.536347, 1e-4);
    Next(0);
    EXPECT_EQ(s.research.orders, 45);
    EXPECT_NEAR(s.research.profit, 257.487, 1e-3);

    // The history keeps the spending as entered, the price and technology of turn 0.
    const float marketing[] = {16, 150, 0};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(Row(RESEARCH_ROW_PRICE, t + 1), 10) << t;
        EXPECT_EQ(Row(RESEARCH_ROW_MARKETING, t + 1), marketing[t]) << t;
        EXPECT_EQ(Row(RESEARCH_ROW_TECHNOLOGY, t + 1), 0) << t;
    }
    const ResearchInputs turn1 = ResearchTurnInputs(s.research, 1);
    EXPECT_EQ(turn1.price, 10);
    EXPECT_EQ(turn1.marketing, 150);
    EXPECT_EQ(turn1.technology, 0);
}

// Price 0 (the single digit 0) sells nothing, whatever the orders.
TEST_F(Research, PriceZero) {
    Start(BASE_52, MARKET_A, RESEARCH_PRICE);
    First(0, 0, 0);
    EXPECT_EQ(s.research.orders, 72);  // 0 + 72
    EXPECT_EQ(s.research.sales, 0);
    // 0 - 2.139037 * 72 * 2 = -308.021
    EXPECT_NEAR(s.research.profit, -308.021, 1e-3);
}

// Saving and discarding blocks 1 and 2: slots, table entries and segmentations.
TEST_F(Research, BlocksSavedAndDiscarded) {
    struct Step {
        const char* name;
        int turns;
        bool save;
        int slotCounter, currentBlock;
        int t2, t3;
    };
    const Step steps[] = {
        {"block 1 discarded", 2, false, 0, 1, 0, 0},  // slots given back
        {"block 1 saved", 3, true, 4, 2, 3, 0},       // slot 4 stays empty
        {"block 2 discarded", 2, false, 4, 2, 3, 4},  // back to T[2] + 1
        {"block 2 saved", 1, true, 6, 3, 3, 5},
    };
    ResearchHistory& h = s.researchHistory;
    for (const Step& step : steps) {
        PlayRun(step.turns);
        h.segmentation[h.currentBlock] = {1, 2, 3};
        const ResearchBlockOutcome outcome =
            step.save ? ResearchBlockSave(s.research, h) : ResearchBlockDiscard(s.research, h);
        EXPECT_EQ(outcome, step.save ? ResearchBlockOutcome::saved : ResearchBlockOutcome::discarded)
            << step.name;
        EXPECT_TRUE(s.research.blockEndAsked) << step.name;
        EXPECT_EQ(h.slotCounter, step.slotCounter) << step.name;
        EXPECT_EQ(h.currentBlock, step.currentBlock) << step.name;
        EXPECT_EQ(h.blockStartTable[1], 0) << step.name;
        EXPECT_EQ(h.blockStartTable[2], step.t2) << step.name;
        EXPECT_EQ(h.blockStartTable[3], step.t3) << step.name;
        const int block = step.save ? step.currentBlock - 1 : step.currentBlock;
        EXPECT_EQ(ResearchHasSegmentation(h, block), step.save) << step.name;
    }
    EXPECT_EQ(h.blockMarket[1], MARKET_A);
    EXPECT_EQ(h.blockParameter[2], RESEARCH_PRICE);
    // Block 2's turn is in slot T[2] + 2 = 5, after the empty slot 4.
    EXPECT_EQ(Row(RESEARCH_ROW_PRICE, 5), 1);

    // A run without turns ends without a question.
    Start(BASE_52, MARKET_A, RESEARCH_PRICE);
    EXPECT_EQ(ResearchBlockSave(s.research, h), ResearchBlockOutcome::nothing);
    EXPECT_EQ(ResearchBlockDiscard(s.research, h), ResearchBlockOutcome::nothing);
    EXPECT_EQ(h.slotCounter, 6);
    EXPECT_FALSE(s.research.blockEndAsked);
    // Choosing the parameter clears the flag for the next run.
    s.research.blockEndAsked = true;
    ResearchChooseParameter(s.research, RESEARCH_PRICE);
    EXPECT_FALSE(s.research.blockEndAsked);
}

// A run holds 300 turns: the next is refused and nothing is written.
TEST_F(Research, RunOfThreeHundredTurns) {
    PlayRun(RESEARCH_MAX_TURNS - 1);
    EXPECT_TRUE(ResearchCanContinue(s.research));
    Next(5000);
    EXPECT_EQ(s.research.k, RESEARCH_MAX_TURNS);
    EXPECT_FALSE(ResearchCanContinue(s.research));
    const int slot = s.researchHistory.slotCounter;
    EXPECT_EQ(ResearchNextTurn(s.research, s.researchHistory, s.costValue, 7), ResearchTurnOutcome::runFull);
    EXPECT_EQ(s.research.k, RESEARCH_MAX_TURNS);
    EXPECT_EQ(s.researchHistory.slotCounter, slot);
    EXPECT_EQ(Row(RESEARCH_ROW_PRICE, slot + 1), 0);
    EXPECT_EQ(Row(RESEARCH_ROW_PRICE, slot), 5000);
}

// Twenty full blocks fill the history; the 21st is played and reported but never kept.
TEST_F(Research, BlockBeyondTheHistory) {
    ResearchHistory& h = s.researchHistory;
    for (int b = 1; b <= RESEARCH_MAX_BLOCKS; ++b) {
        PlayRun(RESEARCH_MAX_TURNS);
        ASSERT_EQ(ResearchBlockSave(s.research, h), ResearchBlockOutcome::saved) << b;
    }
    // Block 20's last turn: 300 + 19 * 301 = 6019; its empty slot 6020.
    EXPECT_EQ(h.slotCounter, 6020);
    EXPECT_EQ(h.currentBlock, RESEARCH_LAST_BLOCK);

    PlayRun(RESEARCH_MAX_TURNS);
    EXPECT_EQ(h.slotCounter, RESEARCH_HISTORY_SLOTS - 1);  // 6021 .. 6320, the table's last slot
    EXPECT_EQ(Row(RESEARCH_ROW_PRICE, RESEARCH_HISTORY_SLOTS - 1), 300);
    h.segmentation[RESEARCH_LAST_BLOCK] = {1, 2, 3};
    EXPECT_EQ(ResearchBlockSave(s.research, h), ResearchBlockOutcome::notKept);
    EXPECT_EQ(h.currentBlock, RESEARCH_LAST_BLOCK);
    EXPECT_EQ(h.slotCounter, 6020);
    EXPECT_EQ(h.blockStartTable[RESEARCH_LAST_BLOCK + 1], 6020);
    EXPECT_FALSE(ResearchHasSegmentation(h, RESEARCH_LAST_BLOCK));
    // The kept blocks are untouched; the next run plays block 21 again.
    EXPECT_EQ(h.blockStartTable[RESEARCH_LAST_BLOCK], 6019);
    PlayRun(2);
    EXPECT_EQ(h.slotCounter, 6022);
    EXPECT_EQ(ResearchBlockDiscard(s.research, h), ResearchBlockOutcome::discarded);
    EXPECT_EQ(h.slotCounter, 6020);
}

}  // namespace
