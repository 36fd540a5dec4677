// Two turns of a block worked out by hand: order, clearing, means, profits, leader, booking,
// history columns and the competitors' decisions.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "fixtures.h"
#include "nelb/model/history.h"
#include "nelb/model/market.h"
#include "nelb/model/turn.h"
#include "scripted_random.h"

namespace {

using namespace nelb;
using nelb_test::DrawFor;
using nelb_test::ExpectAbout;

struct Expected {
    double price, quantity, fraction, salesPercent, profit;
};

void ExpectFirm(const NelbModelState& state, int16_t type, const Expected& e, const char* when) {
    const CompetingFirm& firm = FirmOfType(state.firms, type);
    SCOPED_TRACE(testing::Message() << when << ", type " << type);
    ExpectAbout(firm.price, e.price, "price");
    ExpectAbout(firm.quantity, e.quantity, "quantity");
    ExpectAbout(firm.fraction, e.fraction, "fraction");
    ExpectAbout(firm.salesPercent, e.salesPercent, "sales percent");
    ExpectAbout(firm.profit, e.profit, "profit");
}

std::array<int16_t, FIRM_COUNT> Order(const NelbModelState& state) {
    std::array<int16_t, FIRM_COUNT> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = state.firms[i].strategyType;
    return order;
}

TEST(CompetitionTurns, TwoTurnsByHand) {
    // Set-up: demand 4000 + 100 - 100; sizes 150, 200, 100, 120; prices of types 0..4
    // 3.0, 4.0, 5.0, 4.0, 2.0. Type 2 offers 200 x 5 x 0.7 = 700, type 3 100 x 4 x 0.7 = 280,
    // types 1 and 4 are out.
    pctest::ScriptedRandom random{
        DrawFor(201, 100), DrawFor(201, 100), DrawFor(151, 50), DrawFor(151, 100), 0, DrawFor(151, 20),
        DrawFor(41, 10),   DrawFor(41, 20),   DrawFor(41, 30),  DrawFor(41, 20),   0};
    auto history = std::make_unique<CompetitionHistory>();
    NelbModelState state;
    GameInitState(state);
    HistoryRecordTurn(*history, state);  // block 1's starting column 0
    MarketSetUpBlock(state, random);
    ASSERT_EQ(state.moneyDemand, 4000);
    ExpectAbout(FirmOfType(state.firms, 2).quantity, 700);
    ExpectAbout(FirmOfType(state.firms, 3).quantity, 280);

    // Turn 1, plan 3.5 x 400. Order: the two firms out (type 1 before type 4), the player 3.5,
    // type 3 at 4, type 2 at 5. Clearing 4000: the out firms sell nothing and count as sold out;
    // the player 1400 (2600 left); type 3 1120 (1480 left); type 2 1480 / 5 / 700 = 0.422857.
    // Sold 400 + 280 + 296 = 976; mean price 4000 / 976 = 4.098361 = its running mean;
    // demand 4000 / 4.098361 = 976 units; mean quantity 976 / (4 + 0.422857) = 220.671835.
    // Player: costs 20 / 130 x 9960 = 1532.307692, profit 1400 - 1532.307692 = -132.307692,
    // cash 1867.692308, share 400 x 100 / 976 = 40.983607.
    // Type 3: 1120 - 280 x 3 = 280 (the leader); type 2: 1480 - 700 x 4.5 = -1670.
    state.planPrice = 3.5f;
    state.planQuantity = 400;
    ASSERT_EQ(GamePlayTurn(state, *history), TurnOutcome::Played);
    EXPECT_EQ(Order(state), (std::array<int16_t, FIRM_COUNT>{1, 4, 0, 3, 2}));
    ExpectFirm(state, 1, {PRICE_OUT, 0, 1, 0, 0}, "turn 1");
    ExpectFirm(state, 4, {PRICE_OUT, 0, 1, 0, 0}, "turn 1");
    ExpectFirm(state, 0, {3.5, 400, 1, 100, -132.307692}, "turn 1");
    ExpectFirm(state, 3, {4, 280, 1, 100, 280}, "turn 1");
    ExpectFirm(state, 2, {5, 700, 0.422857, 42.285714, -1670}, "turn 1");
    ExpectAbout(state.meanPrice, 4.098361);
    ExpectAbout(state.runMeanPrice, 4.098361);
    ExpectAbout(state.demandUnits, 976);
    ExpectAbout(state.meanQuantity, 220.671835);
    ExpectAbout(state.runMeanQuantity, 220.671835);
    ExpectAbout(state.totalOffer, 1380);
    ExpectAbout(state.playerCost, 1532.307692);
    ExpectAbout(state.playerProfit, -132.307692);
    ExpectAbout(state.cash, 1867.692308);
    ExpectAbout(state.marketShare, 40.983607);
    EXPECT_EQ(state.leaderIndex, 3);
    ExpectAbout(state.leaderPrice, 4);
    ExpectAbout(state.leaderQuantity, 280);
    EXPECT_EQ(state.turn, 1);
    EXPECT_EQ(history->historySlot, 1);
    EXPECT_EQ(history->blockTable[2], 1);

    // Column 1: type 2's market share 700 x 42.285714 / 976 = 30.327869, type 3's 28.688525.
    const double column1[HISTORY_ROWS] = {
        976, 1380,      3.5,       400, 100, 1532.307692, -132.307692, 1867.692308, 40.983607, -1, 5,
        4,   -1,        0,         700, 280, 0,           0,           42.285714,   100,       0,  4.098361,
        0,   30.327869, 28.688525, 0};
    for (int row = 0; row < HISTORY_ROWS; ++row) ExpectAbout(history->At(row, 1), column1[row], "column 1");

    // Not bankrupt; the decisions for turn 2 (t = 1):
    // type 1 (no loss): the running mean price 4.098361, 220.671835 x 1.17 = 258.186047;
    // type 4 (sold out, was out): -1 + 3 / (1 + 2.1) = -0.032258, + 1 = 0.967742, below 2.7 with
    //   the mean price above it: 4.098361 + 0.1 = 4.198361 and the mean quantity 220.671835,
    //   + (1.2 x 220.671835 - 220.671835) x 16 x 0.05 / 16 = 222.878553; seeds once;
    // type 3 (no loss): the leader, itself: 4 x 280;
    // type 2: the mean price 4.098361 is not above 4.5: out, without a draw.
    ASSERT_FALSE(GameIsBankrupt(state));
    GameEndTurn(state, random);
    ExpectAbout(FirmOfType(state.firms, 1).price, 4.098361, "type 1");
    ExpectAbout(FirmOfType(state.firms, 1).quantity, 258.186047, "type 1");
    ExpectAbout(FirmOfType(state.firms, 4).price, 4.198361, "type 4");
    ExpectAbout(FirmOfType(state.firms, 4).quantity, 222.878553, "type 4");
    ExpectAbout(FirmOfType(state.firms, 3).price, 4, "type 3");
    ExpectAbout(FirmOfType(state.firms, 3).quantity, 280, "type 3");
    ExpectAbout(FirmOfType(state.firms, 2).price, PRICE_OUT, "type 2");
    ExpectAbout(FirmOfType(state.firms, 2).quantity, 0, "type 2");
    ExpectAbout(FirmOfType(state.firms, 2).prevPrice, 5, "type 2 keeps the turn's price");
    EXPECT_EQ(random.DrawCount(), 11u);
    EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 6, 11}))
        << "the set-up before the demand and before the prices, type 4 in its decision";
    ExpectAbout(state.previous.price, 3.5);
    ExpectAbout(state.previous.cash, 1867.692308);
    ExpectAbout(state.previous.marketShare, 40.983607);

    // Turn 2, plan 3.0 x 1000. Order: type 2 (out), the player 3.0, type 3 4.0, type 1
    // 4.098361, type 4 4.198361. Clearing: the player 3000 (1000 left), type 3 1000 / 4 / 280 =
    // 0.892857, types 1 and 4 nothing. Sold 1000 + 250 = 1250, mean price 3.2, demand 1250
    // units, mean quantity 1250 / 2.892857 = 432.098765; running means (4.098361 + 3.2) / 2 =
    // 3.649180 and (220.671835 + 432.098765) / 2 = 326.385300.
    // Player: costs 1000^0.5 / 130 x 9960 = 2422.791192, profit 577.208808 (the leader),
    // cash 2444.901116, share 80. Type 3: 1000 - 840 = 160; type 1: -258.186047 x 2.5 =
    // -645.465116; type 4: -222.878553 x 2.7 = -601.772093.
    state.planPrice = 3.0f;
    state.planQuantity = 1000;
    ASSERT_EQ(GamePlayTurn(state, *history), TurnOutcome::Played);
    EXPECT_EQ(Order(state), (std::array<int16_t, FIRM_COUNT>{2, 0, 3, 1, 4}));
    ExpectFirm(state, 2, {PRICE_OUT, 0, 1, 0, 0}, "turn 2");
    ExpectFirm(state, 0, {3, 1000, 1, 100, 577.208808}, "turn 2");
    ExpectFirm(state, 3, {4, 280, 0.892857, 89.285714, 160}, "turn 2");
    ExpectFirm(state, 1, {4.098361, 258.186047, 0, 0, -645.465116}, "turn 2");
    ExpectFirm(state, 4, {4.198361, 222.878553, 0, 0, -601.772093}, "turn 2");
    ExpectAbout(state.meanPrice, 3.2);
    ExpectAbout(state.demandUnits, 1250);
    ExpectAbout(state.meanQuantity, 432.098765);
    ExpectAbout(state.runMeanPrice, 3.649180);
    ExpectAbout(state.runMeanQuantity, 326.385300);
    ExpectAbout(state.cash, 2444.901116);
    ExpectAbout(state.marketShare, 80);
    EXPECT_EQ(state.leaderIndex, 1);
    EXPECT_EQ(state.turn, 2);
    EXPECT_EQ(history->historySlot, 2);
    EXPECT_EQ(history->blockTable[2], 2);
    ExpectAbout(history->At(ROW_RIVAL_PRICE + 1, 2), CHART_NO_VALUE, "type 2 out in turn 2");
    ExpectAbout(history->At(ROW_RIVAL_SHARE + 2, 2), 20, "type 3: 250 of 1250 units");
    ExpectAbout(history->At(ROW_CASH, 2), 2444.901116);

    // Decisions for turn 3 (t = 2): type 3 copies the leader, the player: 3.0, and 1000 capped
    // at 600; 3.0 is not below 3.0, so it stays. Type 1 (loss): 3.649180 x 0.81 = 2.955836,
    // 326.385300 x 0.7 = 228.469710. Type 4 (loss): 3.649180 x 0.73 = 2.663902 is below 2.7:
    // out. Type 2: mean price 3.2: out again.
    GameEndTurn(state, random);
    ExpectAbout(FirmOfType(state.firms, 3).price, 3, "type 3");
    ExpectAbout(FirmOfType(state.firms, 3).quantity, 600, "type 3");
    ExpectAbout(FirmOfType(state.firms, 1).price, 2.955836, "type 1");
    ExpectAbout(FirmOfType(state.firms, 1).quantity, 228.469710, "type 1");
    ExpectAbout(FirmOfType(state.firms, 4).price, PRICE_OUT, "type 4");
    ExpectAbout(FirmOfType(state.firms, 4).quantity, 0, "type 4");
    ExpectAbout(FirmOfType(state.firms, 2).price, PRICE_OUT, "type 2");
    ExpectAbout(state.previous.profit, 577.208808);
    EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 6, 11, 11})) << "type 4 seeds again";
}

TEST(CompetitionTurns, CashOfZeroIsNoBankruptcy) {
    NelbModelState state;
    GameInitState(state);
    const struct {
        float cash;
        bool bankrupt;
    } cases[] = {{0, false}, {-0.01f, true}, {0.01f, false}, {-2000, true}};
    for (const auto& k : cases) {
        state.cash = k.cash;
        EXPECT_EQ(GameIsBankrupt(state), k.bankrupt) << k.cash;
    }
}

}  // namespace
