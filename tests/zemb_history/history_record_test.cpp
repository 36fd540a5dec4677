// Turn recording: the indicators of the turn into one slot of every row, the market results into
// the block market table's slot of the turn.
#include <gtest/gtest.h>

#include "history_fixture.h"
#include "zemb/game.h"
#include "zemb/model/turn_calc.h"
#include "zemb/screens.h"

namespace zhtest {
namespace {

class RecordTest : public HistoryTest {
protected:
    // The opening state of the base variant (one enterprise, five markets), computed as turn 1.
    void ComputeOpening() {
        session.turnsPlayed = 1;
        ASSERT_EQ(zemb::GameComputeOpening(session.config, session.state, session.Random()).code,
                  zemb::TurnCode::ok);
    }
};

// Base variant, t = 1: production 20, 30, 50 at unit costs 71.3, 64.1, 83.7 = 7534; transport
// 1.07 x 20 x (2.7 x 1 + 2.7 x 0.5 + 2.7 x 2 + 3.3 x 4 + 3.7 x 3) = 722.25; fixed costs
// 150 + 30 + 50 + 156 + 850 = 1236; costs 9492.25. Every offer (4, 6, 10 a market) sells:
// revenue 20 x 90 + 30 x 120 + 50 x 80 = 9400; profit -92.25; new working capital 49907.75.
// Fixed capital 5200 x 0.98 + 120 = 5216, 7410 x 0.97 + 190 = 7377.7, 15240 x 0.985 + 540 = 15551.4.
TEST_F(RecordTest, IndicatorsLandInSlotLastSlotOfTheirRows) {
    ComputeOpening();
    session.lastSlot = 3;
    zemb::HistoryRecordTurn(session);
    const struct {
        int row;
        float value;
    } cases[] = {
        {0, 20},       {1, 30},       {2, 50},        {3, 120},      {5, 540},          {9, 100},
        {10, 0},       {11, 50},      {14, 50},       {15, 30},      {16, 156},         {17, 90},
        {18, 120},     {19, 80},      {23, 20},       {25, 50},      {26, 20},          {28, 50},
        {29, 90},      {31, 80},      {32, 50000},    {33, 9492.25}, {35, 9400},        {36, -92.25},
        {37, 0},       {38, -92.25},  {39, 49907.75}, {40, 28145.1}, {43, 20},          {44, 31},
        {45, 50},      {46, 5216},    {47, 7377.7},   {48, 15551.4}, {49, 5216.f / 31}, {52, 76.291f},
        {53, 68.587f}, {54, 89.559f}, {55, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(session.HistoryTable[c.row][3], c.value, 0.01) << "row " << c.row;
        EXPECT_EQ(session.HistoryTable[c.row][2], 0.0f) << "row " << c.row;
        EXPECT_EQ(session.HistoryTable[c.row][4], 0.0f) << "row " << c.row;
    }
    EXPECT_NEAR(session.HistoryTable[34][3], -92.25 / 9492.25 * 100, 0.001);
    // Without competitors the demand of a good is its share of the level: at least the level's
    // share without the random addition (0.1 x (140 + 115 + 366.67 + 210) + 0.5 x 440 for good 1).
    EXPECT_GE(session.HistoryTable[20][3], 303.16f);
    EXPECT_LE(session.HistoryTable[20][3], 303.17f + 0.1f * 20 + 0.5f * 5);
}

TEST_F(RecordTest, MarketResultsLandInSlotTurnsPlayed) {
    ComputeOpening();
    session.lastSlot = 0;
    zemb::HistoryRecordTurn(session);
    const int offer[3] = {4, 6, 10};
    const float price[3] = {90, 120, 80};
    for (int g = 0; g < 3; ++g) {
        for (int m = 0; m < 5; ++m) {
            const int at = g * 5 + m;
            EXPECT_EQ(session.BlockMarketTable[15 + at][1], offer[g]) << "supply " << g << m;
            EXPECT_EQ(session.BlockMarketTable[30 + at][1], offer[g]) << "sales " << g << m;
            EXPECT_EQ(session.BlockMarketTable[45 + at][1], price[g]) << "price " << g << m;
            EXPECT_GT(session.BlockMarketTable[at][1], offer[g]) << "demand " << g << m;
            EXPECT_EQ(session.BlockMarketTable[30 + at][0], 0.0f);
            EXPECT_EQ(session.BlockMarketTable[30 + at][2], 0.0f);
        }
    }
    // Market 0, good 1: 10 % of the level 140 plus 0 to 5.
    EXPECT_GE(session.BlockMarketTable[0][1], 14.0f);
    EXPECT_LE(session.BlockMarketTable[0][1], 14.5f + 0.01f);
}

TEST_F(RecordTest, NothingIsWrittenOutsideTheTables) {
    ComputeOpening();
    session.lastSlot = zemb::HISTORY_SLOTS;
    session.turnsPlayed = zemb::TURN_SLOTS;
    zemb::HistoryRecordTurn(session);
    for (int row = 0; row < zemb::HISTORY_ROWS; ++row) {
        for (float v : session.HistoryTable[row]) ASSERT_EQ(v, 0.0f);
    }
    for (const auto& row : session.BlockMarketTable) {
        for (float v : row) ASSERT_EQ(v, 0.0f);
    }
}

}  // namespace
}  // namespace zhtest
