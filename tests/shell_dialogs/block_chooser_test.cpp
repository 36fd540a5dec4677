// The block chooser: the one-block message, the wrap-around, the texts and each game's record.
#include "block_chooser.h"

#include <string>

#include "all_profiles.h"
#include "help.h"
#include "shell_fixture.h"
#include "window.h"

namespace shelltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;
using pctest::ScriptItem;

// Drives the block chooser with scripted keys and checks the screen it draws, the block it
// returns, the help topic and that its windows close. A script ending in Enter or Esc lets the
// chooser return. One that runs out makes it throw ScriptEnded at the next wait, which leaves the
// half-made choice on the screen to be read. An interrupted run has not finished its work, so the
// game is set up again before the next one. The reference may share its name with the namespace
// because a name before :: is looked up among namespaces and types only.
const shell::BlockChooserGame& zemb = zemb::kBlockChooser;

class BlockChooser : public ShellTest {
protected:
    // The framework settings are the same whichever record is passed; only the windows come from
    // g, so differences between games in the table below come from their records.
    void UseGame(const shell::BlockChooserGame& g) {
        Use(zemb::kFrameworkSettings);
        shell::BlockChooserDefineWindows(g);
    }
    void SetUp() override {
        ShellTest::SetUp();
        UseGame(zemb);
    }
};

// The script is empty, so a chooser that waited for a key would throw. The message is read from
// the screen kept at the delay, because the window is closed again by the time the call returns.
TEST_F(BlockChooser, OneBlockShowsItsMessageForOneSecond) {
    SnapFrontEnd* fe = Script({});
    int16_t chosen = 7;
    shell::BlockChoose(zemb, 1, chosen);
    EXPECT_EQ(chosen, 7);
    ASSERT_EQ(fe->delays.size(), 1u);
    EXPECT_EQ(fe->delays[0].ms, 1000u);
    EXPECT_EQ(InteriorRow(fe->delays[0].screen, zemb.window, 1), "     Сейчас идет первый блок      ");
    EXPECT_FALSE(AnyWindowOpen());
}

// The choice starts on the current block, 3. Left goes 3, 2, 1 and then back to 3; Right goes from
// 3 straight to 1.
TEST_F(BlockChooser, ArrowsWrapAroundBothEnds) {
    struct Case {
        std::vector<ScriptItem> keys;
        int16_t expected;
    };
    const Case cases[] = {
        {{K(ENTER)}, 3},
        {{K(LEFT), K(ENTER)}, 2},
        {{K(LEFT), K(LEFT), K(ENTER)}, 1},
        {{K(LEFT), K(LEFT), K(LEFT), K(ENTER)}, 3},
        {{K(RIGHT), K(ENTER)}, 1},
        {{K(RIGHT), K(RIGHT), K(ENTER)}, 2},
        {{pctest::Key(0x2D78), K(pc::keyword::UP), K(pc::keyword::F(4)), K(LEFT), K(ENTER)},
         2},  // others ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Script(c.keys);
        // 0 lies outside 1 to 3, so a result equal to the expected one must have been written by
        // the chooser.
        int16_t chosen = 0;
        shell::BlockChoose(zemb, 3, chosen);
        EXPECT_EQ(chosen, c.expected);
        EXPECT_FALSE(AnyWindowOpen());
    }
}

