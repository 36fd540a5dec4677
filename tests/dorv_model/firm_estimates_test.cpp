// Estimates of the forecast parameters from a block's turns, worked out by hand.
#include "dorv/model/firm_estimates.h"

#include <gtest/gtest.h>

#include "dorv/model/firm_costs.h"
#include "dorv/model/firm_turn.h"
#include "dorv/model/model_state.h"

namespace {

using namespace dorv;

struct Outcome {
    float price, demand, output, stock;
};

struct Expected {
    double a1, a2, b1, sb;
    float demandSlope, supplySlope;
};

class FirmEstimates : public ::testing::Test {
protected:
    void SetUp() override { FirmModeStart(m.firm); }

    // Closes a turn whose outcome is given, without the demand model.
    void Close(const Outcome& o) {
        m.firm.price = o.price;
        m.firm.demand = o.demand;
        m.firm.output = o.output;
        m.firm.stockEnd = o.stock;
        ASSERT_TRUE(FirmCloseTurn(m.firm, m.firmHistory));
    }

    float Row(int row, int slot) const { return FirmHistoryAt(m.firmHistory, row, slot); }

    void Check(int slot, const Expected& e) {
        EXPECT_NEAR(Row(FIRM_ROW_EST_A1, slot), e.a1, 1e-3) << "A1, slot " << slot;
        EXPECT_NEAR(Row(FIRM_ROW_EST_A2, slot), e.a2, 1e-3) << "A2, slot " << slot;
        EXPECT_NEAR(Row(FIRM_ROW_EST_B1, slot), e.b1, 2e-3) << "B1, slot " << slot;
        EXPECT_NEAR(Row(FIRM_ROW_EST_SB, slot), e.sb, 1e-5) << "Sb, slot " << slot;
        EXPECT_NEAR(Row(FIRM_ROW_DEMAND_SLOPE, slot), e.demandSlope, 1e-4) << "demand slope, slot " << slot;
        EXPECT_NEAR(Row(FIRM_ROW_SUPPLY_SLOPE, slot), e.supplySlope, 1e-4) << "supply slope, slot " << slot;
    }

