// The construction editors: every field's range, the checks on leaving, the derived start values,
// the counts and the market names.
#include <functional>

#include "construction_fixture.h"
#include "window.h"
#include "zemb/construction/construction.h"
#include "zemb/model/config_file.h"
#include "zemb/model/turn_calc.h"

namespace constest {
namespace {

namespace kw = pc::keyword;
using pctest::Keys;
using Items = std::vector<pctest::ScriptItem>;

const pctest::ScriptItem ESC = K(kw::ESC), DOWN = K(kw::DOWN), RIGHT = K(kw::RIGHT);

// A row describes one visit to one editor. Whatever setup and keys leave alone keeps the fixture's
// base value, so expected numbers such as 5200 for fixed capital or 71.3 for unit cost rest on the
// base variant and change with it.
struct EditorCase {
    // Becomes the last part of the test's name, so it must be unique in the table; keep to letters
    // and digits.
    const char* name;
    void (*editor)(zemb::Session&);
    std::function<void(zemb::Session&)> setup;  // before the editor runs (may be empty)
    Items keys;
    // Gives one number, so a row that checks two fields folds them together: stockAny adds the
    // stock in config and in state (12345 + 12345 = 24690), and demandShareOfGood2Over100 packs
    // both shares as 10 * 1000 + 90 = 10090.
    std::function<double(const zemb::Session&)> value;
    double expected;
    std::vector<std::string> messages;  // trimmed texts of window 7
};

class EditorRangeTest : public ConstructionTest, public ::testing::WithParamInterface<EditorCase> {};

// The script has to be in place before the editor starts, because the editor reads its keys until
// it leaves by itself. Only then are the value, the messages and the windows looked at.
TEST_P(EditorRangeTest, AcceptsAndRefuses) {
    const EditorCase& c = GetParam();
    // Rows without preparation hold an empty std::function, which tests false; calling it would
    // throw std::bad_function_call.
    if (c.setup) c.setup(session);
    RecordingFrontEnd* fe = Script(c.keys);
    c.editor(session);
    // Keys left over mean that the editor returned earlier than the row expects, for example
    // because a refusal that should have kept the form open did not come.
    EXPECT_TRUE(fe->Finished()) << "keys left over";
    // Values such as 71.3 have no exact binary form, hence the tolerance. Neighbouring whole
    // numbers such as 46709 and 46710 are still told apart.
    EXPECT_NEAR(c.value(session), c.expected, 1e-3);
    // The whole list is compared, so a missing, repeated or extra message fails. A row with {}
    // demands that its input passes without any message.
    EXPECT_EQ(Messages(), c.messages);
    // The list joins the windows of the different editors, so a row need not say which ones its
    // own editor opens.
    for (int w : {zemb::WIN_SHARES, zemb::WIN_DYNAMICS, zemb::WIN_ECONOMY, zemb::WIN_ECONOMY_LOWER,
                  zemb::WIN_PRODUCTION_DATA, zemb::WIN_PRODUCTION_DERIVED, zemb::WIN_CREDIT,
                  zemb::WIN_CREDIT_KINDS, zemb::WIN_TRANSPORT, zemb::WIN_BANK}) {
        EXPECT_FALSE(ui::WindowIsOpen(static_cast<int16_t>(w))) << "window " << w;
    }
}

// maxDemandBelow types 9, gets this text and is still in the same field, where 10 is then taken.
const std::string DEMAND_10_9999 = "ПОТРЕБНОСТЬ ИЗМЕНЯЕТСЯ от 10 до 9999";
// Shared by the initial and the final level: 301 is refused in both, while 300 passes in the one
// and 0 in the other.
const std::string DEMAND_0_300 = "ПОТРЕБНОСТЬ ИЗМЕНЯЕТСЯ от 0 до 300";
// The typed share is added to the market's other share as it stands. In demandSharesOver100 the 60
// is refused at once, since good 2 already has 65 (60 + 65 = 125). Good 1 keeps 10, Down leads to
// good 2, and 50 is taken there, which gives 10 + 50 = 60.
const std::string OVER_100_M1 = "На рынке   1  сумма больше 100%";
// Markets are numbered from 1 in the text, so this one belongs to index 2, reached with two steps
// to the right.
const std::string OVER_100_M3 = "На рынке   3  сумма больше 100%";
// Comes on Esc, not on leaving the field: a stabilization start of 0 is refused with an initial
// level of 50 and passes with 100. The form stays open at that field, so the row types 1 and needs
// a second Esc.
const std::string CONTRADICTORY_M1 = "ПРОТИВОРЕЧИВЫЕ ДАННЫЕ на рынке   1";

// Refusals differ by form. Demand dynamics and shares ask again, so their rows type a second
// number; production data puts the old value back, so 999 leaves 5200. Credit over the limit is
// cut without a message, and a deposit of 10000 raises that limit by 10000 x 0.6 = 6000 to 52710.
// Left from the first credit field wraps to the deposit, the last one. The credit kind is typed as
// 1 to 3 but stored as 0 to 2: in "042" the 0 and 4 are passed over and 2 is stored as 1.
const EditorCase EDITOR_CASES[] = {
    // Demand dynamics: fields row by row, one per market (five markets).
    {"maxDemandBelow",
     zemb::EditDemandDynamics,
     {},
     Type("9") + Type("10") + ESC,
     [](const zemb::Session& s) { return s.config.maxDemand[0]; },
     10,
     {DEMAND_10_9999}},
    {"maxDemandTop",
     zemb::EditDemandDynamics,
     {},
     Keys("9999") + ESC,
     [](const zemb::Session& s) { return s.config.maxDemand[0]; },
     9999,
     {}},
    {"initLevelAbove",
     zemb::EditDemandDynamics,
     {},
     Items{DOWN} + Keys("301") + Keys("300") + ESC,
     [](const zemb::Session& s) { return s.config.initLevel[0]; },
     300,
     {DEMAND_0_300}},
    {"finalLevelZero",
     zemb::EditDemandDynamics,
     {},
     Items{DOWN, DOWN} + Keys("301") + Type("0") + ESC,
     [](const zemb::Session& s) { return s.config.finalLevel[0]; },
     0,
     {DEMAND_0_300}},
    {"stabStartAbove",
     zemb::EditDemandDynamics,
     {},
     Repeat(kw::DOWN, 3) + Keys("13") + Keys("12") + ESC,
     [](const zemb::Session& s) { return s.config.stabStart[0]; },
     12,
     {"МАКСИМАЛЬНОЕ ЧИСЛО ПАРТИЙ  12"}},
    {"stabDurationAbove",
     zemb::EditDemandDynamics,
     {},
     Repeat(kw::DOWN, 4) + Keys("101") + Keys("100") + ESC,
     [](const zemb::Session& s) { return s.config.stabDuration[0]; },
     100,
     {"ПЕРИОД СТАБИЛИЗАЦИИ до 100 %"}},
    {"stabStartZeroNeedsFullLevel",
     zemb::EditDemandDynamics,
     [](zemb::Session& s) { s.config.initLevel[0] = 50; },
     Repeat(kw::DOWN, 3) + Type("0") + ESC + Type("1") + ESC,
     [](const zemb::Session& s) { return s.config.stabStart[0]; },
     1,
     {CONTRADICTORY_M1}},
    {"stabStartZeroAtFullLevel",
     zemb::EditDemandDynamics,
     [](zemb::Session& s) { s.config.initLevel[0] = 100; },
     Repeat(kw::DOWN, 3) + Type("0") + ESC,
     [](const zemb::Session& s) { return s.config.stabStart[0]; },
     0,
     {}},
    {"marketsOutOfPlayNotChecked",
     zemb::EditDemandDynamics,
     [](zemb::Session& s) {
         // Only the market indexes 0 and 1 stay in play, so index 3 lies outside the check made on
         // leaving.
         s.config.markets = 2;
         // The same pair, 0 with level 50, holds the form open in stabStartZeroNeedsFullLevel;
         // here a single Esc has to be enough.
         s.config.stabStart[3] = 0;
         s.config.initLevel[3] = 50;
     },
     Items{ESC},
     [](const zemb::Session& s) { return s.config.stabStart[3]; },
     0,
     {}},

    // Shares of goods 1 and 2: good 1 of market m is field m, good 2 field 5 + m. A share that
    // would make the market's sum over 100 is not taken; the market's first field is asked again.
    {"demandSharesOver100",
     zemb::EditDemandShares,
     {},
     Type("60") + DOWN + Type("50") + ESC,
     [](const zemb::Session& s) { return s.config.demandShare1[0] + s.config.demandShare2[0]; },
     60,
     {OVER_100_M1}},
    {"demandShareOver100Alone",
     zemb::EditDemandShares,
     [](zemb::Session& s) { s.config.demandShare2[0] = 0; },
     Type("150") + Type("100") + ESC,
     [](const zemb::Session& s) { return s.config.demandShare1[0]; },
     100,
     {OVER_100_M1}},
    {"demandShareOfGood2Over100",
     zemb::EditDemandShares,
     {},
     Items{DOWN} + Type("95") + Items{DOWN} + Type("90") + ESC,
     [](const zemb::Session& s) { return s.config.demandShare1[0] * 1000 + s.config.demandShare2[0]; },
     10 * 1000 + 90,
     {OVER_100_M1}},
    {"demandSharesThirdMarket",
     zemb::EditDemandShares,
     {},
     Items{RIGHT, RIGHT} + Type("90") + Type("30") + ESC,
     [](const zemb::Session& s) { return s.config.demandShare1[2]; },
     30,
     {OVER_100_M3}},
    {"demandSharesExactly100",
     zemb::EditDemandShares,
     {},
     Type("35") + ESC,
     [](const zemb::Session& s) { return s.config.demandShare1[0]; },
     35,
     {}},
    {"moneySharesOver100",
     zemb::EditMoneyShares,
     {},
     Keys("70") + Items{K(kw::ENTER)} + Type("60") + ESC,
     [](const zemb::Session& s) { return s.config.moneyShare1[0]; },
     60,
     {OVER_100_M1}},

    // Economy: inflation, profit tax, then the money supply of each market.
    {"profitTaxAbove",
     zemb::EditEconomyParameters,
     {},
     Items{RIGHT} + Type("101") + Type("100") + ESC,
     [](const zemb::Session& s) { return s.config.profitTax; },
     100,
     {"Налог не менее 0 и не более 100"}},
    {"profitTaxZero",
     zemb::EditEconomyParameters,
     {},
     Items{RIGHT} + Type("0") + ESC,
     [](const zemb::Session& s) { return s.config.profitTax; },
     0,
     {}},
    {"inflationWholePart",
     zemb::EditEconomyParameters,
     {},
     Keys("9.5") + ESC,
     [](const zemb::Session& s) { return s.config.inflation; },
     9,
     {}},
    {"moneySupply",
     zemb::EditEconomyParameters,
     {},
     Items{RIGHT, RIGHT, RIGHT} + Keys("12345.6") + ESC,
     [](const zemb::Session& s) { return s.config.moneySupply[1]; },
     12345.6,
     {}},

    // Production data: rows of three goods.
    {"fixedCapitalBelow",
     zemb::EditProductionData,
     {},
     Type("999") + ESC,
     [](const zemb::Session& s) { return s.config.fixedCapital[0]; },
     5200,
     {"Основной капитал не менее   1000"}},
    {"fixedCapitalLeast",
     zemb::EditProductionData,
     {},
     Type("1000") + ESC,
     [](const zemb::Session& s) { return s.config.fixedCapital[0]; },
     1000,
     {}},
    {"fixedCapitalAbove",
     zemb::EditProductionData,
     {},
     Type("100001") + ESC,
     [](const zemb::Session& s) { return s.config.fixedCapital[0]; },
     5200,
     {"Основной капитал не более  100000"}},
    {"fixedCapitalMost",
     zemb::EditProductionData,
     {},
     Type("100000") + ESC,
     [](const zemb::Session& s) { return s.config.fixedCapital[0]; },
     100000,
     {}},
    {"depreciationBelow",
     zemb::EditProductionData,
     {},
     Items{DOWN} + Type("0.5") + ESC,
     [](const zemb::Session& s) { return s.config.depreciation[0]; },
     2,
     {"Hорма амортизации не менее 1 и не более 20"}},
    {"depreciationAbove",
     zemb::EditProductionData,
     {},
     Items{DOWN} + Type("21") + ESC,
     [](const zemb::Session& s) { return s.config.depreciation[0]; },
     2,
     {"Hорма амортизации не менее 1 и не более 20"}},
    {"depreciationEdges",
     zemb::EditProductionData,
     {},
     Items{DOWN} + Type("1") + Type("20") + ESC,
     [](const zemb::Session& s) { return s.config.depreciation[0] + s.config.depreciation[1]; },
     21,
     {}},
    {"stockAny",
     zemb::EditProductionData,
     {},
     Items{DOWN, DOWN} + Type("12345") + ESC,
     [](const zemb::Session& s) { return s.config.stock[0] + s.state.stock[0][0]; },
     24690,
     {}},
    {"unitCostBelow",
     zemb::EditProductionData,
     {},
     Repeat(kw::DOWN, 3) + Type("0.5") + ESC,
     [](const zemb::Session& s) { return s.config.unitCost[0]; },
     71.3,
     {"Себестоимость не менее 1 и не более 10000"}},
    {"unitCostAbove",
     zemb::EditProductionData,
     {},
     Repeat(kw::DOWN, 3) + Type("10001") + ESC,
     [](const zemb::Session& s) { return s.config.unitCost[0]; },
     71.3,
     {"Себестоимость не менее 1 и не более 10000"}},
    {"unitCostMost",
     zemb::EditProductionData,
     {},
     Repeat(kw::DOWN, 3) + Type("10000") + ESC,
     [](const zemb::Session& s) { return s.config.unitCost[0] + s.state.unitCost[0]; },
     20000,
     {}},

    // Start finance: working capital, initial credit, credit kind, deposit.
    // Credit limit of the base variant: (5200 + 7410 + 15240 + 0 + 50000) x 0.6 = 46710.
    {"creditCutToLimit",
     zemb::EditCreditTerms,
     {},
     Items{RIGHT} + Type("99999") + ESC,
     [](const zemb::Session& s) { return s.config.initialCredit; },
     46710,
     {}},
    {"creditBelowLimit",
     zemb::EditCreditTerms,
     {},
     Items{RIGHT} + Type("46709") + ESC,
     [](const zemb::Session& s) { return s.config.initialCredit; },
     46709,
     {}},
    {"creditLimitFollowsDeposit",
     zemb::EditCreditTerms,
     {},
     Items{K(kw::LEFT)} + Type("10000") + Items{RIGHT} + Type("99999") + ESC,
     [](const zemb::Session& s) { return s.config.initialCredit; },
     52710,
     {}},
    {"creditKindZeroAndFour",
     zemb::EditCreditTerms,
     {},
     Items{RIGHT, RIGHT} + Keys("042") + ESC,
     [](const zemb::Session& s) { return s.config.creditKind; },
     1,
     {}},
    {"creditKindThree",
     zemb::EditCreditTerms,
     {},
     Items{RIGHT, RIGHT} + Keys("3") + ESC,
     [](const zemb::Session& s) { return s.config.creditKind; },
     2,
     {}},
    {"workingCapitalAny",
     zemb::EditCreditTerms,
     {},
     Type("1234567") + ESC,
     [](const zemb::Session& s) { return s.config.initialWorkingCapital + s.state.curWorkCap; },
     2469134,
     {}},

    // Transport and bank: no limits.
    {"transportDistance",
     zemb::EditTransport,
     {},
     Type("3.5") + ESC,
     [](const zemb::Session& s) { return s.config.distance[0]; },
     3.5,
     {}},
    {"transportCost",
     zemb::EditTransport,
     {},
     Items{DOWN} + Type("0") + ESC,
     [](const zemb::Session& s) { return s.config.transportCost[0]; },
     0,
     {}},
    {"bankCreditRate",
     zemb::EditBankRates,
     {},
     Keys("45") + ESC,
     [](const zemb::Session& s) { return s.config.creditRate[0]; },
     45,
     {}},
    {"bankDepositRate",
     zemb::EditBankRates,
     {},
     Items{DOWN} + Keys("15") + ESC,
     [](const zemb::Session& s) { return s.config.depositRate; },
     15,
     {}},
};

// The generator yields names such as Editors/EditorRangeTest.AcceptsAndRefuses/maxDemandBelow, so
// one row can be run alone with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(Editors, EditorRangeTest, ::testing::ValuesIn(EDITOR_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

// A share over 100 is not taken: good 3's share never shows below 0.
TEST_F(ConstructionTest, AShareOver100LeavesTheOldShareAndTheRest) {
    // Good 2 holds 65, so the sum would be 150 + 65 = 215.
    Script(Type("150") + Items{ESC});
    zemb::EditDemandShares(session);
    // The form is no longer on the screen once the editor has returned, so its text is read from
    // the last screen recorded with a key.
    const Screen s = frontEnd->KeyScreens().back();
    // The window's interior starts one cell inside its corner, at column 3 and row 5, and the
    // form's own row 8 and column 12 are added to that. The rest is 100 - 10 - 65 = 25; with 150
    // kept it would be -115.
    EXPECT_EQ(Trim(RowText(s, 5 + 8, 3 + 12, 6)), "25");
    EXPECT_FLOAT_EQ(session.config.demandShare1[0], 10.0f);
    EXPECT_EQ(Messages(), std::vector<std::string>{OVER_100_M1});
}

// Good 3's share is 100 less the whole parts of goods 1 and 2, shown under them.
TEST_F(ConstructionTest, DemandSharesShowTheRestOnWholeNumbers) {
    // Enter after 10.7 goes on to market 2, so Left has to return to market 1 before Down reaches
    // its good 2.
    Script(Type("10.7") + Items{K(kw::LEFT), DOWN} + Type("65.9") + Items{ESC});
    zemb::EditDemandShares(session);
    // Window 27 (2,4)-(76,16): good 3's row is interior row 8, market 1's column 12.
    const Screen s = frontEnd->KeyScreens().back();
    // Whole parts give 100 - 10 - 65 = 25, where the exact shares would give 100 - 76.6 = 23.4.
    EXPECT_EQ(Trim(RowText(s, 5 + 8, 3 + 12, 6)), "25");
    EXPECT_EQ(Trim(RowText(s, 5 + 8, 3 + 24, 6)), "25");  // market 2: 100 - 10 - 65
    EXPECT_TRUE(Messages().empty());
}

// Columns 9 apart hold eight characters of a name; the leading blanks of the base names do not count.
TEST_F(ConstructionTest, DemandDynamicsHeadsTheColumnsWithTheNamesWithoutLeadingBlanks) {
    // Esc alone is enough, because the heads are already drawn when the first key is read.
    Script(Items{ESC});
    zemb::EditDemandDynamics(session);
    // Window 28 (2,4)-(76,20): the names on interior row 2 from column 30, 9 apart.
    const Screen s = frontEnd->KeyScreens().back();
    // The stored name has two blanks in front. Cutting it to eight characters without skipping
    // them would show only "Поволж" after the blanks.
    EXPECT_EQ(RowText(s, 5 + 2, 3 + 30, 9), "Поволжье ");
    EXPECT_EQ(RowText(s, 5 + 2, 3 + 39, 9), "Урал     ");
    // The ten characters of Зап.Сибирь are cut to eight, and the ninth cell stays blank so that
    // neighbouring names do not run together.
    EXPECT_EQ(RowText(s, 5 + 2, 3 + 48, 9), "Зап.Сиби ");
    // The fifth market stands at 30 + 4 x 9 = 66.
    EXPECT_EQ(RowText(s, 5 + 2, 3 + 66, 5), "Центр");
}

TEST_F(ConstructionTest, RaisingFixedCapitalRaisesCapacityAndKeepsProduction) {
    Script(Type("10400") + Items{ESC});
    zemb::EditProductionData(session);
    EXPECT_FLOAT_EQ(session.state.fixCap[0][0], 10400);
    EXPECT_FLOAT_EQ(session.state.cap[0][0], 40);  // 10400 / 5200 x 20
    // Capacity bounds the plan but does not drive it: 20 still fits under 40, so the plan stays.
    EXPECT_FLOAT_EQ(session.state.prodPlan[0][0], 20);
    // Staff is derived again from the new capital: 10400 / 31 = 335.48, which the window shows
    // without decimals.
    EXPECT_NEAR(session.state.staff[0], 10400.0 / 31, 1e-3);
    // Window 30 (3,16)-(77,22): staff on interior row 2, capacity on row 3, good 1 at column 28.
    const Screen s = frontEnd->KeyScreens().back();
    EXPECT_EQ(Trim(RowText(s, 17 + 2, 4 + 28, 6)), "335");
    EXPECT_EQ(Trim(RowText(s, 17 + 3, 4 + 28, 6)), "40.0");
}

TEST_F(ConstructionTest, LoweringFixedCapitalCutsProductionAndSalesPlan) {
    // 1000 is the least capital the form takes, so this is the deepest cut that can be typed.
    Script(Type("1000") + Items{ESC});
    zemb::EditProductionData(session);
    const double capacity = 1000.0 / 5200 * 20;  // 3.85
    EXPECT_NEAR(session.state.cap[0][0], capacity, 1e-4);
    // The old plan of 20 no longer fits, so it is lowered to the capacity, not refused.
    EXPECT_NEAR(session.state.prodPlan[0][0], capacity, 1e-4);
    // Sales plans are whole numbers: 3.85 / 5 = 0.77 becomes 0 in each market, although production
    // itself stays above 0.
    for (int m = 0; m < 5; ++m) EXPECT_EQ(session.state.salesPlan[0][0][m], 0) << m;  // 3.85 / 5 below 1
    // Only good 1 was edited, so good 2 must keep its share per market.
    EXPECT_EQ(session.state.salesPlan[0][1][0], 6);                                   // good 2: 30 / 5
}

TEST_F(ConstructionTest, LeavingTheCreditFormTakesTheInitialCredit) {
    // Non-zero leftovers in all three entries show that leaving the form replaces the whole array,
    // not just the entry of the chosen kind.
    session.state.creditTake = {1, 2, 3};
    // Enter after the amount moves on to the credit kind, where 2 selects index 1.
    Script(Items{RIGHT} + Type("20000") + Keys("2") + Items{ESC});
    zemb::EditCreditTerms(session);
    EXPECT_EQ(session.config.creditKind, zemb::CREDIT_MEDIUM);
    EXPECT_FLOAT_EQ(session.state.creditTake[0], 0);
    EXPECT_FLOAT_EQ(session.state.creditTake[1], 20000);
    EXPECT_FLOAT_EQ(session.state.creditTake[2], 0);
    EXPECT_EQ(session.state.creditTakenTurn, 0);
    // The first repayment turn goes with the kind: 3 for medium, and in the next test 6 for long
    // and 0 for short.
    EXPECT_EQ(session.state.earliestRepayTurn, 3);
    // Window 31 (32,12)-(75,22): the limit line on interior row 3.
    EXPECT_EQ(Trim(RowText(frontEnd->KeyScreens().back(), 13 + 3, 33, 40)), "Сумма кредита не более 46710");
}

TEST_F(ConstructionTest, LongTermInitialCreditIsRepaidFromTheSixthTurn) {
    Script(Items{RIGHT} + Type("100") + Keys("3") + Items{ESC});
    zemb::EditCreditTerms(session);
    EXPECT_EQ(session.state.earliestRepayTurn, 6);
    // The second visit starts from the session the first one left, so the amount of 100 is still
    // there and only the kind changes.
    Script(Items{RIGHT, RIGHT} + Keys("1") + Items{ESC});
    zemb::EditCreditTerms(session);
    EXPECT_EQ(session.state.earliestRepayTurn, 0);
    // The same 100 now counts as short-term credit.
    EXPECT_FLOAT_EQ(session.state.creditTake[0], 100);
}

// --- counts and names ---

TEST_F(ConstructionTest, CompetitorsAreAskedUntilInRange) {
    // Neither 4 nor the bare Enter after it ends the question; 2 does.
    Script(Type("4") + Items{K(kw::ENTER)} + Type("2"));
    zemb::ConfigAskCompetitors(session);
    // The player's own enterprise is counted too: 2 competitors + 1 = 3.
    EXPECT_EQ(session.config.enterprises, 3);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_COMPETITORS));
}

