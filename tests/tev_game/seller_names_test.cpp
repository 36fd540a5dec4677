// F8's seller names: typed names stored as typed and shown right-aligned, Enter alone keeping a
// name, Up and Down discarding what was typed, a ninth letter erased, the rows wrapping, Esc.
#include <string>
#include <vector>

#include "cursor.h"
#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "key_word.h"
#include "tev/model/model_state.h"
#include "window.h"

namespace tevtest {
namespace {

// Screen column of the first cell of each name field, counted from 0. List row n stands on screen
// row FIRST_ROW_Y + n, so the eight names take rows 7 to 14.
constexpr int NAME_X = 46;  // window 17's interior column 27
constexpr int FIRST_ROW_Y = 7;

// The tests script the keys, run the editor or its entry routine, then check the model and the
// recorded screens. waits[n] is the screen at the moment n keys have been used up, so waits[0]
// shows the window before the first key.
class SellerNamesTest : public GameTest {
protected:
    // Adds the closing Esc itself, so callers pass only the keys before it. As Esc is the last key
    // waited for, waits.back() afterwards shows the window still open, with everything before Esc
    // applied.
    void Edit(std::vector<pctest::ScriptItem> keys) {
        keys.push_back(K(kw::ESC));
        Script(std::move(keys));
        EXPECT_TRUE(Run([&] { tev::AuctionEditSellerNames(*session); }));
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_SELLER_NAMES));
    }
    // Reads the model, not the screen. The string ends at the first zero char of the stored name,
    // so leading blanks such as those of "  ВЕНЕРА" count, while blanks added only for display do
    // not.
    std::string Name(int row) const {
        return session->model.sellerNames[static_cast<std::size_t>(row)].data();
    }
};

// The row whose name field is shown in 1F.
int FieldRow(const Screen& s) {
    // -1 means no field is lit and -2 more than one, so a comparison with a row number also fails
    // when an old field was left highlighted.
    int found = -1;
    for (int row = 0; row < 8; ++row) {
        if (AttrOf(s, NAME_X, FIRST_ROW_Y + row) == 0x1F) found = found == -1 ? row : -2;
    }
    return found;
}

std::vector<pctest::ScriptItem> Typed(const std::string& text866) {
    return pctest::Keys(text866);
}

TEST_F(SellerNamesTest, TheWindowWithTheNamesAndTheFirstFieldOpen) {
    Edit({});
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(s, 6, 26, 25), " Названия фирм-продавцов ");
    EXPECT_EQ(AttrOf(s, 26, 6), 0x74);
    EXPECT_EQ(RowOf(s, 7, 20, 24), "1. Ценные бумаги фирмы :");
    EXPECT_EQ(RowOf(s, 14, 20, 24), "8. Ценные бумаги фирмы :");
    EXPECT_EQ(RowOf(s, 7, NAME_X, 8), "МЕРКУРИЙ");
    EXPECT_EQ(RowOf(s, 8, NAME_X, 8), "  ВЕНЕРА");
    // The name has two leading blanks, so its first letter stands at NAME_X + 2. Rows without the
    // entry field show 0x76, against 0x1F in the field.
    EXPECT_EQ(AttrOf(s, NAME_X + 2, 8), 0x76);
    EXPECT_EQ(FieldRow(s), 0);
    EXPECT_EQ(RowOf(s, 24, 54, 11), "ESC-возврат");
    EXPECT_STREQ(ui::currentTopicKey, "8");
    EXPECT_EQ(ui::cursorVisible, 0);  // hidden again after the entry
}

TEST_F(SellerNamesTest, NamesByTheKeysTyped) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;
        std::string name0, name1;
        int fieldRow;  // where the field stands at the last key
    };
    const std::vector<pctest::ScriptItem> enter = {K(kw::ENTER)};
    const Case cases[] = {
        {"three letters", Typed("ЛУНА") + enter, "ЛУНА", "  ВЕНЕРА", 1},
        {"Enter alone keeps the name", enter + Typed("AB") + enter, "МЕРКУРИЙ", "AB", 2},
        {"Down discards the letters", Typed("AB") + std::vector{K(kw::DOWN)}, "МЕРКУРИЙ", "  ВЕНЕРА", 1},
        {"Up discards them and wraps to row 8", Typed("AB") + std::vector{K(kw::UP)}, "МЕРКУРИЙ", "  ВЕНЕРА",
         7},
        {"a ninth letter is erased", Typed("ABCDEFGHI") + enter, "ABCDEFGH", "  ВЕНЕРА", 1},
        {"Backspace takes a letter back", Typed("AB") + std::vector{K(kw::BACKSPACE)} + Typed("C") + enter,
         "AC", "  ВЕНЕРА", 1},
        {"all taken back is nothing typed", Typed("A") + std::vector{K(kw::BACKSPACE)} + enter, "МЕРКУРИЙ",
         "  ВЕНЕРА", 1},
        {"function keys type nothing", std::vector{K(kw::F(2)), K(kw::LEFT)} + Typed("X") + enter, "X",
         "  ВЕНЕРА", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Edit changes the names in the session that all cases share, so each case has to start
        // again from the defaults.
        session->model.sellerNames = tev::SellerNamesDefault();
        Edit(c.keys);
        EXPECT_EQ(Name(0), c.name0);
        EXPECT_EQ(Name(1), c.name1);
        // In the second case the first Enter leaves row 0 unchanged, AB goes to row 1 and the
        // second Enter moves the field on to row 2.
        EXPECT_EQ(FieldRow(frontEnd->waits.back()), c.fieldRow);
    }
}

