// The enterprise game's yes/no chooser and the framework bar as the dialogs use them.
#include "yes_no.h"

#include "all_profiles.h"
#include "help.h"
#include "menu.h"
#include "menu_result_print.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;

// Drives the chooser and the bar with scripted keys and checks the result returned, the help topic
// key and the cells drawn. The chooser starts from shell::chooserItem and leaves its last position
// there, so its tests set that global before the call. The fixture defines bar 9 for them; the
// last test defines bar 8 itself.
class YesNo : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::YesNoBarDefine({9, 36, 15, 0x4F, 0x70});
    }
};

TEST_F(YesNo, ChooseAnswerStartsOnTheSharedItemAndWraps) {
    struct Case {
        int16_t start;
        std::vector<pctest::ScriptItem> keys;
        ui::MenuResult result;
        int16_t itemAfter;
    };
    const auto Item = ui::MenuResult::Item;
    const Case cases[] = {
        {0, {K(ENTER)}, Item(0), 0},
        {1, {K(ENTER)}, Item(1), 1},
        {0, {K(RIGHT), K(ENTER)}, Item(1), 1},
        {0, {K(LEFT), K(ENTER)}, Item(1), 1},   // wraps at the left end
        {1, {K(RIGHT), K(ENTER)}, Item(0), 0},  // and at the right end
        {0, {K(RIGHT), K(ESC)}, ui::MenuResult::Escape(), 1},
        {0, {pctest::Key(0x1E61), K(pc::keyword::F(4)), K(pc::keyword::DOWN), K(ENTER)}, Item(0), 0},
    };
    for (const Case& c : cases) {
        Script(c.keys);
        // Set afresh for each case, since the chooser writes the item back on Esc as well as on
        // Enter: Right then Esc from 0 returns Escape yet leaves 1.
        shell::chooserItem = c.start;
        EXPECT_EQ(shell::ChooseAnswerKey(9, " 34     "), c.result);
        EXPECT_EQ(shell::chooserItem, c.itemAfter);
        EXPECT_STREQ(ui::currentTopicKey, " 34     ");
        ui::HMenuClose(9);
    }
}

TEST_F(YesNo, ChooseAnswerDrawsTheCurrentItemHighlighted) {
    shell::chooserItem = 1;
    Script({});
    // With no keys scripted the wait for input throws ScriptEnded, and the bar stays on the screen
    // to be read: item 1 at column 36, the other at 44.
    EXPECT_THROW(shell::ChooseAnswerKey(9, nullptr), pctest::ScriptEnded);
    const Cells s = ScreenCells();
    EXPECT_EQ(RowText(s, 15, 36, 7), "  ДА   ");
    EXPECT_EQ(AttrAt(s, 36, 15), 0x4F);
    EXPECT_EQ(AttrAt(s, 44, 15), 0x70);
}

TEST_F(YesNo, BarAsksAgainUntilYesNoOrEsc) {
    Use(kvl::kFrameworkSettings);
    shell::YesNoBarDefine({8, 33, 11, 71, 112});
    // F9 is no answer, so the bar reads on, and Right then Enter gives item 1.
    Script({K(pc::keyword::F(9)), K(RIGHT), K(ENTER)});
    EXPECT_EQ(shell::ChooseBar(8, "F9"), ui::MenuResult::Item(1));
    EXPECT_STREQ(ui::currentTopicKey, "F9");
}

}  // namespace
}  // namespace shelltest
