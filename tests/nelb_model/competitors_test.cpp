// The computer firms' decisions by type: losses, sold out or not, caps, leaving and coming back.
#include "nelb/model/competitors.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "fixtures.h"
#include "scripted_random.h"

namespace {

using namespace nelb;
using nelb_test::DrawFor;
using nelb_test::ExpectAbout;

// Stands on both sides of the cases: as a firm's last price it means the firm was out, as a
// decided price it comes with quantity 0. The decisions also calculate with it: type 2's return
// starts from -1 + 4 / 4 = 0.
constexpr double OUT = PRICE_OUT;

// The market after a turn, as far as the decisions read it.
struct Market {
    // A case names just the figures its branch needs; the others stay 0, so a branch that wrongly
    // read one of them would miss the expected price or quantity.
    double meanPrice = 0, meanQuantity = 0, runMeanPrice = 0, runMeanQuantity = 0;
    double leaderPrice = 0, leaderQuantity = 0;
    // Multiplies type 3's distance below the leader after a loss: step 3 gives 3 x 0.3 = 0.9 and 3
    // x 21 = 63.
    int16_t imitationStep = 1;
    int16_t turn = 1;  // t
};

// The firm's turn.
struct Turn {
    // A fraction of 1 is sold out, 0.5 is not. A profit of 0 counts as no loss, as type 1's cap
    // case shows: 1.17 x Q is taken there, not 0.7 x Q.
    double price, quantity, fraction, profit;
};

// What else the decision does.
struct Also {
    // Counts expected from one decision. Seeding and drawing are counted apart because a firm may
    // seed and then draw nothing.
    int seeds = 0;
    int draws = 0;
    int r100 = 0;           // type 2's r(100)
    int16_t stepAfter = 1;  // type 3's imitation step after the decision
};

struct Case {
    const char* name;
    Market market;
    Turn firm;
    double price, quantity;  // decided
    Also also = {};
};

// Each case starts from a fresh state, so neither the imitation step nor the previous values carry
// over from the case before.
void RunCases(int16_t type, std::initializer_list<Case> cases) {
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << type << ": " << k.name);
        NelbModelState state;
        GameInitState(state);
        // Only the firm under test decides: the other records are not computer firms.
        for (CompetingFirm& firm : state.firms) firm.strategyType = STRATEGY_PLAYER;
        CompetingFirm& firm = state.firms[1];
        firm.strategyType = type;
        // The table is indexed by the type itself, without an offset. The coefficient must match
        // the type set above, since the record was filled by GameInitState before its type was
        // replaced.
        firm.adaptCoef = ADAPT_COEF[static_cast<std::size_t>(type)];
        firm.price = static_cast<float>(k.firm.price);
        firm.quantity = static_cast<float>(k.firm.quantity);
        firm.fraction = static_cast<float>(k.firm.fraction);
        firm.profit = static_cast<float>(k.firm.profit);
        state.meanPrice = static_cast<float>(k.market.meanPrice);
        state.meanQuantity = static_cast<float>(k.market.meanQuantity);
        state.runMeanPrice = static_cast<float>(k.market.runMeanPrice);
        state.runMeanQuantity = static_cast<float>(k.market.runMeanQuantity);
        state.leaderPrice = static_cast<float>(k.market.leaderPrice);
        state.leaderQuantity = static_cast<float>(k.market.leaderQuantity);
        state.imitationStep = k.market.imitationStep;
        state.turn = k.market.turn;

        // For r100 = 80 the scripted draw is 26215: 26215 x 100 / 32768 is just above 80, while
        // 26214 would give 79. Cases without a draw leave it unused, which the draw count below
        // confirms.
        pctest::ScriptedRandom random{DrawFor(100, k.also.r100)};
        CompetitorsDecide(state, random);
        ExpectAbout(firm.price, k.price, "price");
        ExpectAbout(firm.quantity, k.quantity, "quantity");
        // The old offer must be kept even when the firm leaves the market or was already out.
        ExpectAbout(firm.prevPrice, k.firm.price, "previous price");
        ExpectAbout(firm.prevQuantity, k.firm.quantity, "previous quantity");
        // Expects one 0 for each seeding, so the comparison checks both the number of seedings and
        // that no draw came before them.
        EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>(static_cast<std::size_t>(k.also.seeds), 0))
            << "seeded before the draw";
        EXPECT_EQ(random.DrawCount(), static_cast<std::size_t>(k.also.draws));
        if (type == 3) {
            EXPECT_EQ(state.imitationStep, k.also.stepAfter);
        }
    }
}

