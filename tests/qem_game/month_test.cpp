// Months played through the plan screen, worked out by hand from the formulas: three months of a
// quarter with the posting state set between them, a plan the cash cannot carry, a month without a
// history slot.
#include <gtest/gtest.h>

#include <array>

#include "game_fixture.h"
#include "keyboard.h"
#include "qem/model/month_model.h"
#include "window.h"

namespace qemtest {
namespace {

namespace kw = pc::keyword;

constexpr double MONEY = 0.01;

class MonthTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        session->model.demandShift = {5, -2.2f, -8.31f};
    }
    // The plan screen with the keys, from its first line as the main menu leaves it; the month computed.
    void Month(std::vector<pctest::ScriptItem> keys) {
        session->menuItem = 0;
        Script(std::move(keys));
        ASSERT_TRUE(qem::GameComputeTurn(*session));
        EXPECT_TRUE(frontEnd->Finished());
    }
    double Amount(int n) const { return session->model.operations[static_cast<std::size_t>(n - 1)].amount; }
    void ExpectAmounts(const std::array<double, qem::OPERATION_COUNT>& expected) const {
        for (int n = 1; n <= qem::OPERATION_COUNT; ++n)
            EXPECT_NEAR(Amount(n), expected[static_cast<std::size_t>(n - 1)], MONEY) << "operation " << n;
    }
};

