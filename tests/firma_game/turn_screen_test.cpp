// F2 on screen: the messages of a refused, cut and bankrupt turn in their order, the bankrupt block
// stopped, the full history.
#include "firma/game.h"
#include "firma/report_screen.h"
#include "firma/windows.h"
#include "game_fixture.h"
#include "window.h"

namespace firmatest {
namespace {

// Sales plan 92 > 31 + min(60, 64) + 0.5: refused, nothing counted, the heading unchanged; the
// innovation of 30 is added all the same.
TEST_F(FirmaTest, RefusedSalesPlan) {
    session.model.state.decision.salesPlan = 92;
    session.model.state.decision.innovation = 30;
    firma::GameRunTurn(session);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ПЛАН СБЫТА ЗАВЫШЕН !"});
    EXPECT_EQ(DelayMs(), std::vector<uint32_t>{1500});
    EXPECT_EQ(session.model.state.turnsInBlock, 0);
    EXPECT_FLOAT_EQ(session.model.state.cumulativeInnovation, 30);
    EXPECT_EQ(WindowRow(firma::WIN_TURN_HEADING, 0), " начало игры ");
    EXPECT_EQ(WindowRow(firma::WIN_REPORT, firma::ReportRowOf(13), 24, 15), "     743      0");
}

// Production plan 100 above the turn's capacity 63.85: the message, then the turn with production
// cut to 63.85 ("64") and costs 15 x 63.85 = 957.79.
TEST_F(FirmaTest, PlanAboveCapacityIsCutAndTheTurnGoesOn) {
    session.model.state.decision.productionPlan = 100;
    firma::GameRunTurn(session);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ПЛАН БОЛЬШЕ МОЩНОСТИ !"});
    EXPECT_EQ(session.model.state.turnsInBlock, 1);
    EXPECT_EQ(WindowRow(firma::WIN_REPORT, firma::ReportRowOf(1), 24, 15), "      64      4");
    EXPECT_EQ(WindowRow(firma::WIN_REPORT, firma::ReportRowOf(2), 24, 15), "     958     58");
    EXPECT_EQ(WindowRow(firma::WIN_TURN_HEADING, 0), " партия :  1 ");
}

// Plan 100, price 0 and 9000 on each of innovation, marketing and investment: production cut to
// 63.85, stock 94.85 unsold, storage 806.25, unit cost 20 - 10 / (e^-9 + 1) = 10.00123, costs
// 638.61, profit -(27000 + 806.25 + 46 + 638.61) = -28490.86, cash -27747.86, assets
// 920 - 27747.86 < 0 < debt. The capacity message first, the report repainted with the bankrupt turn, " ВЫ
// БАНКРОТ !", then the turns held out while the heading shows the turn; both close. F2 again shows the two
// messages only and changes nothing.
TEST_F(FirmaTest, BankruptcyStopsTheBlock) {
    session.model.state.decision = {100, 9000, 9000, 9000, 0, 0};
    firma::GameRunTurn(session);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ПЛАН БОЛЬШЕ МОЩНОСТИ !", "ВЫ БАНКРОТ !",
                                                    "ВЫ ПРОДЕРЖАЛИСЬ 1 ПАРТИЮ"}));
    EXPECT_EQ(DelayMs(), (std::vector<uint32_t>{1500, 1500, 1500}));
    // The heading showed the turn beside the second bankruptcy line and then closed.
    EXPECT_EQ(Row(frontEnd->delays[2].screen, 11, 63, 13), " партия :  1 ");
    EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_TURN_HEADING));
    EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_MESSAGE));
    EXPECT_EQ(RowNow(11, 63, 13), std::string(13, '\xB0'));  // the desktop again
    EXPECT_EQ(session.model.state.bankrupt, 1);
    EXPECT_EQ(session.model.state.turnsInBlock, 1);
    EXPECT_EQ(WindowRow(firma::WIN_REPORT, firma::ReportRowOf(13), 24, 15), "  -27748 -28491");

    const firma::ManagerTurnState before = session.model.state;
    session.model.state.decision = {60, 0, 100, 140, 40, 50};
    Script({});
    firma::GameRunTurn(session);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ВЫ БАНКРОТ !", "ВЫ ПРОДЕРЖАЛИСЬ 1 ПАРТИЮ"}));
    EXPECT_FLOAT_EQ(session.model.state.cash, before.cash);
    EXPECT_EQ(session.model.state.turnsInBlock, 1);
    EXPECT_EQ(session.model.turnSlots.index, 1);
}

// The held-out line names the turns of the block: a bankruptcy in the third turn says ПАРТИИ.
TEST_F(FirmaTest, BankruptcyAfterThreeTurns) {
    firma::GameRunTurn(session);
    firma::GameRunTurn(session);
    session.model.state.decision = {60, 9000, 9000, 9000, 0, 0};
    firma::GameRunTurn(session);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "ВЫ ПРОДЕРЖАЛИСЬ 3 ПАРТИИ");
    EXPECT_EQ(Row(frontEnd->delays[1].screen, 11, 63, 13), " партия :  3 ");
}

// Slot 299 holds the last turn: the next F2 is refused with a message naming F9 and F10.
TEST_F(FirmaTest, FullHistoryRefusesTheTurn) {
    session.model.turnSlots.index = firma::TURN_SLOTS - 1;
    firma::GameRunTurn(session);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"История игры заполнена ! | F9 - начало игры, F10 - выход"});
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(session.model.state.turnsInBlock, 0);
}

}  // namespace
}  // namespace firmatest
