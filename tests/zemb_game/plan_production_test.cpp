// The production form: what each field takes and what it refuses.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game_fixture.h"
#include "zemb/play/plan.h"

namespace zembtest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ESC;
using pc::keyword::RIGHT;

struct ProductionCase {
    const char* name;
    int row;  // 0 production, 1 amortisation, 2 development, 3 reconstruction
    int good;
    const char* typed;
    float expected;
    bool refused;
};

class ProductionForm : public GameTest, public ::testing::WithParamInterface<ProductionCase> {};

// Capacities at the start of a block: 20, 31 and 50.
const ProductionCase PRODUCTION_CASES[] = {
    {"BelowCapacity", 0, 0, "19.5", 19.5f, false},
    {"EqualToCapacity", 0, 1, "31", 31.0f, false},
    {"AboveCapacity", 0, 0, "21", 20.0f, true},
    {"JustAboveCapacity", 0, 2, "50.1", 50.0f, true},
    {"AmortisationAnyValue", 1, 0, "9999999", 9999999.0f, false},
    {"DevelopmentAnyValue", 2, 1, "12345", 12345.0f, false},
    {"ReconstructionAnyValue", 3, 2, "0", 0.0f, false},
};

float& FieldOf(zemb::Session& session, int row, int good) {
    return row == 0   ? session.state.prodPlan[0][good]
           : row == 1 ? session.state.amortPlan[good]
           : row == 2 ? session.state.devPlan[good]
                      : session.state.reconPlan[good];
}

TEST_P(ProductionForm, TakesOrRefusesTheValue) {
    const ProductionCase& c = GetParam();
    Script(Repeat(DOWN, c.row) + Repeat(RIGHT, c.good) + Type(c.typed) + std::vector{K(ESC)});
    zemb::EditProductionPlan(session);
    EXPECT_FLOAT_EQ(FieldOf(session, c.row, c.good), c.expected);
    if (c.refused) {
        EXPECT_EQ(Messages(), std::vector<std::string>{pctest::TrimEnd(zemb::MSG_OVER_CAPACITY)});
    } else {
        EXPECT_TRUE(Messages().empty());
    }
    EXPECT_TRUE(frontEnd->Finished());
}

INSTANTIATE_TEST_SUITE_P(Fields, ProductionForm, ::testing::ValuesIn(PRODUCTION_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameTest, RefusedProductionIsBlankedAndAskedAgain) {
    Script(Type("25") + Type("18") + std::vector{K(ESC)});
    zemb::EditProductionPlan(session);
    EXPECT_FLOAT_EQ(session.state.prodPlan[0][0], 18.0f);
    EXPECT_EQ(Messages().size(), 1u);
}

// The next turn produces within capacity slot turnsPlayed (slot 0 before the first turn): the form
// shows and checks that slot, with the fixed capital of the same slot.
TEST_F(GameTest, ProductionIsCheckedAgainstTheCapacityTheTurnWillUse) {
    struct Case {
        int16_t turnsPlayed;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {0, "20", false}, {0, "21", true},   {1, "24.5", false}, {1, "25", true},
        {3, "40", false}, {3, "40.1", true}, {3, "24.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " after " + std::to_string(c.turnsPlayed));
        session.turnsPlayed = c.turnsPlayed;
        session.state.prodPlan[0][0] = 1;
        session.state.cap[0] = {};
        session.state.cap[0][0] = 20.0f;
        session.state.cap[0][1] = 24.5f;
        session.state.cap[0][2] = 60.0f;  // the capacity of the last turn played
        session.state.cap[0][3] = 40.0f;
        session.state.fixCap[0][c.turnsPlayed] = 1234.5f;
        Script(Type(c.typed) + std::vector{K(ESC)});
        zemb::EditProductionPlan(session);
        char shown[16];
        std::snprintf(shown, sizeof shown, "%7.1f", session.state.cap[0][c.turnsPlayed]);
        EXPECT_EQ(ScreenRow(16, 37, 7), shown);
        EXPECT_EQ(ScreenRow(17, 37, 7), " 1234.5");
        EXPECT_FLOAT_EQ(session.state.prodPlan[0][0],
                        c.refused ? 1.0f : static_cast<float>(std::atof(c.typed)));
        EXPECT_EQ(Messages().size(), c.refused ? 1u : 0u);
    }
}

// A capacity such as 20.4 is held a little below its decimal; typed as shown, it is no excess.
TEST_F(GameTest, ProductionEqualToAFractionalCapacityIsAccepted) {
    session.state.cap[0][0] = 20.4f;
    session.state.cap[1][0] = 30.1f;
    Script(Type("20.4") + Type("30.2") + Type("30.1") + std::vector{K(ESC)});
    zemb::EditProductionPlan(session);
    EXPECT_FLOAT_EQ(session.state.prodPlan[0][0], 20.4f);
    EXPECT_FLOAT_EQ(session.state.prodPlan[0][1], 30.1f);
    EXPECT_EQ(Messages(), std::vector<std::string>{pctest::TrimEnd(zemb::MSG_OVER_CAPACITY)});  // 30.2 only
}

TEST_F(GameTest, ProductionFormShowsCapacityCapitalStaffCostAndStock) {
    session.state.stock[0][1] = 7;
    Script({K(ESC)});
    zemb::EditProductionPlan(session);
    // Window 46 starts at row 15; the values stand at window column 32 + 14 x good.
    EXPECT_EQ(ScreenRow(16, 6, 21), "Мощность производства");
    EXPECT_EQ(ScreenRow(16, 37, 7), "   20.0");
    EXPECT_EQ(ScreenRow(16, 51, 7), "   31.0");
    EXPECT_EQ(ScreenRow(17, 65, 7), "15240.0");
    EXPECT_EQ(ScreenRow(20, 51, 7), "      7");
    // The form itself: production of good 1 in its field is blanked for typing, good 2 shows 30.
    EXPECT_EQ(ScreenRow(5, 51, 7), "   30.0");
}

}  // namespace
}  // namespace zembtest