// The noun follows the number: 2 and 4 take one form, 5 and 12 the other, although 12 ends in 2.
// The number is left-aligned in its field, so the noun starts in the same column for one digit and
// for two.
TEST_F(BlockChooser, TextsAndNumbers) {
    struct Case {
        int16_t current;
        const char* row0;
    };
    const Case cases[] = {
        {2, "    Всего  сыграно  2   блока     "},
        {4, "    Всего  сыграно  4   блока     "},
        {5, "    Всего  сыграно  5   блоков    "},
        {12, "    Всего  сыграно  12  блоков    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        UseGame(zemb);
        Script({K(LEFT)});
        int16_t chosen = 0;
        // Left is obeyed and the wait for a second key throws, so the window is still up with the
        // moved number in it.
        EXPECT_THROW(shell::BlockChoose(zemb, c.current, chosen), pctest::ScriptEnded);
        const Cells s = ScreenCells();
        EXPECT_EQ(InteriorRow(s, zemb.window, 0), c.row0);
        // AttrAt takes the column first, while RowText takes the row first. The interior starts at
        // column 23 and 20 characters precede the number, which puts it at column 43.
        EXPECT_EQ(AttrAt(s, 43, 13), 0x74);
        EXPECT_EQ(InteriorRow(s, zemb.window, 1), "  Выберите стрелками нужный блок  ");
        // screen row 15 from column 26, the chosen block (one to the left) at column 43
        const std::string moved = std::to_string(c.current - 1);
        // The label and its spaces take 17 columns, 26 to 42, so the number begins at 43. For
        // block 12 the text is 19 characters long and ends in 11.
        EXPECT_EQ(RowText(s, 15, 26, 17 + static_cast<int>(moved.size())), "    БЛОК  ==>    " + moved);
        EXPECT_EQ(AttrAt(s, 43, 15), 0x74);
    }
}

// Without the blanking, a single digit written over 10 would leave the old 0 standing and 8 would
// read as 80.
TEST_F(BlockChooser, TheNumberFieldIsBlankedBeforeEachNumber) {
    Script({K(LEFT), K(LEFT)});  // 10 -> 9 -> 8
    int16_t chosen = 0;
    EXPECT_THROW(shell::BlockChoose(zemb, 10, chosen), pctest::ScriptEnded);
    EXPECT_EQ(RowText(15, 43, 3), "8  ");
}

TEST_F(BlockChooser, HelpTopicWhileChoosingAndRestoredAfter) {
    ui::HelpSetTopic(" F4     ");
    Script({});
    int16_t chosen = 0;
    EXPECT_THROW(shell::BlockChoose(zemb, 2, chosen), pctest::ScriptEnded);
    EXPECT_STREQ(ui::currentTopicKey, " blok   ");

    UseGame(zemb);
    // The interrupted run never reached the point where the topic is given back, so it has to be
    // set again.
    ui::HelpSetTopic(" F4     ");
    Script({K(ENTER)});
    shell::BlockChoose(zemb, 2, chosen);
    EXPECT_STREQ(ui::currentTopicKey, " F4     ");
}

// Each game's chooser: its window, where its label and number stand, its help topic, and what Esc
// after a move returns.
TEST_F(BlockChooser, TableOfTheNineGames) {
    struct Case {
        const shell::BlockChooserGame* g;
        // nullptr means that the chooser leaves the caller's topic alone.
        const char* topic;
        // Left moves from 3 to 2 before Esc. A 3 here means that Esc returns the block the choice
        // started from, a 2 that it keeps the move.
        int16_t afterLeftEsc;  // from block 3
        int x1, y1, x2, y2;    // the window's frame
        // These are screen coordinates, not positions inside the window. With the frame 22, 10,
        // 64, 13 the label's row 13 is the bottom row of the frame itself.
        int labelX, labelY;    // the label, straight on the screen
        const char* label;
        // Kept apart from the label because the gap varies: a 14-character label at 26 ends before
        // column 40 with the number at 43, while the same label at 32 is followed by its number at
        // once, at 46.
        int numberX;
        uint8_t numberAttr;
    };
    const char* const arrow = "    БЛОК  ==> ";
    const char* const shortArrow = "        БЛОК  => ";
    // clang-format off
    const Case cases[] = {
        {&zemb::kBlockChooser, " blok   ", 3, 22, 12, 57, 16, 26, 15, arrow, 43, 0x74},
        {&kvl::kBlockChooser, "BLOK", 2, 25, 7, 60, 11, 29, 10, arrow, 46, 0x2E},
        {&dorv::kBlockChooser, nullptr, 3, 25, 7, 60, 11, 28, 10, shortArrow, 46, 0x2E},
        {&qem::kBlockChooser, nullptr, 3, 25, 7, 60, 11, 28, 10, shortArrow, 46, 0x2E},
        {&klint::kBlockChooser, nullptr, 3, 25, 7, 60, 11, 28, 10, shortArrow, 46, 0x2E},
        {&tev::kBlockChooser, nullptr, 3, 25, 7, 60, 11, 28, 10, shortArrow, 46, 0x2E},
        {&yal::kBlockChooser, " 11     ", 2, 22, 10, 64, 13, 32, 13, arrow, 46, 0x2E},
        {&nelb::kBlockChooser, nullptr, 3, 25, 7, 60, 11, 28, 10, shortArrow, 46, 0x3E},
        {&firma::kBlockChooser, " 11     ", 3, 22, 12, 57, 16, 26, 15, arrow, 43, 0x4E},
    };
    // clang-format on
    ASSERT_EQ(pctest::GAME_BLOCK_CHOOSERS.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const shell::BlockChooserGame& g = *c.g;
        SCOPED_TRACE(g.game);
        // Addresses are compared, so the cases must stand in the same order as the shared list.
        // With the size check above, a game added there fails here until it gets a row.
        EXPECT_EQ(pctest::GAME_BLOCK_CHOOSERS[i], &g);
        UseGame(g);
        ui::HelpSetTopic("before");

        Script({K(LEFT)});
        int16_t chosen = 0;
        EXPECT_THROW(shell::BlockChoose(g, 3, chosen), pctest::ScriptEnded);
        const Cells s = ScreenCells();
        // The cast matters where char is signed: the byte 201 would otherwise compare as -55.
        EXPECT_EQ(static_cast<uint8_t>(RowText(s, c.y1, c.x1, 1)[0]), 201);
        EXPECT_EQ(static_cast<uint8_t>(RowText(s, c.y2, c.x2, 1)[0]), 188);
        // The frame takes one column on each side, so 22 to 57 leaves 34 columns. Wider windows
        // hold the same texts with more space around them, hence the search with Contains.
        const std::string row0 = RowText(s, c.y1 + 1, c.x1 + 1, c.x2 - c.x1 - 1);
        const std::string row1 = RowText(s, c.y1 + 2, c.x1 + 1, c.x2 - c.x1 - 1);
        EXPECT_TRUE(Contains(row0, "Всего  сыграно  3   блока"));
        EXPECT_TRUE(Contains(row1, "  Выберите стрелками нужный блок  "));
        EXPECT_STREQ(ui::currentTopicKey, c.topic != nullptr ? c.topic : "before");
        EXPECT_EQ(RowText(s, c.labelY, c.labelX, static_cast<int>(std::string(c.label).size())), c.label);
        EXPECT_EQ(RowText(s, c.labelY, c.numberX, 3), "2  ");
        EXPECT_EQ(AttrAt(s, c.numberX, c.labelY), c.numberAttr);

        UseGame(g);
        ui::HelpSetTopic("before");
        Script({K(LEFT), K(ESC)});
        chosen = 0;
        shell::BlockChoose(g, 3, chosen);
        EXPECT_EQ(chosen, c.afterLeftEsc);
        EXPECT_STREQ(ui::currentTopicKey, "before");
        EXPECT_FALSE(AnyWindowOpen());

        // one block: the message window (the securities game uses its message window 8)
        UseGame(g);
        SnapFrontEnd* fe = Script({});
        chosen = 5;
        shell::BlockChoose(g, 1, chosen);
        EXPECT_EQ(chosen, 5);
        ASSERT_EQ(fe->delays.size(), 1u);
        // A negative number in firstBlockWindow means that the game has no separate message window
        // and the message goes into the choice window.
        const shell::WindowSpec& w = g.firstBlockWindow.number >= 0 ? g.firstBlockWindow : g.window;
        EXPECT_EQ(w.number, g.game == std::string("yal") ? 8 : g.window.number);
        EXPECT_EQ(fe->delays[0].ms, 1000u);
        // The place is worked out from the choice window's frame even for the game with its own
        // message window, so that window has to show the text in the same row.
        EXPECT_TRUE(Contains(RowText(fe->delays[0].screen, c.y1 + 2, c.x1 + 1, c.x2 - c.x1 - 1),
                             "     Сейчас идет первый блок      "));
    }
}

}  // namespace
}  // namespace shelltest
