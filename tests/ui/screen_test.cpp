// Cell writers, frames, titles, desktop and cursor.
#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

using uitest::AttrAt;
using uitest::CharAt;
using uitest::RowText;

class ScreenTest : public uitest::UiTest {};

// The item is written whole in each case; the hot letter decides only about the attribute of its
// second cell.
TEST_F(ScreenTest, HotkeyItemBrightensOnlyAListedSecondCharacter) {
    struct Case {
        const char* hotkeys;
        const char* item;
        bool bright;
    };
    const Case cases[] = {
        {"ab", " abc", true},   // second character listed
        {"ab", " Abc", false},  // case-sensitive: only the lower case is listed
        {"ab", "a   ", false},  // the first character is never tested
        {"дн", " да ", true},   // Cyrillic bytes
        {"ДН", " да ", false}, {"", " abc", false}, {"a", "a", false},  // an item of one character
    };
    for (const Case& c : cases) {
        ui::ScrPutTextHotkey(5, 3, c.hotkeys, c.item, 0x30);
        const int len = static_cast<int>(std::string(c.item).size());
        for (int i = 0; i < len; ++i) {
            // Bright means the intensity bit of the foreground: 0x30 | 8 = 0x38.
            const uint8_t expected = (i == 1 && c.bright) ? 0x38 : 0x30;
            EXPECT_EQ(AttrAt(5 + i, 3), expected) << c.item << " cell " << i;
        }
        EXPECT_EQ(RowText(3, 5, len), c.item);
    }
}

TEST_F(ScreenTest, TextRunsOnIntoTheNextRow) {
    // Cells are numbered through the rows: 2 * 80 + 78 = 238, so the third letter falls on cell
    // 240, column 0 of row 3.
    ui::ScrPutText(78, 2, "abcd", 0x1F);
    EXPECT_EQ(RowText(2, 78, 2), "ab");
    EXPECT_EQ(RowText(3, 0, 2), "cd");
    EXPECT_EQ(AttrAt(1, 3), 0x1F);
}

TEST_F(ScreenTest, WritersIgnoreCellsOutsideTheTextMemory) {
    const auto before = uitest::ScreenBytes();
    ui::ScrPutChar(-1, 0, 'x', 7);
    ui::ScrPutChar(0, 400, 'x', 7);
    // 32 KB hold 16384 cells, and 204 * 80 + 79 = 16399 is beyond them.
    ui::ScrPutText(79, 204, "abcdef", 7);  // runs off the end of the 32 KB
    EXPECT_EQ(uitest::ScreenBytes(), before);
}

TEST_F(ScreenTest, DesktopFillUsesTheProgramsAttribute) {
    for (const ui::FrameworkSettings* s :
         {&control::kFrameworkSettings, &zemb::kFrameworkSettings, &yal::kFrameworkSettings}) {
        Use(*s);
        ui::DesktopFill();
        // Steps of 12 and 13 take samples from the first, middle and last row and from column 0 to
        // 78.
        for (int y = 0; y < 25; y += 12) {
            for (int x = 0; x < 80; x += 13) {
                EXPECT_EQ(CharAt(x, y), 176);
                EXPECT_EQ(AttrAt(x, y), s->desktopAttr);
            }
        }
    }
    // The loop compares the fill with the same record it was drawn from, so the values themselves
    // are pinned here.
    EXPECT_EQ(control::kFrameworkSettings.desktopAttr, 0x71);
    EXPECT_EQ(zemb::kFrameworkSettings.desktopAttr, 0x70);
}

TEST_F(ScreenTest, WindowFrameAndMenuFrame) {
    ui::WinDefine(1, nullptr, 0, 10, 3, 20, 6, 1, 0x1E, 0x1F);
    ui::WinDrawFrame(1);
    // Both corners belong to the window: columns 10 to 20 make 11 characters.
    EXPECT_EQ(RowText(3, 10, 11), "╔═════════╗");
    // RowText gives plain chars, which may be signed, so 186 has to be cast to compare equal.
    EXPECT_EQ(RowText(4, 10, 11).front(), static_cast<char>(186));
    EXPECT_EQ(RowText(4, 10, 11).back(), static_cast<char>(186));
    EXPECT_EQ(RowText(6, 10, 11), "╚═════════╝");
    EXPECT_EQ(AttrAt(15, 6), 0x1E);

    const char* const items[] = {" ab", " cd"};
    ui::VMenuDefine(0, items, "", 0, 1, 2, 30, 10, 0x47, 0x70);
    ui::MenuDrawFrame(0);
    // Three characters of item and two of frame make 5 columns; two items put the bottom edge on
    // row 13.
    EXPECT_EQ(RowText(10, 30, 5), "┌───┐");
    EXPECT_EQ(RowText(13, 30, 5), "└───┘");
    EXPECT_EQ(CharAt(30, 11), 179);
    EXPECT_EQ(AttrAt(34, 12), 0x47);
}

TEST_F(ScreenTest, TitleIsCentredAndDroppedWhenTooLong) {
    struct Case {
        int16_t x1, x2;
        const char* title;
        int column;  // -1: nothing drawn
    };
    // The offset is (x2 - x1 - length) / 2, cut towards zero. For 10 characters in columns 10 to
    // 19 it is -1 / 2 = 0 and the title is drawn; for 11 it is -2 / 2 = -1 and the title is
    // dropped.
    const Case cases[] = {
        {10, 70, " ОШИБКА ", 10 + (60 - 8) / 2},
        {10, 19, "abcde", 12},       // d = (9 - 5) / 2 = 2
        {10, 20, "abcde", 12},       // remainder dropped
        {10, 19, "abcdefghij", 10},  // as wide as the window: d = 0
        {10, 19, "abcdefghijk", -1},
    };
    for (const Case& c : cases) {
        // Without a fresh screen the title of the case before would still be in row 5, where the
        // last case expects blanks.
        pc::ResetTextAdapter();
        ui::WinDefine(2, c.title, 0, c.x1, 5, c.x2, 8, 0, 0x4F, 0x4F);
        ui::WinDrawTitle(2);
        const int len = static_cast<int>(std::string(c.title).size());
        if (c.column < 0) {
            EXPECT_EQ(RowText(5), std::string(80, ' ')) << c.title;
        } else {
            EXPECT_EQ(RowText(5, c.column, len), c.title);
            EXPECT_EQ(CharAt(c.column - 1, 5), ' ') << c.title;
            EXPECT_EQ(AttrAt(c.column, 5), 0x4F);
        }
    }
}

TEST_F(ScreenTest, CursorShapeThroughTheBios) {
    ui::CursorShow();
    EXPECT_EQ(pc::Cursor().startLine, 6);
    EXPECT_EQ(pc::Cursor().endLine, 7);
    ui::CursorSetSize(7);
    EXPECT_EQ(pc::Cursor().startLine, 0);
    ui::CursorSetSize(8);  // nothing changes
    EXPECT_EQ(pc::Cursor().startLine, 0);
    ui::CursorHide();
    // Hiding twice and showing once must give a visible cursor: the calls are not counted.
    ui::CursorHide();
    EXPECT_EQ(ui::cursorVisible, 0);
    EXPECT_FALSE(pc::CursorShown());
    ui::CursorShow();
    EXPECT_EQ(ui::cursorVisible, 1);
    EXPECT_TRUE(pc::CursorShown());

    ui::CursorSetPos(12, 7);
    int16_t col = 0, row = 0;
    ui::CursorGetPos(col, row);
    EXPECT_EQ(col, 12);
    EXPECT_EQ(row, 7);
}

}  // namespace
