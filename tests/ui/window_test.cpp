// The window table: definition, opening and closing, output and clipping.
#include <set>

#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

using uitest::AttrAt;
using uitest::CharAt;
using uitest::RowText;
using uitest::ScreenBytes;

// Slots defined in one test are gone in the next, since SetUp installs the settings again and that
// empties the window table.
class WindowTest : public uitest::UiTest {};

enum class Opener { Plain, Hatched, Spiral };

// One rectangle to try, with inclusive corners counted from 0. The tests pick their own slot,
// title and colours; name serves to identify a failing row.
struct OpenCase {
    const char* name;
    Opener opener;
    int16_t shadow;
    int16_t x1, y1, x2, y2;
};

// The slot must have been defined before. The three calls differ in how the window is painted;
// closing is the same WinClose for each.
void OpenWith(Opener opener, int16_t w) {
    switch (opener) {
        case Opener::Plain:
            ui::WinOpen(w);
            break;
        case Opener::Hatched:
            ui::WinOpenHatched(w);
            break;
        case Opener::Spiral:
            ui::WinOpenExploding(w);
            break;
    }
}

// Opening must save the cells that the window and its shadow cover, and closing must put them
// back, whatever the opening style. The rectangles lean on the edges: shadows that would fall off
// the screen, and windows one row or one column wide.
TEST_F(WindowTest, CloseRestoresTheScreenByteForByte) {
    const OpenCase cases[] = {
        {"plain", Opener::Plain, 0, 10, 3, 70, 21},
        {"plain shadow", Opener::Plain, 1, 10, 3, 70, 21},
        {"hatched", Opener::Hatched, 0, 10, 3, 70, 21},
        {"hatched shadow", Opener::Hatched, 1, 5, 5, 30, 9},
        {"spiral", Opener::Spiral, 0, 10, 3, 70, 21},
        {"spiral shadow", Opener::Spiral, 1, 10, 3, 70, 21},
        {"whole screen", Opener::Plain, 0, 0, 0, 79, 24},
        {"whole screen shadow", Opener::Spiral, 1, 0, 0, 79, 24},
        {"bottom right shadow", Opener::Plain, 1, 60, 20, 79, 24},
        {"bottom right spiral", Opener::Spiral, 1, 60, 20, 79, 24},
        {"top left", Opener::Hatched, 1, 0, 0, 5, 2},
        {"one row", Opener::Spiral, 1, 3, 10, 77, 10},
        {"one column", Opener::Spiral, 1, 40, 0, 40, 24},
    };
    // These two programs draw shadows differently, as two tests below show: kvl changes the
    // attribute and keeps the character, zemb writes black blanks. The saved copy must therefore
    // hold both bytes of a cell.
    for (const ui::FrameworkSettings* s : {&kvl::kFrameworkSettings, &zemb::kFrameworkSettings}) {
        for (const OpenCase& c : cases) {
            // Empties the window table, so slot 3 carries nothing over from the previous case.
            Use(*s);
            uitest::FillPattern();
            const auto before = ScreenBytes();
            // Asserted, not just expected: with the slot undefined, the open and close below would
            // prove nothing.
            ASSERT_EQ(ui::WinDefine(3, " T ", c.shadow, c.x1, c.y1, c.x2, c.y2, 1, 0x1E, 0x1F), 1) << c.name;
            OpenWith(c.opener, 3);
            // Guards against an open that does nothing, which would make the comparison after
            // WinClose pass trivially.
            EXPECT_NE(ScreenBytes(), before) << c.name;
            ui::WinPuts(3, "text");
            ui::WinClose(3);
            EXPECT_EQ(ScreenBytes(), before) << c.name << " " << s->baseName;
            // The saved copy is released on closing and not kept for the next open.
            EXPECT_TRUE(ui::WindowAt(3).saveBuf.empty());
        }
    }
}