// Shifts 5, -2.2, -8.31 (A, B, C); start state K 1000, stock 31, cash from account 51: 645.
//
// Month 1 (n = 0), price +20 % = 48, volume 60, no investment:
//   depreciation 120, K' 880, L 88, capacity 0.11 * 880^0.8 * 88^0.2 = 61.0767
//   demand (80 - 45.6) + 5 = 39.4, (40 - 31.2) - 2.2 = 6.6, (25 - 4.8) - 8.31 = 11.89: 57.89
//   available 31 + 60 = 91, sold 57.89, stock 33.11; costs 900
//   R = 48 * 57.89 = 2778.72, R'' = 0.996 * R / 1.2 = 2306.3376
//   before tax 2306.3376 - (450 + 120 + 900) = 836.3376, tax 317.8083
//   profit 518.5293 - 0.015 * (15 * 33.11 + 880) = 497.8796
//   cash 645 + 2778.72 - 432 - 540 / 1.42 - 463.12 = 2148.3183
// Month 2 (n = 1), volume -15 % = 51, investment from 0 to 0.12 * 880 = 105.6, price 48:
//   depreciation 105.6, K' 880, capacity 61.0767; production 51
//   demand 34.4 e^0.008 + 5 = 39.6763, 8.8 e^-0.005 - 2.2 = 6.5561, 20.2 e^-0.01 - 8.31 = 11.6890
//   available 33.11 + 51 = 84.11, sold 57.9214, stock 26.1886; costs 765
//   R = 2780.2282; before tax 0.996 * R / 1.2 - (382.5 + 105.6 + 765) = 1054.4894, tax 400.7060
//   profit 1054.4894 - 400.7060 - 0.015 * (15 * 26.1886 + 880) = 634.6910
//   cash (no reset) 2148.3183 + 2780.2282 - 367.2 - 459 / 1.42 - 463.3714 = 3774.7357
// Month 3 (n = 2), no production, investment 105.6 and price 48 kept:
//   demand 34.4 e^0.016 + 5 = 39.9548, 8.8 e^-0.01 - 2.2 = 6.5124, 20.2 e^-0.02 - 8.31 = 11.4900
//   the whole stock 26.1886 sold, stock 0; costs 0, the unit cost stays 15
//   R = 1257.0518; before tax 0.996 * R / 1.2 - 105.6 = 937.7530, tax 356.3461
//   profit 937.7530 - 356.3461 - 0.015 * 880 = 568.2069; cash 3774.7357 + 1257.0518 - 209.5086 = 4822.2789
TEST_F(MonthTest, ThreeMonthsOfAQuarter) {
    const qem::AccountingMonthState& m = session->model.month;
    // Price: the third line, "увеличить".
    Month({K(kw::DOWN), K(kw::DOWN), K(kw::ENTER), K(kw::DOWN), K(kw::ENTER), K(kw::F(2))});
    EXPECT_EQ(PanelValues(frontEnd->waits.at(0)), "     64|     60|      0|     40|     47|     31");
    EXPECT_NEAR(m.capacity, 61.0767, 1e-3);
    EXPECT_FLOAT_EQ(m.production, 60);
    EXPECT_NEAR(m.demand[0], 39.4, 1e-4);
    EXPECT_NEAR(m.demand[1], 6.6, 1e-4);
    EXPECT_NEAR(m.demand[2], 11.89, 1e-4);
    EXPECT_NEAR(m.sold, 57.89, 1e-3);
    EXPECT_NEAR(m.stock, 33.11, 1e-3);
    EXPECT_NEAR(m.profitTax, 317.8083, MONEY);
    EXPECT_NEAR(m.profit, 497.8796, MONEY);
    EXPECT_NEAR(m.cash, 2148.3183, MONEY);
    EXPECT_EQ(m.postingPending, 1);
    EXPECT_EQ(m.monthsInBlock, 1);
    // M = 0.4 * 15 * 60 = 360; W = 380.2817, pension 3.8028, income tax (W - 3.8028 - 0.01462 * 88) * 0.12;
    // property tax 0.015 * (496.65 + 880) = 20.6498; other taxes 0.004 * (2778.72 - 463.12) = 9.2624;
    // costs written off 360 + 120 + 380.2817 + 159.7183 + 20.6498 + 9.2624 - 900 = 149.9122.
    ExpectAmounts({360,      432,    72,       360,      900,      868.35,   2778.72,  463.12, 0,
                   0,        120,    380.2817, 159.7183, 45.0231,  3.8028,   45.0231,  3.8028, 331.4558,
                   331.4558, 463.12, 20.6498,  9.2624,   317.8083, 149.9122, 1297.3379});
    PostMonth();

    // Volume "уменьшить", investment "увеличить".
    Month({K(kw::ENTER), K(kw::DOWN), K(kw::DOWN), K(kw::ENTER), K(kw::DOWN), K(kw::ENTER), K(kw::DOWN),
           K(kw::ENTER), K(kw::F(2))});
    const Screen plan2 = frontEnd->waits.at(0);
    EXPECT_EQ(PanelValues(plan2), "     61|     60|      0|     48|     58|     33");
    EXPECT_EQ(WindowRow(plan2, qem::WIN_PLAN_HEADING, 0), "    КВАРТАЛ  1        МЕСЯЦ  2    ");
    EXPECT_FLOAT_EQ(m.production, 51);
    EXPECT_NEAR(m.investment, 105.6, 1e-4);
    EXPECT_NEAR(m.demand[0], 39.6763, 1e-3);
    EXPECT_NEAR(m.demand[1], 6.5561, 1e-3);
    EXPECT_NEAR(m.demand[2], 11.6890, 1e-3);
    EXPECT_NEAR(m.sold, 57.9214, 1e-3);
    EXPECT_NEAR(m.stock, 26.1886, 1e-3);
    EXPECT_NEAR(m.profitTax, 400.7060, MONEY);
    EXPECT_NEAR(m.profit, 634.6910, MONEY);
    EXPECT_NEAR(m.cash, 3774.7357, MONEY);
    PostMonth();

    // Volume "нет производства".
    Month({K(kw::ENTER), K(kw::DOWN), K(kw::DOWN), K(kw::DOWN), K(kw::ENTER), K(kw::F(2))});
    const Screen plan3 = frontEnd->waits.at(0);
    EXPECT_EQ(PanelValues(plan3), "     61|     51|    106|     48|     58|     26");
    EXPECT_EQ(WindowRow(plan3, qem::WIN_PLAN_HEADING, 0), "    КВАРТАЛ  1        МЕСЯЦ  3    ");
    EXPECT_FLOAT_EQ(m.production, 0);
    EXPECT_FLOAT_EQ(m.unitCost, 15);
    EXPECT_NEAR(m.demand[0], 39.9548, 1e-3);
    EXPECT_NEAR(m.sold, 26.1886, 1e-3);
    EXPECT_FLOAT_EQ(m.stock, 0);
    EXPECT_FLOAT_EQ(m.costs, 0);
    EXPECT_NEAR(m.profitTax, 356.3461, MONEY);
    EXPECT_NEAR(m.profit, 568.2069, MONEY);
    EXPECT_NEAR(m.cash, 4822.2789, MONEY);
    // Without production, materials, wages and their taxes are 0; sold at cost 15 * 26.1886 = 392.8287,
    // VAT 1257.0518 / 6 = 209.5086, property tax 0.015 * 880 = 13.2, other taxes 0.004 * 1047.5432;
    // written off 105.6 + 13.2 + 4.1902 = 122.9902; 46 closes with 1257.0518 - 392.8287 - 209.5086 -
    // 122.9902.
    ExpectAmounts({0, 0, 0, 0, 0, 392.8287, 1257.0518, 209.5086, 105.6,  105.6,    105.6,    0,       0,
                   0, 0, 0, 0, 0, 0,        209.5086,  13.2,     4.1902, 356.3461, 122.9902, 531.7243});
    EXPECT_EQ(m.monthsInBlock, 3);
    EXPECT_EQ(session->model.history.turnSlots.index, 3);
    EXPECT_EQ(session->model.history.turnSlots.blockEnd[1], 3);

    // Each month: "Расчет произведен" for a second.
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ms, 1000u);
    EXPECT_EQ(WindowRow(shown[0].screen, qem::WIN_MESSAGE, 0).substr(0, 29), "           Расчет произведен ");
}

