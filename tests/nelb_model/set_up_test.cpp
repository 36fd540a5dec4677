// The block set-up: money demand, sizes, starting prices and quantities.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "fixtures.h"
#include "generator_random.h"
#include "nelb/model/market.h"
#include "nelb/model/model_state.h"
#include "scripted_random.h"

namespace {

using namespace nelb;
using nelb_test::DrawFor;
using nelb_test::ExpectAbout;

TEST(CompetitionSetUp, FromTheGeneratorSeededTwiceInOneSecond) {
    // Both seeds fall in the same second, 1000000000: the prices take the first five draws
    // again. state = state x 22695477 + 1 (mod 2^32), draw = (state >> 16) & 0x7FFF:
    //   0x8497D201 -> 1175, 0x8AC4C836 -> 2756, 0x48B9E72F -> 18617, 0x28732EBC -> 10355,
    //   0xA22DF4ED -> 8749, 0x9C75EB12 -> 7285.
    // Demand: 4000 + 1175 x 201 / 32768 (7) - 2756 x 201 / 32768 (16) = 3991.
    // Sizes of types 1..4: 100 + r(151) of 18617, 10355, 8749, 7285 = 100 + 85, 47, 40, 33.
    // Prices of types 0..4: (20 + r(41) of 1175, 2756, 18617, 10355, 8749) / 10
    //   = (20 + 1, 3, 23, 12, 10) / 10 = 2.1, 2.3, 4.3, 3.2, 3.0.
    // Quantities: type 2 147 x 4.3 x 0.7 = 442.47, type 3 140 x 3.2 x 0.7 = 313.6; types 1 and
    // 4 stay out.
    NelbModelState state;
    GameInitState(state);
    pctest::GeneratorRandom random{1000000000u};
    MarketSetUpBlock(state, random);

    EXPECT_EQ(random.SeedCount(), 2u);
    EXPECT_EQ(state.moneyDemand, 3991);
    const int scales[] = {130, 185, 147, 140, 133};
    const double prices[] = {2.1, PRICE_OUT, 4.3, 3.2, PRICE_OUT};
    const double quantities[] = {0, 0, 442.47, 313.6, 0};
    for (int16_t type = 0; type < STRATEGY_COUNT; ++type) {
        const CompetingFirm& firm = state.firms[static_cast<std::size_t>(type)];
        EXPECT_EQ(firm.strategyType, type) << "the records start in the order of the types";
        EXPECT_EQ(firm.scale, scales[type]) << "type " << type;
        ExpectAbout(firm.price, prices[type], "price");
        ExpectAbout(firm.quantity, quantities[type], "quantity");
        ExpectAbout(firm.adaptCoef, ADAPT_COEF[static_cast<std::size_t>(type)], "coefficient");
    }
}

TEST(CompetitionSetUp, TheSecondSeedTakesTheClockAtItsTime) {
    // The clock moves on to 1000000001 before the second seed: demand and sizes as above, the
    // prices from 1000000001 x 22695477 + 1 and on:
    //   0x85F22036 -> 1522, 0x09ED1F2F -> 2541, 0x731DC6BC -> 29469, 0x81CF6CED -> 463,
    //   0x4B73C312 -> 19315; r(41) = 1, 3, 36, 0, 24: prices 2.1, 2.3, 5.6, 2.0, 4.4.
    // Quantities: type 2 147 x 5.6 x 0.7 = 576.24, type 3 140 x 2.0 x 0.7 = 196.
    NelbModelState state;
    GameInitState(state);
    pctest::GeneratorRandom random{1000000000u, 1000000001u};
    MarketSetUpBlock(state, random);

    EXPECT_EQ(state.moneyDemand, 3991);
    EXPECT_EQ(FirmOfType(state.firms, 1).scale, 185);
    EXPECT_EQ(FirmOfType(state.firms, 4).scale, 133);
    ExpectAbout(FirmOfType(state.firms, 0).price, 2.1, "type 0");
    ExpectAbout(FirmOfType(state.firms, 2).price, 5.6, "type 2");
    ExpectAbout(FirmOfType(state.firms, 3).price, 2.0, "type 3");
    ExpectAbout(FirmOfType(state.firms, 2).quantity, 576.24, "type 2");
    ExpectAbout(FirmOfType(state.firms, 3).quantity, 196, "type 3");
}

TEST(CompetitionSetUp, DrawOrderAndRanges) {
    struct Case {
        const char* name;
        int more, less;  // r(201) drawn first and second
        int demand;
    };
    const Case cases[] = {
        {"both 0", 0, 0, 4000},
        {"the first is added", 200, 0, 4200},
        {"the second is taken away", 0, 200, 3800},
    };
    for (const Case& k : cases) {
        // Then the sizes r(151) = 0, 150, 0, 150 and the prices r(41) = 0, 40, 40, 0, 40.
        pctest::ScriptedRandom random{
            DrawFor(201, k.more), DrawFor(201, k.less), 0, DrawFor(151, 150), 0, DrawFor(151, 150), 0,
            DrawFor(41, 40),      DrawFor(41, 40),      0, DrawFor(41, 40)};
        NelbModelState state;
        GameInitState(state);
        MarketSetUpBlock(state, random);
        EXPECT_EQ(state.moneyDemand, k.demand) << k.name;
        EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 6}))
            << "seeded before the demand and before the prices";
        EXPECT_EQ(random.DrawCount(), 11u);
        EXPECT_EQ(FirmOfType(state.firms, 1).scale, 100);
        EXPECT_EQ(FirmOfType(state.firms, 2).scale, 250);
        ExpectAbout(FirmOfType(state.firms, 0).price, 2.0, "lowest starting price");
        ExpectAbout(FirmOfType(state.firms, 2).price, 6.0, "highest starting price");
        // 250 x 6.0 x 0.7 and 100 x 2.0 x 0.7.
        ExpectAbout(FirmOfType(state.firms, 2).quantity, 1050);
        ExpectAbout(FirmOfType(state.firms, 3).quantity, 140);
    }
}

TEST(CompetitionSetUp, BlockStartValues) {
    NelbModelState state;
    state.cash = -50;
    state.turn = 7;
    state.imitationStep = 4;
    state.runSumPrice = 12;
    state.previous.cash = 10;
    std::swap(state.firms[0], state.firms[3]);
    GameInitState(state);
    EXPECT_EQ(state.turn, 0);
    EXPECT_EQ(state.cash, 2000);
    EXPECT_EQ(state.previous.cash, 2000);
    EXPECT_EQ(state.previous.marketShare, 0);
    EXPECT_EQ(state.imitationStep, 1);
    EXPECT_EQ(state.runSumPrice, 0);
    for (int16_t type = 0; type < STRATEGY_COUNT; ++type)
        EXPECT_EQ(state.firms[static_cast<std::size_t>(type)].strategyType, type);
}

}  // namespace