// clang-format off
TEST(CompetitionCompetitors, Type1FollowsTheMarketMeans) {
    // Market: running means R and Q.
    const Market means{.runMeanPrice = 4, .runMeanQuantity = 100};
    // The firm's own 5 and 80 never enter the results; only the sign of its profit does. The lower
    // limit of 2.5 is tested after the loss factor: a mean of 3 passes by itself but fails as
    // 2.43.
    RunCases(1, {
        {"no loss: R and 1.17 x Q", means, {5, 80, 1, 10}, 4, 117},
        {"loss: 0.81 x R, 0.7 x Q", means, {5, 80, 1, -10}, 3.24, 70},
        {"1.17 x 450 capped at 500", {.runMeanPrice = 4, .runMeanQuantity = 450}, {5, 80, 1, 0}, 4, 500},
        {"R 2.4 is below 2.5: out", {.runMeanPrice = 2.4, .runMeanQuantity = 100}, {5, 80, 1, 0}, OUT, 0},
        {"loss: 0.81 x 3 = 2.43: out", {.runMeanPrice = 3, .runMeanQuantity = 100}, {5, 80, 1, -1}, OUT, 0},
        {"out last turn, back at the means", means, {OUT, 0, 1, 0}, 4, 117},
    });
}

TEST(CompetitionCompetitors, Type2AdaptsAboveItsCost) {
    // t = 4: t^0.5 = 2, t + 20 = 24, 10 x 0.5 / 24 = 0.208333.
    const Market market{.meanPrice = 5, .meanQuantity = 200, .runMeanQuantity = 200, .turn = 4};
    const Also seeded{.seeds = 1};
    // A loss changes only the quantity here: the price still goes up to 6.8 because the firm sold
    // out. The floor of 5.175 is applied last, so 5.30 passes unchanged.
    RunCases(2, {
        {"mean price 4.5: out, nothing drawn", {.meanPrice = 4.5, .turn = 4}, {6, 100, 1, 10}, OUT, 0},
        // 6 + 4 / 5; 100 + (120 - 100) x 0.208333.
        {"sold out: up", market, {6, 100, 1, 10}, 6.8, 104.166667, seeded},
        // 6 - 7 / 8 = 5.125 is within 1.15 x 4.5: 5.175; 100 - 0.2 x 100 x 0.208333.
        {"not sold out: down, at least 5.175", market, {6, 100, 0.5, 10}, 5.175, 95.833333, seeded},
        // 4.6 - 0.875 = 3.725 is below 4.5: 4.5 + 80 / 100 (real; whole-number division would
        // give 4.5 and then 5.175).
        {"below its cost: 4.5 + r(100) / 100", market, {4.6, 100, 0.5, 10}, 5.30, 95.833333,
         {.seeds = 1, .draws = 1, .r100 = 80}},
        {"loss: 0.63 x Q", market, {6, 100, 1, -1}, 6.8, 126, seeded},
        // t = 1: 6 + 4 / 4 = 7; 300 + 60 x 5 / 21 = 314.3, capped.
        {"capped at 300", {.meanPrice = 5, .turn = 1}, {6, 300, 1, 10}, 7, 300, seeded},
        // -1 + 4 / 4 = 0 -> 4.5 + 0 -> 5.175; nothing offered: 200 + (240 - 200) x 0.5 / 1.
        {"out last turn, back", {.meanPrice = 5, .meanQuantity = 200, .turn = 1}, {OUT, 0, 1, 0}, 5.175, 220,
         {.seeds = 1, .draws = 1}},
    });
}