TEST_F(ConstructionTest, NoCompetitorsIsOneEnterprise) {
    // Starting from 4 proves that the 1 below comes from the answer.
    session.config.enterprises = 4;
    Script(Type("0"));
    zemb::ConfigAskCompetitors(session);
    EXPECT_EQ(session.config.enterprises, 1);
}

TEST_F(ConstructionTest, FewerMarketsSpreadTheSalesPlanAgain) {
    // 0 and 6 are refused and 2 is taken. Right and Enter then answer no to the question about new
    // names, which is why the old name is checked at the end.
    Script(Type("0") + Type("6") + Type("2") + Items{RIGHT, K(kw::ENTER)});
    zemb::ConfigAskMarkets(session);
    EXPECT_EQ(session.config.markets, 2);
    // Production 20, 30, 50 over two markets.
    EXPECT_FLOAT_EQ(session.state.salesPlan[0][0][0], 10);
    // The indexes after the first are good and market: good 2 sells 30 / 2 = 15 in market 2.
    EXPECT_FLOAT_EQ(session.state.salesPlan[0][1][1], 15);
    EXPECT_FLOAT_EQ(session.state.salesPlan[0][2][0], 25);
    EXPECT_STREQ(session.config.marketNames[0].data(), "  Поволжье");
}

TEST_F(ConstructionTest, MarketNamesRefuseBlanksAndKeepEmptyOnes) {
    session.config.markets = 3;
    // The first Enter says yes. The name with a blank inside is refused and asked again, and the
    // Enter after it, with nothing typed, keeps the second market's old name.
    Script(Items{K(kw::ENTER)} + Type("Север") + Type("Юг Запад") + Items{K(kw::ENTER)} +
           Keys("Восток12345"));
    zemb::RenameMarkets(session);
    EXPECT_STREQ(session.config.marketNames[0].data(), "Север");
    // The kept name retains its stored blanks, although a typed name may not contain any.
    EXPECT_STREQ(session.config.marketNames[1].data(), "  Урал    ");
    EXPECT_STREQ(session.config.marketNames[2].data(), "Восток1234");  // the field holds ten characters
    // The expected text is taken from the status itself, so rewording it does not break the test.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{Trim(zemb::ConfigStatusText(zemb::ConfigStatus::badName))});
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_MARKET_NAMES));
}

TEST_F(ConstructionTest, NamesAreNotAskedWhenTheAnswerIsNo) {
    // Esc at the yes/no question counts as no.
    Script(Items{ESC});
    zemb::RenameMarkets(session);
    EXPECT_STREQ(session.config.marketNames[0].data(), "  Поволжье");
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_YES_NO));
}

// Each item moves the menu one down.
TEST_F(ConstructionTest, TheMenuMovesOnAfterAnItem) {
    // One script feeds both menu steps: Down, Enter and the answer 1 belong to the first, the next
    // Enter, 15 and Esc to the second.
    Script(Items{DOWN, K(kw::ENTER)} + Type("1") + Items{K(kw::ENTER)} + Keys("15") + Items{ESC});
    zemb::ConfigMenuStep(session);
    EXPECT_EQ(session.config.enterprises, 2);
    EXPECT_EQ(session.vMenuItem, 2);
    // Set by hand, so that the second step's Enter picks the bank without any arrow keys.
    session.vMenuItem = 5;
    zemb::ConfigMenuStep(session);  // the bank
    EXPECT_EQ(session.config.creditRate[0], 15);
    EXPECT_EQ(session.vMenuItem, 6);
}

}  // namespace
}  // namespace constest