TEST_F(SellerNamesTest, AShortNameIsShownRightAligned) {
    Edit(Typed("ЛУН") + std::vector{K(kw::ENTER)});
    const Screen& s = frontEnd->waits.back();
    EXPECT_EQ(RowOf(s, 7, NAME_X, 8), "     ЛУН");
    // Three letters in a field of eight leave 8 - 3 = 5 blanks in front, so the first letter is at
    // NAME_X + 5.
    EXPECT_EQ(AttrOf(s, NAME_X + 5, 7), 0x76);
    // The padding belongs to the display alone: the model holds just the three letters, one byte
    // each.
    EXPECT_EQ(Name(0).size(), 3u);
}

TEST_F(SellerNamesTest, TheNinthLetterIsEchoedAndErasedAtOnce) {
    Edit(Typed("ABCDEFGHI"));
    // Index 8 is the screen after eight letters, when the ninth key is awaited; index 9 is the
    // screen after the ninth, when Esc is awaited.
    const Screen& afterEight = frontEnd->waits.at(8);
    const Screen& afterNine = frontEnd->waits.at(9);
    EXPECT_EQ(RowOf(afterEight, 7, NAME_X, 8), "ABCDEFGH");
    // Only the cell after the eighth letter changed: blank in the window's text attribute.
    for (std::size_t i = 0; i < afterNine.size(); ++i) {
        // A cell takes two elements, character and attribute, in rows of 80 cells. The cell
        // skipped is 7 * 80 + 46 + 8 = 614, elements 1228 and 1229, and is checked on its own
        // below.
        if (i / 2 == 7 * 80 + NAME_X + 8) continue;
        ASSERT_EQ(afterNine[i], afterEight[i]) << "cell " << i / 2;
    }
    EXPECT_EQ(RowOf(afterNine, 7, NAME_X + 8, 1), " ");
    EXPECT_EQ(AttrOf(afterNine, NAME_X + 8, 7), 0x71);
}

TEST_F(SellerNamesTest, RowsWrapDownwardsToo) {
    // Seven Downs bring the field from row 0 to row 7, and the eighth takes it round to row 0.
    std::vector<pctest::ScriptItem> keys(8, K(kw::DOWN));
    Edit(keys);
    EXPECT_EQ(FieldRow(frontEnd->waits.at(7)), 7);
    EXPECT_EQ(FieldRow(frontEnd->waits.at(8)), 0);
}

TEST_F(SellerNamesTest, TheEntryEndsOnTheNextRowOrStaysOnTheLast) {
    ui::WinOpen(tev::WIN_SELLER_NAMES);
    for (int16_t row : {int16_t{2}, int16_t{7}}) {
        SCOPED_TRACE(row);
        // The entry is called directly here, without the editor around it, so the test must put
        // the window cursor on the name field itself.
        ui::WinGotoXY(tev::WIN_SELLER_NAMES, 27, row);
        Script(Typed("Z") + std::vector{K(kw::ENTER)});
        // Eight letters, the limit passed below, and the closing zero.
        char buffer[9] = {};
        int16_t result = 0;
        Run([&] { result = tev::SellerNameEntry(tev::WIN_SELLER_NAMES, buffer, 8); });
        EXPECT_EQ(result, tev::NAME_TYPED);
        EXPECT_STREQ(buffer, "Z");
        const ui::WindowSlot& w = ui::WindowAt(tev::WIN_SELLER_NAMES);
        EXPECT_EQ(w.curCol, 0);
        // Row 2 moves on to row 3; row 7 is the last, so only the column goes back to 0.
        EXPECT_EQ(w.curRow, row == 7 ? 7 : 3);
    }
    ui::WinClose(tev::WIN_SELLER_NAMES);
}

TEST_F(SellerNamesTest, KeysHandedBack) {
    ui::WinOpen(tev::WIN_SELLER_NAMES);
    // Each of these keys ends the entry even after a letter, and its key code comes back in place
    // of NAME_TYPED. That lets the caller tell a name to store from letters to discard.
    for (uint16_t key : {kw::ESC, kw::F(4), kw::UP, kw::DOWN}) {
        ui::WinGotoXY(tev::WIN_SELLER_NAMES, 27, 0);
        Script(Typed("Q") + std::vector{K(key)});
        char buffer[9] = {};
        int16_t result = 0;
        Run([&] { result = tev::SellerNameEntry(tev::WIN_SELLER_NAMES, buffer, 8); });
        EXPECT_EQ(result, ui::KeyCodeOf(key)) << key;
    }
    ui::WinClose(tev::WIN_SELLER_NAMES);
}

}  // namespace
}  // namespace tevtest