// Price 250 leaves no demand at all (shifts 0): the month's flow is -432 - 380.2817, and
// 645 - 812.2817 is not above 0. The plan screen opens again with what the refused pass computed
// on the panel (capacity 61.0767, nothing sold, the stock put back); a lower price, 200, sells 5
// units in market C (25 - 20): flow 1000 - 432 - 380.2817 - 166.6667 = 21.0516, cash 666.0516.
TEST_F(MonthTest, PlanTheCashCannotCarryIsRefused) {
    session->model.demandShift = {0, 0, 0};
    session->model.month.price = 250;
    Month({K(kw::F(2)), K(kw::DOWN), K(kw::DOWN), K(kw::ENTER), K(kw::DOWN), K(kw::DOWN), K(kw::ENTER),
           K(kw::F(2))});
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].ms, 1200u);
    EXPECT_EQ(WindowRow(shown[0].screen, qem::WIN_MESSAGE, 0).substr(0, 38),
              " НЕ ХВАТАЕТ СРЕДСТВ .  ИЗМЕНИТЕ ПЛАН !");
    EXPECT_EQ(shown[1].ms, 1000u);
    // The second plan screen: the refused pass's values, the choices back at "( сохранить )".
    const Screen again = frontEnd->waits.at(1);
    EXPECT_EQ(PanelValues(again), "     61|     60|      0|    250|      0|     31");
    EXPECT_EQ(RowOf(again, qem::PLAN_MENU_Y + 3, qem::PLAN_CHOICE_COL, 13), "( сохранить )");
    const qem::AccountingMonthState& m = session->model.month;
    EXPECT_FLOAT_EQ(m.price, 200);
    EXPECT_FLOAT_EQ(m.sold, 5);
    EXPECT_NEAR(m.cash, 666.0516, MONEY);
    EXPECT_EQ(m.monthsInBlock, 1);
    EXPECT_EQ(session->model.history.turnSlots.index, 1);
}

// The month table's last slot is in use: the month is refused with a message that asks for F9,
// nothing is counted and no posting waits.
TEST_F(MonthTest, MonthWithoutAHistorySlot) {
    qem::AccountingHistory& h = session->model.history;
    h.turnSlots.index = qem::MONTH_SLOTS - 1;
    h.turnSlots.blockEnd[1] = h.turnSlots.index;
    Script({K(kw::F(2))});
    EXPECT_FALSE(qem::GameComputeTurn(*session));
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ms, 2000u);
    EXPECT_EQ(WindowRow(shown[0].screen, qem::WIN_MESSAGE, 0).substr(0, 27), "   История игры заполнена !");
    EXPECT_EQ(WindowRow(shown[0].screen, qem::WIN_MESSAGE, 1).substr(0, 27), "   Нажмите F9 - начало игры");
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(session->model.month.monthsInBlock, 0);
    EXPECT_EQ(session->model.month.postingPending, 0);
    EXPECT_EQ(h.turnSlots.index, qem::MONTH_SLOTS - 1);
}

}  // namespace
}  // namespace qemtest
