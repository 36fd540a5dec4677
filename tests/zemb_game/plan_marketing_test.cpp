// The marketing form: the fields it writes and the sales check on leaving.
#include "game_fixture.h"
#include "zemb/play/plan.h"

namespace zembtest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ESC;
using pc::keyword::RIGHT;

// From R&D of good 1 (window column 32), Down goes to design, then into the market grid at the
// market nearest that column (market 2, column 30): advertising, price, then sales of goods 1 to 3.
constexpr int DOWN_TO_PRICE = 5;  // good 1
constexpr int DOWN_TO_SALES = 8;  // good 1; good 2 one row lower

TEST_F(GameTest, MarketingFieldsWriteThePlan) {
    // R&D of goods 1 and 2, Down from good 3 to its design, then on to the grid's first field and
    // down to good 3's advertising in market 1.
    Script(Type("70") + Type("5") + Repeat(DOWN, 1) + Type("12.5") + Repeat(DOWN, 2) + Type("33") +
           std::vector{K(ESC)});
    zemb::EditMarketingPlan(session);
    EXPECT_FLOAT_EQ(session.state.rnd[0][0], 70.0f);
    EXPECT_FLOAT_EQ(session.state.rnd[0][1], 5.0f);
    EXPECT_FLOAT_EQ(session.state.design[2], 12.5f);
    EXPECT_FLOAT_EQ(session.state.adv[2][0], 33.0f);
    EXPECT_EQ(session.state.salesPlanChecked, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GameTest, PriceAndSalesOfAMarket) {
    Script(Repeat(DOWN, DOWN_TO_PRICE) + Type("95") + Repeat(DOWN, 3) + Type("3") + std::vector{K(ESC)});
    zemb::EditMarketingPlan(session);
    EXPECT_FLOAT_EQ(session.state.price[0][0][1], 95.0f);
    EXPECT_FLOAT_EQ(session.state.salesPlan[0][0][2], 3.0f);  // Enter moved on to market 3 before Down
    EXPECT_EQ(session.state.salesPlanChecked, 1);
}

TEST_F(GameTest, SalesAboveStockAndProductionAreRefusedOnLeaving) {
    // Good 2: production 30, no stock; the plan is 6 in each of the five markets.
    Script(Repeat(DOWN, DOWN_TO_SALES + 1) + Type("99") + std::vector{K(ESC)} +
           // back on the sales rows of good 2, market 1: the plan of market 2 made 1 again
           std::vector{K(RIGHT)} + Type("1") + std::vector{K(ESC)});
    zemb::EditMarketingPlan(session);
    std::string expected = zemb::MSG_SALES_OVER_STOCK;
    expected[zemb::MSG_SALES_OVER_STOCK_GAP] = '2';
    EXPECT_EQ(Messages(), std::vector<std::string>{expected});
    EXPECT_FLOAT_EQ(session.state.salesPlan[0][1][1], 1.0f);
    EXPECT_EQ(session.state.salesPlanChecked, 1);
    EXPECT_TRUE(frontEnd->Finished());
}

TEST_F(GameTest, SalesEqualToStockAndProductionPass) {
    session.state.stock[0][0] = 4;  // good 1: 20 produced + 4 in stock, 4 in each market
    Script(Repeat(DOWN, DOWN_TO_SALES) + Type("8") + std::vector{K(ESC)});
    zemb::EditMarketingPlan(session);
    EXPECT_FLOAT_EQ(session.state.salesPlan[0][0][1], 8.0f);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GameTest, SummaryOfTheGoodUnderTheCursor) {
    Script(Repeat(DOWN, DOWN_TO_PRICE + 1) + std::vector{K(ESC)});
    zemb::EditMarketingPlan(session);
    // Window 44 over the top of the form while a price row is edited: good 2.
    EXPECT_EQ(ScreenRow(4, 3, 8), " товар 2");
    EXPECT_EQ(ScreenRow(6, 3, 11), "Потребность");
}

TEST_F(GameTest, SalesSummaryShowsThePlanTotal) {
    Script(Repeat(DOWN, DOWN_TO_SALES + 1) + std::vector{K(ESC)});
    zemb::EditMarketingPlan(session);
    EXPECT_EQ(ScreenRow(13, 3, 17), "План сбыта       ");
    EXPECT_EQ(ScreenRow(13, 21, 7), "     30");  // good 2: 6 in five markets
}

}  // namespace
}  // namespace zembtest