// The shadow is the rectangle moved one cell right and one down. For (10,5)-(20,8) that leaves row
// 9 from column 11 to 21 and column 21 from row 6 to 9 visible, while (10,9) and (21,5) lie
// outside both.
TEST_F(WindowTest, OpenPaintsRectangleShadowAndLeavesTheOffsetCorners) {
    Use(kvl::kFrameworkSettings);
    uitest::FillPattern();
    const auto before = ScreenBytes();
    ui::WinDefine(4, nullptr, 1, 10, 5, 20, 8, 0, 0x2E, 0x2F);
    ui::WinOpen(4);
    EXPECT_EQ(RowText(5, 10, 11), std::string(11, ' '));
    EXPECT_EQ(AttrAt(10, 5), 0x2E);
    // shadow row 9 from column 11 and column 21 from row 6: character kept, attribute 8
    for (int x = 11; x <= 21; ++x) {
        // The screen copy is indexed like text memory: twice the cell number gives the character,
        // one more the attribute.
        EXPECT_EQ(CharAt(x, 9), before[(9 * 80 + x) * 2]);
        EXPECT_EQ(AttrAt(x, 9), 8);
    }
    for (int y = 6; y <= 9; ++y) EXPECT_EQ(AttrAt(21, y), 8);
    // the offset corners stay
    EXPECT_EQ(AttrAt(10, 9), before[(9 * 80 + 10) * 2 + 1]);
    EXPECT_EQ(AttrAt(21, 5), before[(5 * 80 + 21) * 2 + 1]);
}

TEST_F(WindowTest, EnterpriseGameShadowIsSolidBlack) {
    Use(zemb::kFrameworkSettings);
    uitest::FillPattern();
    ui::WinDefine(4, nullptr, 1, 10, 5, 20, 8, 0, 0x2E, 0x2F);
    ui::WinOpen(4);
    EXPECT_EQ(CharAt(15, 9), ' ');
    EXPECT_EQ(AttrAt(15, 9), 0);
    EXPECT_EQ(CharAt(21, 7), ' ');
    EXPECT_EQ(AttrAt(21, 7), 0);
    // Relies on the pattern having a non-zero attribute in this cell; a shadow that started one
    // column too early would make it 0.
    EXPECT_NE(AttrAt(10, 9), 0);  // offset corner
}

// WinOpenHatched may be called under either program. kvl fills with the shade character 176 in
// colour 0x71, whatever the window's own attribute; dorv falls back to blanks in the window
// attribute 0x2E.
TEST_F(WindowTest, HatchedFillOnlyWhereTheProgramHasIt) {
    Use(kvl::kFrameworkSettings);
    ui::WinDefine(4, nullptr, 0, 10, 5, 20, 8, 1, 0x2E, 0x2F);
    ui::WinOpenHatched(4);
    EXPECT_EQ(CharAt(12, 6), 176);
    EXPECT_EQ(AttrAt(12, 6), 0x71);
    EXPECT_EQ(CharAt(10, 5), 201);  // the frame is drawn over the hatching
    Use(dorv::kFrameworkSettings);
    // Defined again because Use emptied the table; the slot from the kvl part no longer exists.
    ui::WinDefine(4, nullptr, 0, 10, 5, 20, 8, 1, 0x2E, 0x2F);
    ui::WinOpenHatched(4);
    EXPECT_EQ(CharAt(12, 6), ' ');
    EXPECT_EQ(AttrAt(12, 6), 0x2E);
}

