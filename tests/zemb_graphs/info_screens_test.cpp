// The information screens for a state filled by hand: the tables' rows and columns, their keys
// and messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graph_fixture.h"
#include "menu.h"
#include "window.h"
#include "zemb/graphs/graphs.h"
#include "zemb/screens.h"

namespace {

using graphtest::AttrNow;
using graphtest::GraphTest;
using graphtest::K;
using graphtest::Repeat;
using graphtest::RowNow;
using graphtest::RowOf;
namespace kw = pc::keyword;

// The text of the message box (window 7, screen row 12 from column 21) at each delay.
std::vector<std::string> Messages(const pctest::RecordingFrontEnd& fe) {
    std::vector<std::string> out;
    for (const pctest::RecordingFrontEnd::Shown& d : fe.delays) out.push_back(RowOf(d.screen, 12, 21, 42));
    return out;
}

// Texts at columns first, first + pitch, ...: what a row of a table holds from column first.
std::string Columns(const std::vector<std::string>& texts, int pitch) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out.append(static_cast<std::size_t>(pitch) - texts[i - 1].size(), ' ');
        out += texts[i];
    }
    return out;
}

// The frame's right edge on a row of the table.
std::string FrameAt(int y) {
    return RowNow(y, 79, 1);
}

bool Shown(const pctest::RecordingFrontEnd& fe, const std::string& text) {
    for (const std::string& m : Messages(fe)) {
        if (m.rfind(text, 0) == 0) return true;
    }
    return false;
}

class InfoTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        session.config.markets = 3;
        for (int g = 0; g < 3; ++g) {
            for (int m = 0; m < 5; ++m) {
                session.state.demand[g][m] = static_cast<float>(1000 + 100 * g + m);
                session.state.supply[g][m] = static_cast<float>(2000 + 100 * g + m);
                session.state.sold[0][g][m] = static_cast<float>(3000 + 100 * g + m);
                session.state.avgPrice[g][m] = static_cast<float>(40 + 10 * g + m) + 0.4F;
            }
            session.state.totalDemand[g] = static_cast<float>(9100 + g);
            session.state.totalSupply[g] = static_cast<float>(9200 + g);
            session.state.playerSold[g] = static_cast<float>(9300 + g);
            session.state.marketAvgPrice[g] = static_cast<float>(94 + g) + 0.6F;
        }
    }
    // Turn t of the block market table: value indicator x 1000 + good x 100 + market x 10 + t.
    void FillMarketTable(int turns) {
        session.turnsPlayed = static_cast<int16_t>(turns);
        for (int i = 0; i < 4; ++i) {
            for (int g = 0; g < 3; ++g) {
                for (int m = 0; m < 5; ++m) {
                    for (int t = 1; t <= turns; ++t) {
                        session.BlockMarketTable[static_cast<std::size_t>(i * 15 + g * 5 + m)]
                                                [static_cast<std::size_t>(t)] =
                            static_cast<float>(i * 1000 + g * 100 + m * 10 + t);
                    }
                }
            }
        }
    }
};

TEST_F(InfoTest, MarketStatisticsTable) {
    Script({});
    EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(0, 21, 37), " ОБЩЕРЫНОЧНЫЕ ПОКАЗАТЕЛИ (выход ESC) ");
    // Header: the three markets in play from column 14, 11 apart, then "Всего".
    EXPECT_EQ(RowNow(2, 14, 43), Columns({"  Поволжье", "  Урал    ", "Зап.Сибирь", "     Всего"}, 11));
    // Blocks from rows 4, 9, 14 and 19; goods rows below; values "%7.0f" under the names.
    EXPECT_EQ(RowNow(4, 3, 11), "Потребность");
    EXPECT_EQ(RowNow(5, 5, 7), "товар 1");
    EXPECT_EQ(RowNow(5, 17, 40), Columns({"   1000", "   1001", "   1002", "   9100"}, 11));
    EXPECT_EQ(RowNow(7, 17, 40), Columns({"   1200", "   1201", "   1202", "   9102"}, 11));
    EXPECT_EQ(RowNow(9, 3, 11), "Предложение");
    EXPECT_EQ(RowNow(11, 17, 7), "   2100");
    EXPECT_EQ(RowNow(14, 3, 4), "Сбыт");
    EXPECT_EQ(RowNow(15, 50, 7), "   9300");
    EXPECT_EQ(RowNow(19, 3, 12), "Средняя цена");
    EXPECT_EQ(RowNow(22, 17, 40), Columns({"     60", "     61", "     62", "     97"}, 11));
    EXPECT_EQ(RowNow(22, 57, 22), "                      ");  // nothing past the last column
    EXPECT_EQ(RowNow(24, 0, 80).substr(0, 9), "F1-помощь");
}

