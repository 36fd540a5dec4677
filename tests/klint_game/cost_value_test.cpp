// F6 in the main menu: the cost value's field as key sequences.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"
#include "klint/windows.h"
#include "window.h"

namespace klinttest {
namespace {

namespace kw = pc::keyword;

// Window 44 spans columns 20-62, rows 8-13: its row 2 is screen row 11, the value at column 20 is
// screen column 41, the field at column 13 screen column 34, the refusal at column 9 column 30.
constexpr int ROW = 11, VALUE_X = 41, FIELD_X = 34, REFUSED_X = 30;
constexpr const char* REFUSED = "Нарушение условий (см.F1)";

class CostValueTest : public GameTest {};

TEST_F(CostValueTest, KeySequences) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;  // Esc follows
        float costValue;
        int refusals;
    };
    const Case cases[] = {
        {"Esc at once", {}, 4, 0},
        {"an empty field is asked again", {K(kw::ENTER)}, 4, 0},
        {"0 is refused", Typed("0"), 4, 1},
        {"1 is taken", Typed("1"), 1, 0},
        {"100 is taken", Typed("100"), 100, 0},
        {"150 is refused", Typed("150"), 4, 1},
        {"101 is refused", Typed("101"), 4, 1},
        {"a fourth digit is not typed", Typed("1005"), 100, 0},
        {"7, then Esc", Typed("7"), 7, 0},
        {"a point, letters and F-keys are ignored",
         pctest::Keys("4.x") + std::vector<pctest::ScriptItem>{K(kw::F(4)), K(kw::F(9))} + Typed("2"), 42, 0},
        {"Backspace takes the last digit back",
         pctest::Keys("12") + std::vector{K(kw::BACKSPACE)} + Typed("5"), 15, 0},
        {"the value taken is kept when a later one is refused", Typed("9") + Typed("0"), 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Script(c.keys + std::vector{K(kw::ESC)});
        Run([this] { klint::CostValueEntry(*session); });
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_EQ(session->model.costValue, c.costValue);
        EXPECT_EQ(frontEnd->Bells(), c.refusals);
        const std::vector<Screen> refused = ShownFor(3000);
        ASSERT_EQ(static_cast<int>(refused.size()), c.refusals);
        for (const Screen& s : refused) {
            EXPECT_EQ(RowOf(s, ROW, REFUSED_X, 25), REFUSED);
            EXPECT_EQ(AttrOf(s, REFUSED_X, ROW), 0x1E);
        }
        EXPECT_FALSE(ui::WindowIsOpen(klint::WIN_COST_VALUE));
    }
}

TEST_F(CostValueTest, TheWindowTheValueAndTheField) {
    Script(pctest::Keys("1005") + std::vector{K(kw::ENTER), K(kw::ESC)});
    Run([this] { klint::CostValueEntry(*session); });
    ASSERT_EQ(frontEnd->waits.size(), 6u);
    const Screen& first = frontEnd->waits[0];
    EXPECT_EQ(RowOf(first, 8, 35, 11), " ESC-выход ");
    EXPECT_EQ(RowOf(first, 10, 26, 30), "Введите значение себестоимости");
    EXPECT_EQ(RowOf(first, ROW, VALUE_X, 2), "4 ");
    EXPECT_EQ(AttrOf(first, VALUE_X, ROW), 0x1F);
    EXPECT_EQ(ui::currentTopicKey, std::string("sebest"));
    // Three digits typed, the fourth not shown; the accepted value shown and a new field.
    EXPECT_EQ(RowOf(frontEnd->waits[4], ROW, FIELD_X, 4), "100 ");
    EXPECT_EQ(RowOf(frontEnd->waits[5], ROW, FIELD_X, 10), "       100");
}

}  // namespace
}  // namespace klinttest