// The spiral is just a way of painting: once it is finished, the screen must equal a plain open of
// the same window. The shapes are chosen for spirals that run out of room on one side early, down
// to a single cell.
TEST_F(WindowTest, SpiralOpenEndsLikeAPlainOpen) {
    const OpenCase cases[] = {
        {"wide", Opener::Spiral, 1, 10, 3, 70, 21},  {"row", Opener::Spiral, 0, 0, 12, 79, 12},
        {"flat", Opener::Spiral, 1, 2, 20, 77, 22},  {"tall", Opener::Spiral, 0, 39, 0, 41, 24},
        {"cell", Opener::Spiral, 0, 5, 5, 5, 5},     {"edge", Opener::Spiral, 1, 70, 0, 79, 24},
        {"narrow", Opener::Spiral, 0, 30, 2, 32, 9},  // the square spiral alone leaves cells of it unpainted
    };
    for (const OpenCase& c : cases) {
        Use(dorv::kFrameworkSettings);
        uitest::FillPattern();
        ui::WinDefine(5, nullptr, c.shadow, c.x1, c.y1, c.x2, c.y2, 0, 0x3E,
                      0x3F);  // no frame over the cells
        ui::WinOpen(5);
        const auto plain = ScreenBytes();
        // Puts the pattern back, so the exploding open starts from the same screen as the plain
        // one and the shadow falls on the same characters.
        ui::WinClose(5);
        ui::WinOpenExploding(5);
        EXPECT_EQ(ScreenBytes(), plain) << c.name;
    }
    Use(zemb::kFrameworkSettings);  // no exploding open: a plain one
    ui::WinDefine(5, nullptr, 0, 10, 3, 70, 21, 1, 0x3E, 0x3F);
    ui::WinOpenExploding(5);
    EXPECT_EQ(ui::WindowAt(5).isOpen, 1);
}

TEST_F(WindowTest, SpiralStartsAtTheCentreAndVisitsEveryCellOnce) {
    // The centre is the rounded-down middle of the area: (10 + 71) / 2 = 40 and (3 + 22) / 2 = 12.
    // The shadow counts as part of the area, which is why the corner passed is (71,22).
    const auto order = ui::WinSpiralOrder(10, 3, 71, 22);  // (10,3)-(70,21) with its shadow
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order[0].x, 40);
    EXPECT_EQ(order[0].y, 12);
    EXPECT_EQ(order[1].x, 40);  // then up
    EXPECT_EQ(order[1].y, 11);
    EXPECT_EQ(order[2].x, 41);  // and right
    EXPECT_EQ(order[2].y, 11);
    const struct {
        int16_t x1, y1, x2, y2;
    } areas[] = {{10, 3, 71, 22}, {0, 0, 79, 0}, {0, 0, 0, 24}, {0, 0, 79, 24}, {3, 4, 60, 6}, {7, 7, 8, 20}};
    for (const auto& a : areas) {
        const auto cells = ui::WinSpiralOrder(a.x1, a.y1, a.x2, a.y2);
        // Drops repeated cells, so its size counts distinct ones and can be compared with the
        // length of the order.
        std::set<std::pair<int, int>> seen;
        for (const ui::CellPos& c : cells) {
            EXPECT_TRUE(c.x >= a.x1 && c.x <= a.x2 && c.y >= a.y1 && c.y <= a.y2);
            seen.insert({c.x, c.y});
        }
        // Corners are inclusive: (7,7)-(8,20) has 2 * 14 = 28 cells. With none outside the area,
        // 28 distinct cells mean full coverage, and a list of 28 means no cell came twice.
        const std::size_t all = static_cast<std::size_t>((a.x2 - a.x1 + 1) * (a.y2 - a.y1 + 1));
        EXPECT_EQ(seen.size(), all);
        EXPECT_EQ(cells.size(), all);
    }
}