TEST_F(InfoTest, MarketStatisticsWithFiveMarketsFitsTheFrame) {
    session.config.markets = 5;
    Script({});
    EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(2, 58, 21), Columns({"  Центр   ", "     Всего"}, 11));
    EXPECT_EQ(RowNow(5, 61, 18), Columns({"   1004", "   9100"}, 11));
    EXPECT_EQ(FrameAt(2), FrameAt(12));
    EXPECT_EQ(FrameAt(5), FrameAt(12));
}

TEST_F(InfoTest, PieNeedsTwoTurns) {
    session.turnsPlayed = 1;
    Script({K(kw::F(8))});
    EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
    EXPECT_TRUE(Shown(*frontEnd, "    Недостаточно точек для диаграммы     "));
}

TEST_F(InfoTest, PieRowMarkerWrapsAround) {
    session.turnsPlayed = 3;
    Script({K(kw::F(8)), K(kw::UP)});
    EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
    EXPECT_EQ(AttrNow(2, 22), 68);  // the last goods row
    EXPECT_EQ(AttrNow(3, 22), 68);
    EXPECT_EQ(AttrNow(2, 5), 17);
}

TEST_F(InfoTest, PieOfTheChosenRowAndBackToTheTable) {
    FillMarketTable(3);
    // Down three times: the first goods row of the second block (supply of good 1).
    Script(std::vector<pctest::ScriptItem>{K(kw::F(8))} + Repeat(kw::DOWN, 3) +
           std::vector<pctest::ScriptItem>{K(kw::ENTER), K(kw::ESC)});
    EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
    EXPECT_EQ(session.graphSeriesList.count, zemb::GRAPH_PIE_SET);
    for (int m = 0; m < 5; ++m) EXPECT_EQ(session.graphSeriesList.row[static_cast<std::size_t>(m)], 15 + m);
    EXPECT_EQ(session.pieTurn, 3);
    EXPECT_EQ(RowNow(9, 3, 11), "Предложение");
    EXPECT_EQ(AttrNow(2, 10), 17);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_BACKDROP));
}