TEST(CompetitionCompetitors, Type3ImitatesTheLeader) {
    const Market leader{.leaderPrice = 5, .leaderQuantity = 300};
    // The firm's own price and quantity do not affect the offer. A loss raises the step by one,
    // even when the firm goes out; a turn without loss sets it back to 1, the default of
    // stepAfter.
    RunCases(3, {
        {"no loss: the leader's offer, step back to 1",
         {.leaderPrice = 5, .leaderQuantity = 300, .imitationStep = 3}, {4, 100, 1, 10}, 5, 300},
        {"first loss: 0.3 and 21 below the leader", leader, {4, 100, 1, -5}, 4.7, 279, {.stepAfter = 2}},
        {"third loss: 0.9 and 63 below the leader",
         {.leaderPrice = 5, .leaderQuantity = 300, .imitationStep = 3}, {4, 100, 1, -5}, 4.1, 237,
         {.stepAfter = 4}},
        {"loss, 10 - 21 below 0: out", {.leaderPrice = 5, .leaderQuantity = 10}, {4, 100, 1, -5}, OUT, 0,
         {.stepAfter = 2}},
        // The leader was out: 0.8 x 200 and 0.7 x 5.
        {"leader with less than 1: the means",
         {.meanPrice = 5, .meanQuantity = 200, .leaderPrice = OUT, .leaderQuantity = 0}, {4, 100, 1, 0}, 3.5, 160},
        {"capped at 600", {.leaderPrice = 5, .leaderQuantity = 800}, {4, 100, 1, 10}, 5, 600},
        {"leader's 2.9 is below 3.0: out", {.leaderPrice = 2.9, .leaderQuantity = 300}, {4, 100, 1, 10}, OUT, 0},
    });
}

TEST(CompetitionCompetitors, Type4AdaptsWithSmallSteps) {
    // t = 4: t^0.5 = 2, 16 x 0.05 / 19 = 0.042105. Type 4 always seeds once.
    const Market market{.meanPrice = 3, .meanQuantity = 200, .runMeanPrice = 5, .runMeanQuantity = 200, .turn = 4};
    const Also seeded{.seeds = 1};
    // Unlike type 2, a firm that goes out has seeded too. A price below 2.7 is rescued only if the
    // mean price lies above that limit: 3 - 0.75 = 2.25 with a mean of 2.5 means out.
    RunCases(4, {
        // 4 + 3 / 4.1; 100 + 20 x 0.042105.
        {"sold out: up", market, {4, 100, 1, 10}, 4.731707, 100.842105, seeded},
        // 4 - 3 / 4; 100 - 0.43 x 100 x 0.042105.
        {"not sold out: down", market, {4, 100, 0.5, 10}, 3.25, 98.189474, seeded},
        // 1.5 - 0.75 = 0.75 -> 1.75, below 2.7 with the mean 3 above it: 3.1 and 200,
        // 200 - 0.43 x 200 x 0.042105.
        {"below 1 gains 1, then the mean + 0.1", market, {1.5, 100, 0.5, 10}, 3.1, 196.378947, seeded},
        // 0.5 shrinks below 1: 200 + (120 - 200) x 0.042105.
        {"less than 1 left: the mean adapted", market, {4, 0.5, 0.5, 10}, 3.25, 196.631579, seeded},
        {"loss: 0.73 x R, 0.61 x Q", market, {4, 100, 1, -5}, 3.65, 122, seeded},
        // 950 + 190 x 0.042105 = 958, capped.
        {"capped at 900", market, {4, 950, 1, 0}, 4.731707, 900, seeded},
        {"3 - 0.75 below 2.7 in a low market: out", {.meanPrice = 2.5, .turn = 4}, {3, 100, 0.5, 10}, OUT, 0,
         seeded},
        // -1 + 3 / 3.1 + 1 = 0.968, the mean 4 + 0.1 and 200 x (1 + 0.2 x 0.8 / 16).
        {"out last turn, back", {.meanPrice = 4, .meanQuantity = 200, .turn = 1}, {OUT, 0, 1, 0}, 4.1, 202,
         seeded},
    });
}

// clang-format on

TEST(CompetitionCompetitors, PlayerKeepsItsPlan) {
    // Here the other firms keep the types GameInitState gave them, so the player's plan must
    // survive a full round of decisions.
    NelbModelState state;
    GameInitState(state);
    state.turn = 1;
    state.firms[0].price = 3.5f;
    state.firms[0].quantity = 400;
    pctest::ScriptedRandom random{0};
    CompetitorsDecide(state, random);
    EXPECT_EQ(state.firms[0].price, 3.5f);
    EXPECT_EQ(state.firms[0].quantity, 400);
    // The player's previous price is recorded like a computer firm's, although its plan stays as
    // it was.
    EXPECT_EQ(state.firms[0].prevPrice, 3.5f);
}

}  // namespace