// A refused definition returns 0 and must change nothing, so a slot keeps its last good
// definition.
TEST_F(WindowTest, DefineRefusesImpossibleRectanglesAndLeavesTheSlot) {
    struct Case {
        int16_t x1, y1, x2, y2;
    };
    // Columns run from 0 to 79 and rows from 0 to 24. The cases go past the right or bottom edge,
    // below zero, or have their corners in reverse order; the last one is wrong in x2 alone.
    const Case refused[] = {{80, 0, 80, 5},  {0, 0, 10, 25}, {-1, 0, 10, 5}, {0, -1, 10, 5},
                            {0, 25, 10, 25}, {20, 0, 10, 5}, {0, 10, 10, 5}, {0, 0, 80, 5}};
    Use(dorv::kFrameworkSettings);
    // Gives the slot known values, so a refusal that had already stored part of the new rectangle
    // would be noticed.
    ASSERT_EQ(ui::WinDefine(6, "t", 1, 1, 2, 30, 12, 1, 0x12, 0x34), 1);
    for (const Case& c : refused) {
        EXPECT_EQ(ui::WinDefine(6, nullptr, 0, c.x1, c.y1, c.x2, c.y2, 0, 0, 0), 0) << c.x1 << "," << c.y1;
        const ui::WindowSlot& w = ui::WindowAt(6);
        EXPECT_EQ(w.x1, 1);
        EXPECT_EQ(w.y2, 12);
        EXPECT_EQ(w.winAttr, 0x12);
    }
    // The window itself ends at the last cell, (79,24). Just its own corners are checked; the
    // shadow at column 80 and row 25 does not count.
    EXPECT_EQ(ui::WinDefine(6, nullptr, 1, 70, 20, 79, 24, 0, 0, 0),
              1);  // shadow beyond the screen is accepted
    // Equal corners are the smallest legal rectangle, a single cell.
    EXPECT_EQ(ui::WinDefine(6, nullptr, 0, 5, 5, 5, 5, 0, 0, 0), 1);
    // The first number past the table: dorv has 50 slots, so 49 is the last and 50 is refused even
    // though the rectangle is good.
    EXPECT_EQ(ui::WinDefine(static_cast<int16_t>(dorv::kFrameworkSettings.windowSlots), nullptr, 0, 0, 0, 5,
                            5, 0, 0, 0),
              0);
}

TEST_F(WindowTest, RefusalIsReportedInTheProgramsWay) {
    // console text with line breaks
    Use(kvl::kFrameworkSettings);
    // gotoxy counts from 1, so the cursor starts in screen row 2. A line break before the text
    // moves it to row 3, where it is read, and one after it leads to row 4, which wherey reports
    // as 5.
    pc::gotoxy(1, 3);
    ui::WinDefine(1, nullptr, 0, 80, 0, 80, 1, 0, 0, 0);
    EXPECT_EQ(RowText(3, 0, 23), "Выход за пределы экрана");
    EXPECT_EQ(pc::wherey(), 5);  // the line breaks

    // standard output without a line break
    pc::ResetTextAdapter();
    Use(tev::kFrameworkSettings);
    // This pair of calls counts from 0. Without line breaks the 23 characters start at column 0 of
    // row 7 and leave the cursor in that row at column 23.
    ui::CursorSetPos(0, 7);
    ui::WinDefine(1, nullptr, 0, 0, 0, 10, 30, 0, 0, 0);
    EXPECT_EQ(RowText(7, 0, 23), "Выход за пределы экрана");
    int16_t col = 0, row = 0;
    ui::CursorGetPos(col, row);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(col, 23);

    // into window 0: seen only while it is open
    pc::ResetTextAdapter();
    for (const ui::FrameworkSettings* s :
         {&zemb::kFrameworkSettings, &klint::kFrameworkSettings, &firma::kFrameworkSettings}) {
        Use(*s);
        // Window 0 does not exist yet after Use, so the first refusal has nowhere to go and must
        // leave the screen alone.
        const auto before = ScreenBytes();
        ui::WinDefine(1, nullptr, 0, 0, 0, 10, 30, 0, 0, 0);
        EXPECT_EQ(ScreenBytes(), before);
        ui::WinDefine(0, nullptr, 0, 5, 10, 40, 12, 1, 0x47, 0x4F);
        ui::WinOpen(0);
        ui::WinDefine(1, nullptr, 0, 0, 0, 10, 30, 0, 0, 0);
        // The frame takes column 5 and row 10, so the first interior cell is (6,11). This version
        // of the message has its own spacing and is 27 characters long.
        EXPECT_EQ(RowText(11, 6, 27), "  Выход за  пределы экрана ");
        ui::WinClose(0);
    }
}