// The choices of a market list the markets in play by their names (the market-or-good choice then
// the goods), whatever names the markets out of play still hold.
TEST_F(InfoTest, TheMarketChoicesListTheMarketsInPlay) {
    const char* const names[] = {"Поволжье", "Урал", "Центр", "Дал.Восток", "  Центр   "};
    for (int m = 0; m < 5; ++m)
        std::snprintf(session.config.marketNames[m].data(), session.config.marketNames[m].size(), "%s",
                      names[m]);
    struct Case {
        int16_t markets;
        int downs;            // the item chosen in the market-or-good choice
        const char* heading;  // the table it opens: row 1 from column 21
    };
    const Case cases[] = {
        {3, 2, "   Р Ы Н О К     Центр"}, {3, 3, "  Т О В А Р      1"},
        {3, 5, "  Т О В А Р      3"},     {3, 6, "   Р Ы Н О К     Поволжье"},  // round to the first
        {1, 1, "  Т О В А Р      1"},     {5, 4, "   Р Ы Н О К       Центр   "},
        {5, 5, "  Т О В А Р      1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.markets) + " markets, item " + std::to_string(c.downs));
        session.config.markets = c.markets;
        Script(std::vector<pctest::ScriptItem>{K(kw::F(4))} + Repeat(kw::DOWN, c.downs) +
               std::vector<pctest::ScriptItem>{K(kw::ENTER)});
        EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
        EXPECT_EQ(RowNow(1, 21, static_cast<int>(std::strlen(c.heading))), c.heading);
        const ui::MenuSlot& choice = ui::MenuAt(zemb::MENU_MARKET_OR_GOOD);
        ASSERT_EQ(choice.itemCount, c.markets + 3);
        for (int m = 0; m < c.markets; ++m) EXPECT_STREQ(choice.items[m], names[m]);
        EXPECT_STREQ(choice.items[c.markets], "  товар 1 ");
        const ui::MenuSlot& markets = ui::MenuAt(zemb::MENU_DEFAULT_MARKETS);
        ASSERT_EQ(markets.itemCount, c.markets);
        for (int m = 0; m < c.markets; ++m) EXPECT_STREQ(markets.items[m], names[m]);
        EXPECT_FALSE(Shown(*frontEnd, "    В данной игре всего"));
    }
}

TEST_F(InfoTest, MarketHistoryPagesStayWithinTheBlock) {
    FillMarketTable(8);
    Script({K(kw::F(4)), K(kw::ENTER)});
    EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
    // Interior of window 10: the turn numbers on screen row 2 end at columns 18 + 12 x column.
    EXPECT_EQ(RowNow(1, 21, 27), "   Р Ы Н О К       Поволжье");
    EXPECT_EQ(RowNow(2, 2, 11), "партии  NN:");
    EXPECT_EQ(RowNow(2, 17, 62), Columns({" 1", " 2", " 3", " 4", " 5", " 6"}, 12));
    // Blocks of a heading and the three goods from screen row 3, values from column 11.
    EXPECT_EQ(RowNow(3, 2, 11), "Потребность");
    EXPECT_EQ(RowNow(4, 3, 7), "товар 1");
    EXPECT_EQ(RowNow(4, 11, 19), Columns({"      1", "      2"}, 12));
    EXPECT_EQ(RowNow(18, 2, 12), "Средняя цена");
    EXPECT_EQ(RowNow(20, 71, 7), "   3106");  // average price of good 2, turn 6

    Script({K(kw::RIGHT)});
    EXPECT_THROW(zemb::ShowMarketHistory(session, 0), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(2, 17, 62), Columns({" 3", " 4", " 5", " 6", " 7", " 8"}, 12));
    EXPECT_EQ(RowNow(4, 71, 7), "      8");

    Script({K(kw::RIGHT), K(kw::RIGHT), K(kw::LEFT)});
    EXPECT_THROW(zemb::ShowMarketHistory(session, 0), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(2, 17, 62), Columns({" 1", " 2", " 3", " 4", " 5", " 6"}, 12));
}

TEST_F(InfoTest, TwelveTurnsKeepTwoDigitsInsideTheFrame) {
    FillMarketTable(12);
    Script({K(kw::RIGHT), K(kw::RIGHT)});
    EXPECT_THROW(zemb::ShowMarketHistory(session, 2), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(2, 17, 62), Columns({" 7", " 8", " 9", "10", "11", "12"}, 12));
    EXPECT_EQ(FrameAt(2), FrameAt(12));
}

TEST_F(InfoTest, FewTurnsShowFewColumns) {
    FillMarketTable(2);
    Script({K(kw::RIGHT)});
    EXPECT_THROW(zemb::ShowMarketHistory(session, 1), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(2, 17, 40), Columns({" 1", " 2"}, 12) + std::string(26, ' '));
}

TEST_F(InfoTest, SubjectGraphNeedsTwoTurns) {
    FillMarketTable(1);
    Script({K(kw::F(6))});
    EXPECT_THROW(zemb::ShowMarketHistory(session, 0), pctest::ScriptEnded);
    EXPECT_TRUE(Shown(*frontEnd, "    Недостаточно точек для графика       "));
    ASSERT_EQ(frontEnd->delays.size(), 1U);
    EXPECT_EQ(frontEnd->DelayedMs(), 500U);
}

TEST_F(InfoTest, SubjectGraphOfTheChosenGood) {
    FillMarketTable(3);
    Script({K(kw::F(6)), K(kw::DOWN), K(kw::ENTER)});
    EXPECT_THROW(zemb::ShowMarketHistory(session, 2), pctest::ScriptEnded);
    // Good 2 in market 3: rows 7, 22 and 37.
    EXPECT_EQ(session.graphSeriesList.count, 3);
    EXPECT_EQ(session.graphSeriesList.row[0], 7);
    EXPECT_EQ(session.graphSeriesList.row[1], 22);
    EXPECT_EQ(session.graphSeriesList.row[2], 37);
    EXPECT_FLOAT_EQ(session.graphSeries[0].min, 121);
    EXPECT_FLOAT_EQ(session.graphSeries[2].max, 2123);
}

TEST_F(InfoTest, GoodHistoryHasOneRowPerMarketInPlay) {
    FillMarketTable(7);
    // Menu 4: the three markets in play, then the goods; item 4 is good 2.
    Script(std::vector<pctest::ScriptItem>{K(kw::F(4))} + Repeat(kw::DOWN, 4) +
           std::vector<pctest::ScriptItem>{K(kw::ENTER), K(kw::RIGHT)});
    EXPECT_THROW(zemb::ShowMarketStatistics(session), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(1, 21, 18), "  Т О В А Р      2");
    EXPECT_EQ(RowNow(2, 14, 11), "партии  NN:");
    // Right by 4: turns 3 to 7 at columns 32 + 10 x column.
    EXPECT_EQ(RowNow(2, 32, 41), Columns({"3", "4", "5", "6", "7"}, 10));
    EXPECT_EQ(RowNow(3, 2, 11), "Потребность");
    EXPECT_EQ(RowNow(3, 14, 10), "  Поволжье");
    EXPECT_EQ(RowNow(5, 14, 10), "Зап.Сибирь");
    EXPECT_EQ(RowNow(5, 26, 7), "    123");
    EXPECT_EQ(RowNow(6, 14, 10), "          ");  // no fourth market
    EXPECT_EQ(RowNow(18, 2, 8), "Ср. цена");
    EXPECT_EQ(RowNow(20, 66, 7), "   3127");
}

// Up from the first market of the good table's choice wraps to the last market in play, whose
// subject graph follows: no market out of play is offered.
TEST_F(InfoTest, GoodHistoryOffersTheMarketsInPlayOnly) {
    FillMarketTable(3);
    Script(std::vector<pctest::ScriptItem>{K(kw::F(6))} + Repeat(kw::UP, 1) +
           std::vector<pctest::ScriptItem>{K(kw::ENTER)});
    EXPECT_THROW(zemb::ShowGoodHistory(session, 0), pctest::ScriptEnded);
    EXPECT_EQ(ui::MenuAt(zemb::MENU_DEFAULT_MARKETS).itemCount, 3);
    EXPECT_TRUE(ui::WindowIsOpen(zemb::WIN_BACKDROP)) << "the subject graph waits for its key";
    EXPECT_FALSE(Shown(*frontEnd, "    В данной игре всего"));
}

TEST_F(InfoTest, FinanceStatement) {
    zemb::EnterpriseState& s = session.state;
    s.curWorkCap = 50000;
    s.lastCreditTaken = 1200.3F;
    s.lastDepositWithdrawn = 300;
    s.totalInflows = 51500.2F;
    s.prodCost = 4000;
    s.storageCost = 43;
    s.devTotal = 77.5F;
    s.totalCosts = 9000;
    s.revenueTotal = 20000;
    s.depositInterest = 12.5F;
    s.netProfit = -1234.5F;
    s.lastDeposit = 800;
    s.borrowed = 1500.7F;
    Script({});
    EXPECT_THROW(zemb::ShowFinances(session), pctest::ScriptEnded);
    EXPECT_EQ(RowNow(0, 23, 34), " ФИНАНСЫ ПРЕДПРИЯТИЯ  (выход ESC) ");
    // Window 38 from (2, 1): heading, then the rows with "%10.1f" from interior column 28.
    EXPECT_EQ(RowNow(2, 17, 11), "ПОСТУПЛЕНИЯ");
    EXPECT_EQ(RowNow(3, 4, 27), "Начальный оборотный капитал");
    EXPECT_EQ(RowNow(3, 31, 10), "   50000.0");
    EXPECT_EQ(RowNow(4, 4, 6), "Kредит");
    EXPECT_EQ(RowNow(4, 31, 10), "    1200.3");
    EXPECT_EQ(RowNow(6, 4, 5), "ИТОГО");
    EXPECT_EQ(RowNow(6, 31, 10), "   51500.2");
    // Window 39 from (2, 9).
    EXPECT_EQ(RowNow(10, 12, 20), "ЗАТРАТЫ (ОТЧИСЛЕНИЯ)");
    EXPECT_EQ(RowNow(11, 31, 10), "    4000.0");
    EXPECT_EQ(RowNow(17, 4, 19), "Затраты на хранение");
    EXPECT_EQ(RowNow(17, 31, 10), "      43.0");
    EXPECT_EQ(RowNow(19, 31, 10), "      77.5");
    EXPECT_EQ(RowNow(20, 31, 10), "    9000.0");
    // Window 40 from (45, 1): two-line captions put the value on their second line.
    EXPECT_EQ(RowNow(2, 53, 16), "БАЛАНС КАПИТАЛОВ");
    EXPECT_EQ(RowNow(3, 47, 17), "Выручка от продаж");
    EXPECT_EQ(RowNow(3, 66, 10), "   20000.0");
    EXPECT_EQ(RowNow(4, 47, 11), "Поступления");
    EXPECT_EQ(RowNow(5, 47, 11), "от депозита");
    EXPECT_EQ(RowNow(5, 66, 10), "      12.5");
    EXPECT_EQ(RowNow(11, 47, 14), "ЧИСТАЯ ПРИБЫЛЬ");
    EXPECT_EQ(RowNow(11, 66, 10), "   -1234.5");
    EXPECT_EQ(RowNow(17, 47, 16), "Уровень депозита");
    EXPECT_EQ(RowNow(17, 66, 10), "     800.0");
    EXPECT_EQ(RowNow(18, 47, 13), "Обязательства");
    EXPECT_EQ(RowNow(19, 47, 12), "перед банком");
    EXPECT_EQ(RowNow(19, 66, 10), "    1500.7");
}

TEST_F(InfoTest, OperationalInformation) {
    zemb::EnterpriseState& s = session.state;
    session.turnsPlayed = 2;
    for (int g = 0; g < 3; ++g) {
        s.cap[g][1] = 20.3F + static_cast<float>(g);  // the capacity of turn 2
        s.cap[g][2] = 999;
        s.fixCap[g][2] = 5200 + g;
        s.prodPlan[0][g] = 18 + g;
        s.staff[g] = 40 + g;
        s.unitCost[g] = 71.3F;
        s.stock[0][g] = 7;
    }
    s.price[0][0] = {100, 0, 50, 0, 0};  // average over the priced markets: 75
    Script({});
    EXPECT_THROW(zemb::ShowOperationalInfo(session), pctest::ScriptEnded);
    EXPECT_NE(RowNow(5).find(" ОПЕРАТИВНАЯ ИНФОРМАЦИЯ (выход ESC) "), std::string::npos);
    EXPECT_EQ(RowNow(7, 32, 36), "товар  1      товар  2      товар  3");
    // Window 49 from (5, 5): rows from interior row 3, the columns ending under "товар  N".
    EXPECT_EQ(RowNow(9, 7, 21), "Мощность производства");
    EXPECT_EQ(RowNow(9, 35, 33), Columns({" 20.3", " 21.3", " 22.3"}, 14));
    EXPECT_EQ(RowNow(10, 35, 5), "   18");
    EXPECT_EQ(RowNow(11, 33, 7), " 5200.0");
    EXPECT_EQ(RowNow(14, 35, 5), "   75");
    EXPECT_EQ(RowNow(14, 49, 5), "    0");
    EXPECT_EQ(RowNow(15, 7, 20), "Запасы на складах   ");
}

}  // namespace