    DorvModelState m;
};

// Unit costs C(Q) / Q: c(100) 16.360330, c(400) 7.121247, c(500) 6.228881, c(600) 5.583433,
// c(700) 5.090181; 1.7 more with stock.
//
// 1 (10, D 1000): first turn, nothing but Sb.
// 2 (10, D 1100): the price did not move and there is no slope yet: nothing but Sb.
// 3 (12, D 900, Q 700): fresh |900 - 1100| / 2 = 100; supply |700 - 600| / 2 = 50;
//   A1 100, A2 50, B1 900 + 12 * 100 = 2100.
// 4 (12, D 950, Q 400): carried slope 100; supply skips turn 3 (same price): |400 - 600| / 2 = 100;
//   A1 100 (only turn 3 fresh), A2 (50 + 100) / 2 = 75, B1 950 + 1200 = 2150.
// 5 (8, D 1550, Q 0, stock 30): fresh 600 / 4 = 150, turn 4 becomes fresh; supply 400 / 4 = 100;
//   A1 (100 + 100 + 150) / 3, A2 (50 + 100 + 100) / 3, B1 1550 + 8 * 116.6667 = 2483.3333; Sb 1.7.
// 6 (8, D 100, Q 0): carried 150; supply against turn 4: 400 / 4 = 100; A1 as before;
//   A2 (250 + 100) / 4 = 87.5; B1 100 + 933.33 would fall: 2483.3333 stays; Sb 0.
// 7 (10, D 900, Q 100): fresh 800 / 2 = 400, turn 6 becomes fresh: A1 (100 + 100 + 150 + 150 + 400) / 5
//   = 180; supply 100 / 2 = 50, A2 (350 + 50) / 5 = 80; B1 900 + 1800 = 2700.
// 8 (12, D 700, Q 100): fresh 100: A1 1000 / 6 = 166.6667; supply 0, A2 400 / 6; B1 700 + 2000 = 2700.
// 9 (14, D 0, Q 100): fresh 350, but only the first eight turns count: A1 stays 166.6667
//   (192.857 with turn 9); supply 0, A2 400 / 7 = 57.1429; B1 14 * 166.6667 = 2333.33 falls: 2700.
TEST_F(FirmEstimates, EachRuleOverNineTurns) {
    const Outcome turns[] = {
        {10, 1000, 500, 0}, {10, 1100, 600, 0}, {12, 900, 700, 100}, {12, 950, 400, 0}, {8, 1550, 0, 30},
        {8, 100, 0, 0},     {10, 900, 100, 0},  {12, 700, 100, 0},   {14, 0, 100, 0},
    };
    const Expected expected[] = {
        {-1, -1, -1, 6.228881, -1, -1},
        {-1, -1, -1, 5.583433, -1, -1},
        {100, 50, 2100, 5.090181 + 1.7, 100, 50},
        {100, 75, 2150, 7.121247, 100, 100},
        {116.6667, 83.3333, 2483.3333, 1.7, 150, 100},
        {116.6667, 87.5, 2483.3333, 0, 150, 100},
        {180, 80, 2700, 16.360330, 400, 50},
        {166.6667, 66.6667, 2700, 16.360330, 100, 0},
        {166.6667, 57.1429, 2700, 16.360330, 350, 0},
    };
    for (int t = 0; t < 9; ++t) {
        Close(turns[t]);
        Check(t + 1, expected[t]);
    }
    // Freshness: none, none, fresh, carried then marked fresh by turn 5, fresh, carried then
    // marked by turn 7, fresh, fresh, fresh.
    const float fresh[] = {-1, -1, 1, 1, 1, 1, 1, 1, 1};
    for (int slot = 1; slot <= 9; ++slot)
        EXPECT_EQ(Row(FIRM_ROW_SLOPE_FRESH, slot), fresh[slot - 1]) << "slot " << slot;
}

// A carried slope reads as 0 in the history until a fresh one follows it.
TEST_F(FirmEstimates, CarriedSlopeIsMarkedZero) {
    Close({10, 1000, 500, 0});
    Close({12, 900, 500, 0});
    Close({12, 950, 500, 0});
    EXPECT_EQ(Row(FIRM_ROW_SLOPE_FRESH, 3), 0.0f);
    EXPECT_EQ(Row(FIRM_ROW_DEMAND_SLOPE, 3), 50.0f);
    // Supply: equal outputs give a slope of 0, against turn 1 at another price.
    EXPECT_EQ(Row(FIRM_ROW_SUPPLY_SLOPE, 3), 0.0f);
}

// A later block estimates from its own turns only.
TEST_F(FirmEstimates, LaterBlockStartsAfresh) {
    Close({10, 1000, 500, 0});
    Close({12, 900, 700, 0});
    Close({14, 500, 900, 0});
    ASSERT_TRUE(FirmBlockSave(m.firm));
    FirmModeStart(m.firm);

    Close({14, 600, 100, 0});  // slot 5: the first turn of block 2
    Check(5, {-1, -1, -1, 16.360330, -1, -1});
    Close({14, 300, 200, 0});  // same price as block 2's first turn: no slope, whatever block 1 had
    Check(6, {-1, -1, -1, FirmUnitCost(m.firm, 200, 0), -1, -1});
    // Fresh |200 - 300| / 2 = 50, supply |300 - 200| / 2 = 50, B1 200 + 16 * 50 = 1000, below block
    // 1's last capacity estimate.
    Close({16, 200, 300, 0});
    Check(7, {50, 50, 1000, FirmUnitCost(m.firm, 300, 0), 50, 50});
}

TEST(FirmCosts, UnitCost) {
    const FirmState f;
    const struct {
        double output, stock, unit;
    } cases[] = {
        {0, 0, 0},              // nothing made, nothing kept
        {1000, 0, 4.109529},    // C(1000) / 1000
        {0, 50, 1.7},           // stock alone: storage
        {1000, 50, 5.809529},   // both
        {100, 0.5, 18.060330},  // any stock adds the storage cost
    };
    for (const auto& c : cases)
        EXPECT_NEAR(FirmUnitCost(f, c.output, c.stock), c.unit, 1e-6) << c.output << " " << c.stock;
    EXPECT_EQ(FirmProductionCost(f, 0), 0);
}

}  // namespace