// Redefining drops the saved screen along with the old definition. The window stays painted and
// nothing can bring back what was under it, so code that wants the screen back must close before
// it defines.
TEST_F(WindowTest, RedefiningAnOpenWindowMarksItClosedAndFreesItsBuffer) {
    uitest::FillPattern();
    ui::WinDefine(2, nullptr, 1, 10, 3, 70, 21, 1, 0x1E, 0x1F);
    ui::WinOpen(2);
    const auto opened = ScreenBytes();
    ui::WinDefine(2, nullptr, 1, 10, 3, 70, 21, 1, 0x1E, 0x1F);
    EXPECT_EQ(ui::WindowAt(2).isOpen, 0);
    EXPECT_TRUE(ui::WindowAt(2).saveBuf.empty());
    EXPECT_EQ(ScreenBytes(), opened);  // not restored
    ui::WinClose(2);                   // closed already: nothing
    EXPECT_EQ(ScreenBytes(), opened);
    // A redefined slot counts as closed, so each WinOpen here really opens and saves again.
    for (int i = 0; i < 50; ++i) {  // open, redefine, open again: no buffer is lost
        ui::WinOpen(2);
        ui::WinDefine(2, nullptr, 1, 10, 3, 70, 21, 1, 0x1E, 0x1F);
    }
}

TEST_F(WindowTest, OpenTwiceAndCloseTwiceDoNothing) {
    uitest::FillPattern();
    const auto before = ScreenBytes();
    ui::WinDefine(2, nullptr, 0, 10, 3, 30, 8, 1, 0x1E, 0x1F);
    ui::WinOpen(2);
    ui::WinPuts(2, "abc");
    const auto opened = ScreenBytes();
    // A second open must neither repaint, which would wipe "abc", nor save again: the copy would
    // then hold the window itself, and closing could not restore the screen.
    ui::WinOpen(2);
    EXPECT_EQ(ScreenBytes(), opened);
    ui::WinClose(2);
    ui::WinClose(2);
    EXPECT_EQ(ScreenBytes(), before);
}

// Coordinates are relative to the interior and count from 0. The frame takes one cell on each side
// of (10,3)-(70,21), which leaves 59 columns and 17 rows, so (58,16) is the last position.
TEST_F(WindowTest, GotoXYAcceptsExactlyTheInterior) {
    ui::WinDefine(1, nullptr, 0, 10, 3, 70, 21, 1, 0x1E, 0x1F);  // closed: the cursor still moves
    EXPECT_EQ(ui::WinGotoXY(1, 0, 0), 1);
    // The cursor is in screen coordinates: interior (0,0) is (10 + 1, 3 + 1).
    EXPECT_EQ(pc::Cursor().column, 11);
    EXPECT_EQ(pc::Cursor().row, 4);
    EXPECT_EQ(ui::WinGotoXY(1, 58, 16), 1);
    EXPECT_EQ(pc::Cursor().column, 69);
    EXPECT_EQ(pc::Cursor().row, 20);
    EXPECT_EQ(ui::WinGotoXY(1, 59, 0), 0);
    EXPECT_EQ(ui::WinGotoXY(1, 0, 17), 0);
    EXPECT_EQ(ui::WinGotoXY(1, -1, 0), 0);
    EXPECT_EQ(ui::WinGotoXY(1, 0, -1), 0);
    // These are the values of the last accepted move, to (58,16).
    EXPECT_EQ(ui::WindowAt(1).curCol, 58);  // refused moves change nothing
    EXPECT_EQ(ui::WindowAt(1).curRow, 16);
}

