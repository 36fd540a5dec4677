/*
 * Drives the console calls on a VGA text screen and reads the outcome from text memory, where a
 * cell is a character byte and then an attribute byte. Two ways of output are covered: the conio
 * calls, which keep to the window and use the current attribute, and pc::printf, which leaves the
 * cell's attribute alone. The fixture sets mode 3 and resets the console, so no window, colour or
 * cursor passes between tests.
 */
#include "conio.h"

#include <gtest/gtest.h>

#include <string>

#include "bios.h"
#include "text_adapter.h"

namespace {

class ConioTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
        pc::BiosSetVideoMode(3);
        pc::ResetConsole();
    }
    // Columns and rows count from 1 as in gotoxy, 160 bytes to a row: column 10, row 5 is 4 x 160
    // + 9 x 2 = 658.
    static uint8_t Ch(int col1, int row1) { return pc::TextMemory()[(row1 - 1) * 160 + (col1 - 1) * 2]; }
    static uint8_t At(int col1, int row1) { return pc::TextMemory()[(row1 - 1) * 160 + (col1 - 1) * 2 + 1]; }
    static std::string Row(int row1, int from1, int count) {
        std::string s;
        for (int c = from1; c < from1 + count; ++c) s += static_cast<char>(Ch(c, row1));
        return s;
    }
};

TEST_F(ConioTest, CprintfWritesInTheTextAttributeAtTheCursor) {
    pc::textattr(0x1E);
    pc::gotoxy(10, 5);
    pc::cprintf("x=%d", 42);
    EXPECT_EQ(Row(5, 10, 4), "x=42");
    EXPECT_EQ(At(10, 5), 0x1E);
    EXPECT_EQ(pc::wherex(), 14);
    EXPECT_EQ(pc::wherey(), 5);
}

TEST_F(ConioTest, WindowClipsWrapsAndScrolls) {
    pc::window(11, 3, 15, 4);  // 5 columns, 2 rows
    pc::textattr(0x70);
    pc::clrscr();
    pc::cputs("abcdefghij");
    pc::cputs("k");
    // "abcde" scrolled out, "fghij" on the first row, "k" below it
    EXPECT_EQ(Row(3, 11, 5), "fghij");
    EXPECT_EQ(Row(4, 11, 5), "k    ");
    // Column 16 is the first one right of the window: neither clrscr nor the wrapped text may
    // touch it.
    EXPECT_EQ(Ch(16, 3), ' ');
    EXPECT_EQ(At(16, 3), 0x07);
    pc::gotoxy(9, 1);  // outside the window: ignored
    EXPECT_EQ(pc::wherex(), 2);
    pc::cputs("\r\nZ");  // CR to the window's left edge, LF down (scrolls)
    EXPECT_EQ(Row(3, 11, 1), "k");
    EXPECT_EQ(Row(4, 11, 1), "Z");
}

TEST_F(ConioTest, ColoursAndVideoIntensity) {
    pc::textattr(0x07);
    pc::textcolor(14);
    pc::textbackground(1);
    EXPECT_EQ(pc::CurrentTextAttr(), 0x1E);
    // Adding 128 asks for blinking, bit 7 of the attribute: 0x80 + background 0x10 + 4 = 0x94.
    pc::textcolor(4 + 128);
    EXPECT_EQ(pc::CurrentTextAttr(), 0x94);
    pc::textattr(0x12);
    pc::highvideo();
    EXPECT_EQ(pc::CurrentTextAttr(), 0x1A);
    pc::normvideo();
    EXPECT_EQ(pc::CurrentTextAttr(), 0x07);
}

TEST_F(ConioTest, GettextPuttextRoundTrip) {
    pc::gotoxy(1, 1);
    pc::cputs("hello");
    std::vector<uint8_t> saved(5 * 2 * 2);
    ASSERT_EQ(pc::gettext(1, 1, 5, 2, saved.data()), 1);
    EXPECT_EQ(saved[0], 'h');
    pc::clrscr();
    ASSERT_EQ(pc::puttext(21, 10, 25, 11, saved.data()), 1);
    EXPECT_EQ(Row(10, 21, 5), "hello");
    EXPECT_EQ(pc::gettext(0, 1, 5, 2, saved.data()), 0);
    EXPECT_EQ(pc::puttext(78, 1, 81, 1, saved.data()), 0);
}

TEST_F(ConioTest, StandardOutputIsTeletypeOutput) {
    pc::TextMemory()[1] = 0x4F;  // teletype output keeps the cell's attribute
    pc::printf("ab\ncd");
    EXPECT_EQ(Row(1, 1, 2), "ab");
    EXPECT_EQ(At(1, 1), 0x4F);
    EXPECT_EQ(Row(2, 1, 2), "cd");
    // Row and column count from 0 here: this is row 25, column 79, which leaves room for two
    // characters.
    pc::BiosSetCursorPos(24, 78);
    pc::printf("xyz");  // wraps onto a new last row, scrolling the screen
    EXPECT_EQ(Row(24, 79, 2), "xy");
    EXPECT_EQ(Row(25, 1, 1), "z");
    EXPECT_EQ(Row(1, 1, 2), "cd");
}

}  // namespace
