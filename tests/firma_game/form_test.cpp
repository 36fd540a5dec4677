// The decision form: its keys, the typed values, the sales plan's warning on entry, the F-keys.
#include <array>

#include "firma/decision_form.h"
#include "firma/model/turn_model.h"
#include "firma/windows.h"
#include "game_fixture.h"
#include "globals.h"

namespace firmatest {
namespace {

using firma::FormRow;
using pc::keyword::BACKSPACE;
using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::UP;
constexpr uint16_t F2 = pc::keyword::F(2), F4 = pc::keyword::F(4), F9 = pc::keyword::F(9);

// Production, innovation, marketing, capital investment, price, sales plan.
using Decisions = std::array<float, 6>;
constexpr Decisions START = {60, 0, 100, 140, 40, 50};

Decisions DecisionsOf(const firma::ManagerDecision& d) {
    return {d.productionPlan, d.innovation, d.marketing, d.capitalInvestment, d.price, d.salesPlan};
}

struct FormCase {
    const char* name;
    std::vector<pctest::ScriptItem> keys;
    FormRow row;  // where the form waits at the end
    Decisions decisions;
};

std::vector<pctest::ScriptItem> Text(const std::string& s) {
    return pctest::Keys(s);
}

class FormKeys : public FirmaTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormKeys, RowAndDecisions) {
    const FormCase& c = GetParam();
    Script(c.keys);
    RunForm();
    EXPECT_EQ(session.formRow, c.row);
    EXPECT_EQ(DecisionsOf(session.model.state.decision), c.decisions);
    EXPECT_EQ(topics.back(), firma::FormTopic(c.row));
    EXPECT_TRUE(Messages().empty());
    // The mark stands beside the current row only; the field is empty, the values shown.
    for (int i = 0; i < firma::FORM_ROWS; ++i) {
        const auto row = static_cast<FormRow>(i);
        const int line = firma::FormLineOf(row);
        EXPECT_EQ(WindowRow(firma::WIN_FORM, line, firma::FORM_MARK_COL, 1), row == c.row ? "\x11" : " ")
            << i;
        EXPECT_EQ(WindowRow(firma::WIN_FORM, line, firma::FORM_FIELD_COL, firma::FORM_FIELD_CHARS), "    ")
            << i;
        char shown[16];
        std::snprintf(shown, sizeof shown, "%-5.0f",
                      static_cast<double>(c.decisions[static_cast<std::size_t>(i)]));
        EXPECT_EQ(WindowRow(firma::WIN_FORM, line, firma::FORM_VALUE_COL, 5), shown) << i;
    }
}

const FormCase FORM_CASES[] = {
    {"DownGoesToTheNextRow", {K(DOWN)}, FormRow::Innovation, START},
    {"EnterOnTheEmptyFieldGoesToTheNextRow", {K(ENTER), K(ENTER)}, FormRow::Marketing, START},
    {"UpOnTheFirstRowGoesToTheSalesPlan", {K(UP)}, FormRow::SalesPlan, START},
    {"EnterOnTheEmptySalesPlanGoesToProduction", {K(UP), K(ENTER)}, FormRow::ProductionPlan, START},
    {"DownOnTheSalesPlanGoesToProduction", {K(UP), K(DOWN)}, FormRow::ProductionPlan, START},
    {"UpGoesBackARow", {K(DOWN), K(DOWN), K(UP)}, FormRow::Innovation, START},
    {"TypedNumberIsStoredAndTheRowEditedAgain",
     Type("75"),
     FormRow::ProductionPlan,
     {75, 0, 100, 140, 40, 50}},
    {"FourCharactersEndTheEntryByThemselves",
     Text("1234"),
     FormRow::ProductionPlan,
     {1234, 0, 100, 140, 40, 50}},
    {"TheFifthCharacterBeginsTheNextEntry", Type("12345"), FormRow::ProductionPlan, {5, 0, 100, 140, 40, 50}},
    {"OtherKeysAreIgnored", Type("4x2"), FormRow::ProductionPlan, {42, 0, 100, 140, 40, 50}},
    {"BackspaceErasesTheLastCharacter",
     Text("45") + std::vector{K(BACKSPACE)} + Type("7"),
     FormRow::ProductionPlan,
     {47, 0, 100, 140, 40, 50}},
    {"APointMakesAReal", Type("2.5"), FormRow::ProductionPlan, {2.5f, 0, 100, 140, 40, 50}},
    {"ZeroIsAValue", std::vector{K(DOWN), K(DOWN)} + Type("0"), FormRow::Marketing, {60, 0, 0, 140, 40, 50}},
    {"AMoveDropsWhatWasTyped", Text("12") + std::vector{K(DOWN)}, FormRow::Innovation, START},
    // F4 shows the history; Esc comes back to the same row.
    {"F4DropsWhatWasTypedAndStays", Text("12") + std::vector{K(F4), K(pc::keyword::ESC)},
     FormRow::ProductionPlan, START},
    {"EachRowItsDecision",
     Type("61") + std::vector{K(DOWN)} + Type("7") + std::vector{K(DOWN)} + Type("120") +
         std::vector{K(DOWN)} + Type("200") + std::vector{K(DOWN)} + Type("45") + std::vector{K(DOWN)} +
         Type("30"),
     FormRow::SalesPlan,
     {61, 7, 120, 200, 45, 30}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormKeys, ::testing::ValuesIn(FORM_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

// Stock 31 and the plan of 60 (capacity 64): a sales plan above 91.5 is reported as it is typed, for
// 1500 ms, and kept; the other rows never warn, even when they make the sales plan too high.
TEST_F(FirmaTest, SalesPlanAboveStockAndProductionIsReportedOnEntry) {
    struct Case {
        std::vector<pctest::ScriptItem> keys;
        float salesPlan, productionPlan;
        bool warned;
    };
    const Case cases[] = {
        {std::vector{K(UP)} + Type("91"), 91, 60, false},
        {std::vector{K(UP)} + Type("91.6"), 91.6f, 60, true},
        {std::vector{K(UP)} + Type("92"), 92, 60, true},
        {Type("0"), 50, 0, false},  // production 0: 50 > 31.5, not checked here
        {Type("0") + std::vector{K(UP)} + Type("40"), 40, 0, true},       // then the sales plan is
        {Type("100") + std::vector{K(UP)} + Type("95"), 95, 100, false},  // 31 + capacity 64 + 0.5
        {Type("100") + std::vector{K(UP)} + Type("96"), 96, 100, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Script(c.keys);
        RunForm();
        EXPECT_FLOAT_EQ(session.model.state.decision.salesPlan, c.salesPlan);
        EXPECT_FLOAT_EQ(session.model.state.decision.productionPlan, c.productionPlan);
        if (c.warned) {
            ASSERT_EQ(Messages(), std::vector<std::string>{"ПЛАН СБЫТА ЗАВЫШЕН !"});
            EXPECT_EQ(DelayMs().back(), 1500u);
        } else {
            EXPECT_TRUE(Messages().empty());
        }
        EXPECT_EQ(session.model.state.turnsInBlock, 0);
    }
}

// The cursor is shown while a field waits and hidden while a message stands.
TEST_F(FirmaTest, CursorShownInTheFieldHiddenUnderAMessage) {
    Script(std::vector{K(UP)} + Type("99"));
    RunForm();
    EXPECT_EQ(ui::cursorVisible, 1);
    ASSERT_EQ(Messages().size(), 1u);
}

TEST_F(FirmaTest, F2ComputesTheTurnFromAnyRowAndStays) {
    Script({K(DOWN), K(DOWN), K(F2)});
    RunForm();
    EXPECT_EQ(session.model.state.turnsInBlock, 1);
    EXPECT_EQ(session.formRow, FormRow::Marketing);
    EXPECT_EQ(WindowRow(firma::WIN_TURN_HEADING, 0), " партия :  1 ");
}

// Before the block's first turn F9 only says so, for 2500 ms.
TEST_F(FirmaTest, F9AtTheStartOfABlock) {
    Script({K(F9)});
    RunForm();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Начало игpы"});
    EXPECT_EQ(DelayMs().back(), 2500u);
    EXPECT_EQ(frontEnd->Bells(), 0);
    EXPECT_EQ(session.model.turnSlots.index, 0);
    EXPECT_EQ(session.model.blockNumber, 1);
}

}  // namespace
}  // namespace firmatest
