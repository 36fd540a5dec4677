// One composite screen of every primitive, compared with the expected PNG kept beside this file.
// PC_UPDATE_EXPECTED=1 writes the file anew instead of comparing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "expected_png.h"
#include "graphics_fixture.h"
#include "render.h"

namespace {

const std::string EXPECTED = std::string(PC_TEST_DATA_DIR) + "/composite_vga350.png";

// Glyphs 128-130 of the test's graphics character table: B, G, I.
std::array<uint8_t, 128 * 8> LetterTable() {
    std::array<uint8_t, 128 * 8> table{};
    const std::array<uint8_t, 24> letters = {
        0xFC, 0x66, 0x66, 0x7C, 0x66, 0x66, 0xFC, 0x00,  // B
        0x3C, 0x66, 0xC0, 0xC0, 0xCE, 0x66, 0x3E, 0x00,  // G
        0x3C, 0x18, 0x18, 0x18, 0x18, 0x18, 0x3C, 0x00,  // I
    };
    std::copy(letters.begin(), letters.end(), table.begin());
    return table;
}

void DrawComposite() {
    pc::setaspectratio(7750, 10000);
    pc::setbkcolor(pc::BLUE);

    // Frames as the title draws them.
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::setcolor(57);
    pc::rectangle(5, 5, 630, 345);
    pc::setcolor(58);
    pc::rectangle(10, 10, 623, 340);
    pc::setcolor(62);
    pc::rectangle(15, 15, 616, 335);

    // The emblem: a dotted thick circle, thick lines, the inner areas flood-filled.
    pc::setcolor(1 + 8);
    pc::setlinestyle(pc::DOTTED_LINE, 0, pc::THICK_WIDTH);
    pc::circle(60, 50, 30);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(45, 30, 45, 70);
    pc::line(45, 50, 75, 32);
    pc::line(45, 50, 75, 68);
    pc::setfillstyle(pc::SOLID_FILL, 3);
    pc::floodfill(38, 50, 9);
    pc::floodfill(70, 50, 9);

    // The twelve fill patterns as 3-D bars.
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    pc::setcolor(pc::WHITE);
    for (int i = 0; i < 12; ++i) {
        pc::setfillstyle(i, 9 + i % 6);
        pc::bar3d(40 + i * 45, 200, 70 + i * 45, 250, 8, 1);
    }

    // A pie: slices with patterns, outlined.
    pc::setcolor(pc::YELLOW);
    pc::setfillstyle(pc::LTSLASH_FILL, pc::LIGHTRED);
    pc::pieslice(200, 110, 0, 120, 60);
    pc::setfillstyle(pc::HATCH_FILL, pc::LIGHTGREEN);
    pc::sector(200, 110, 120, 250, 60, 46);
    pc::setfillstyle(pc::WIDE_DOT_FILL, pc::LIGHTCYAN);
    pc::sector(200, 110, 250, 360, 60, 46);
    pc::setcolor(pc::WHITE);
    pc::ellipse(200, 130, 180, 360, 60, 46);
    pc::line(140, 110, 140, 130);
    pc::line(260, 110, 260, 130);

    // Line styles, thin and thick, and a user pattern.
    for (int s = 0; s < 4; ++s) {
        pc::setlinestyle(s, 0, s % 2 == 0 ? pc::NORM_WIDTH : pc::THICK_WIDTH);
        pc::setcolor(10 + s);
        pc::line(40, 270 + s * 10, 300, 270 + s * 10);
    }
    pc::setlinestyle(pc::USERBIT_LINE, 0x3333, pc::NORM_WIDTH);
    pc::line(40, 312, 300, 290);

    // A filled polygon, a filled ellipse, an arc.
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    pc::setcolor(pc::LIGHTMAGENTA);
    pc::setfillstyle(pc::XHATCH_FILL, pc::MAGENTA);
    const int star[] = {330, 330, 360, 260, 390, 330, 320, 285, 400, 285};
    pc::fillpoly(5, star);
    pc::setfillstyle(pc::CLOSE_DOT_FILL, pc::LIGHTGRAY);
    pc::fillellipse(500, 110, 60, 30);
    pc::setcolor(pc::BROWN);
    pc::arc(500, 110, 45, 315, 75);

    // Text: large, small and vertical, from the graphics character table.
    pc::setcolor(62);
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 4);
    pc::outtextxy(300, 30, "\x80\x81\x82");
    pc::setcolor(pc::WHITE);
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
    pc::outtextxy(300, 70, "\x80\x81\x82 \x80\x81\x82");
    pc::settextstyle(pc::DEFAULT_FONT, pc::VERT_DIR, 2);
    pc::outtextxy(590, 150, "\x80\x81\x82");

    // The emblem's image put elsewhere with exclusive-or, and an XOR line across.
    std::vector<uint8_t> emblem(pc::imagesize(25, 20, 95, 80));
    pc::getimage(25, 20, 95, 80, emblem.data());
    pc::putimage(420, 265, emblem.data(), pc::XOR_PUT);
    pc::setwritemode(pc::XOR_PUT);
    pc::setcolor(pc::WHITE);
    pc::line(410, 300, 520, 300);
    pc::setwritemode(pc::COPY_PUT);
}

using gtest_graphics::GraphicsTest;

TEST_F(GraphicsTest, CompositeScreenMatchesTheExpectedPicture) {
    const std::array<uint8_t, 128 * 8> table = LetterTable();
    pc::SetGraphicsCharTable(table.data());
    DrawComposite();
    pc::Image shown;
    pc::RenderDisplay(shown, true);
    ASSERT_EQ(shown.width, 640);
    ASSERT_EQ(shown.height, 350);
    pctest::ExpectShownAs(EXPECTED);
}

}  // namespace