TEST_F(WindowTest, OutputIsClippedAtTheRightBorderWithoutWrap) {
    ui::WinDefine(1, nullptr, 0, 10, 3, 70, 21, 1, 0x1E, 0x1F);
    // Output to a closed window returns 0 and writes nothing, although the slot is defined.
    EXPECT_EQ(ui::WinPuts(1, "abc"), 0);  // closed
    EXPECT_EQ(ui::WinPutc(1, 'a'), 0);
    EXPECT_EQ(RowText(4, 11, 3), "   ");
    ui::WinOpen(1);
    ui::WinGotoXY(1, 58, 0);
    ui::WinPutc(1, 'x');
    EXPECT_EQ(CharAt(69, 4), 'x');
    EXPECT_EQ(AttrAt(69, 4), 0x1F);
    // The window's own column may stand one past the interior, 59 of 0 to 58. This marks the row
    // as full, and further characters are dropped until the position changes.
    EXPECT_EQ(ui::WindowAt(1).curCol, 59);
    EXPECT_EQ(pc::Cursor().column, 69);  // the hardware cursor stays on the last column
    // The result is still 1: it tells that the window is open, not that the character was shown.
    EXPECT_EQ(ui::WinPutc(1, 'y'), 1);   // dropped
    // The right border, a double vertical line, must survive the dropped character.
    EXPECT_EQ(CharAt(70, 4), 186);

    ui::WinGotoXY(1, 0, 2);
    // Exactly as many characters as the interior is wide, so the row is full when the newline
    // arrives. The newline is dropped too, and the position stays in row 2.
    const std::string line(59, 'L');
    ui::WinPuts(1, (line + "\nmore").c_str());
    EXPECT_EQ(RowText(6, 11, 59), line);
    EXPECT_EQ(RowText(7, 11, 4), "    ");  // the newline and the rest are dropped
    EXPECT_EQ(ui::WindowAt(1).curRow, 2);

    ui::WinGotoXY(1, 0, 4);
    // In a row that is not full a newline does work: "cd" starts at the first column of the next
    // row. It is the one control character acted upon here.
    ui::WinPuts(1, "ab\ncd\r\t");
    EXPECT_EQ(RowText(8, 11, 2), "ab");
    EXPECT_EQ(RowText(9, 11, 4), "cd\r\t");  // CR and tab are glyphs
}

TEST_F(WindowTest, OutputBelowTheLastRowIsDropped) {
    // Rows 3 and 5 are the frame, so row 4 is the whole interior. The newline leads out of it, and
    // "cd" would land in the bottom border if it were written.
    ui::WinDefine(1, nullptr, 0, 10, 3, 20, 5, 1, 0x1E, 0x1F);  // one interior row
    ui::WinOpen(1);
    ui::WinPuts(1, "ab\ncd");
    EXPECT_EQ(RowText(4, 11, 2), "ab");
    EXPECT_EQ(CharAt(10, 5), 200);  // the bottom border is untouched
    EXPECT_EQ(RowText(5, 11, 2), "══");
}

// The two clears use different colours: WinClearEol fills with the text attribute 0x1F, WinClear
// with the window attribute 0x1E.
TEST_F(WindowTest, ClearAndClearToEndOfLine) {
    ui::WinDefine(1, nullptr, 0, 10, 3, 20, 6, 1, 0x1E, 0x1F);
    ui::WinOpen(1);
    ui::WinPuts(1, "abcdefghi\nxyz");
    ui::WinGotoXY(1, 3, 0);
    // Clears from the current column to the last interior one, here columns 14 to 19, and leaves
    // the border at 20 and the cursor position as they were.
    ui::WinClearEol(1);
    EXPECT_EQ(RowText(4, 11, 9), "abc      ");
    EXPECT_EQ(AttrAt(15, 4), 0x1F);
    EXPECT_EQ(CharAt(20, 4), 186);
    EXPECT_EQ(pc::Cursor().column, 14);
    // Also moves the position back to the first interior cell.
    ui::WinClear(1);
    EXPECT_EQ(RowText(5, 11, 9), "         ");
    EXPECT_EQ(AttrAt(11, 5), 0x1E);
    EXPECT_EQ(ui::WindowAt(1).curCol, 0);
    EXPECT_EQ(ui::WindowAt(1).curRow, 0);
    EXPECT_EQ(CharAt(10, 4), 186);  // the frame stays
}

}  // namespace
