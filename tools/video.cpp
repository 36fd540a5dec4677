/*
 * Writes text to the screen in two ways: as character cells in text memory and as glyph pixels in
 * graphics mode. The text box goes through CellOffset and Cell to VideoPutCell, which alone
 * touches the memory and checks the bounds. The graphics routines take glyph rows from the font
 * tables and plot just the set bits in the current colour, so the background stays. altDisplay
 * decides in VideoDrawText which glyphs are used; VideoDrawBitmapText follows its font argument
 * instead.
 */
#include "video.h"

#include <array>
#include <string_view>

#include "about.h"
#include "font.h"
#include "graphics.h"
#include "pc.h"

namespace tools {

// Holds 0 until start-up code stores the probe's result, so text drawn before that uses the 8x8
// glyphs.
uint8_t altDisplay = 0;

namespace {

constexpr uint8_t ADVERT_ATTR = 0x1E;
constexpr int ADVERT_ROWS = 7;

// The advert box's lines, padded to the widths the box is laid out for.
constexpr std::string_view ADVERT_LINE_1 =
    " Деловые игры: девять обучающих игр по экономике и управлению фирмой ";
constexpr std::string_view ADVERT_LINE_2 =
    "и тест знаний. Решения принимает игрок, итоги хода считает модель игры.";
constexpr std::string_view ADVERT_FIRM_LINE = ABOUT_FIRM_LINE;
constexpr std::string_view ADVERT_CLOSING_LINE =
    "         Спасибо за игру! Для выхода нажмите любую клавишу.         ";
static_assert(ADVERT_LINE_1.size() == 69 && ADVERT_LINE_2.size() == 71 && ADVERT_CLOSING_LINE.size() == 68);

// The attribute goes in the high byte: Cell(0xCD, 0x1E) is 0x1ECD.
uint16_t Cell(uint8_t ch, uint8_t attr) {
    return static_cast<uint16_t>(attr << 8 | ch);
}

// A row is 80 cells of two bytes; row 6, column 79 gives 6 * 160 + 158 = 1118.
uint16_t CellOffset(int row, int column) {
    return static_cast<uint16_t>(row * 160 + column * 2);
}

void AdvertPutText(int row, int column, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        VideoPutCell(CellOffset(row, column + static_cast<int>(i)),
                     Cell(static_cast<uint8_t>(text[i]), ADVERT_ATTR));
    }
}

}  // namespace

uint8_t VideoProbeAltDisplay() {
    return pc::BiosProbeAltDisplay() == 2 ? 0 : 1;
}

void VideoSetTextMode() {
    pc::BiosSetVideoMode(3);
}

// The bound is tested on the cell's second byte, and 1u widens the sum, so offset 0xFFFF gives
// 65536 instead of wrapping to 0.
void VideoPutCell(uint16_t offset, uint16_t cell) {
    // The adapter's cell memory ends at 32 KB; a write beyond it reaches nothing.
    if (offset + 1u >= pc::TEXT_MEMORY_SIZE) return;
    uint8_t* memory = pc::TextMemory();
    memory[offset] = static_cast<uint8_t>(cell & 0xFF);
    memory[offset + 1] = static_cast<uint8_t>(cell >> 8);
}

void VideoDrawText(int x, int y, const char* text) {
    if (altDisplay == 0) {
        VideoDrawBitmapText(x, y, text, 0, 1, 1);
        return;
    }
    const int color = pc::getcolor();
    for (int i = 0; text[i] != '\0'; ++i) {
        // Through unsigned char, since a character above 127 could otherwise give a negative table
        // index.
        const int c = static_cast<unsigned char>(text[i]);
        for (int k = 0; k < 16; ++k) {
            const uint8_t bits = FontTable8x16[c * 16 + k];
            for (int l = 0; l < 8; ++l) {
                if ((bits >> (7 - l) & 1) == 0) continue;
                // Each glyph row fills two screen lines, so the 16 rows make text 32 lines high.
                pc::putpixel(x + 8 * i + l, y + 2 * k, color);
                pc::putpixel(x + 8 * i + l, y + 2 * k + 1, color);
            }
        }
    }
}

void VideoDrawBitmapText(int x, int y, const char* text, int font, uint16_t scaleX, uint16_t scaleY) {
    const uint8_t* table = font == 0   ? FontTable8x8.data()
                           : font == 1 ? FontTable8x14.data()
                                       : FontTable8x16.data();
    // The height is also the table's stride per character, so it must change together with the
    // table chosen above.
    const int height = font == 0 ? 8 : font == 1 ? 14 : 16;
    const int color = pc::getcolor();
    for (int i = 0; text[i] != '\0'; ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        for (int r = 0; r < height; ++r) {
            const uint8_t bits = table[c * height + r];
            for (int b = 7; b >= 0; --b) {
                if ((bits >> b & 1) == 0) continue;
                // Bit 7, the leftmost, lands at x + scaleX: at scale 1 a glyph starts one pixel
                // right of x, whereas the 8x16 branch of VideoDrawText starts at x itself.
                const int left = x + scaleX * (8 * i + 8 - b);
                const int top = y + scaleY * r;
                for (int py = top; py < top + scaleY; ++py) {
                    for (int px = left; px < left + scaleX; ++px) pc::putpixel(px, py, color);
                }
            }
        }
    }
}

void VideoShowAdvert() {
    pc::clrscr();
    for (int i = 0; i < ADVERT_ROWS * 80; ++i)
        VideoPutCell(static_cast<uint16_t>(i * 2), Cell(' ', ADVERT_ATTR));
    // Order matters from here: the corners and the joints of row 3 are written after the straight
    // lines, because the side loop also puts a plain 0xBA in row 3.
    for (int column = 1; column <= 78; ++column) {
        VideoPutCell(CellOffset(0, column), Cell(0xCD, ADVERT_ATTR));
        VideoPutCell(CellOffset(6, column), Cell(0xCD, ADVERT_ATTR));
        VideoPutCell(CellOffset(3, column), Cell(0xC4, ADVERT_ATTR));
    }
    for (int row = 1; row <= 5; ++row) {
        VideoPutCell(CellOffset(row, 0), Cell(0xBA, ADVERT_ATTR));
        VideoPutCell(CellOffset(row, 79), Cell(0xBA, ADVERT_ATTR));
    }
    VideoPutCell(CellOffset(0, 0), Cell(0xC9, ADVERT_ATTR));
    VideoPutCell(CellOffset(0, 79), Cell(0xBB, ADVERT_ATTR));
    VideoPutCell(CellOffset(6, 0), Cell(0xC8, ADVERT_ATTR));
    VideoPutCell(CellOffset(6, 79), Cell(0xBC, ADVERT_ATTR));
    VideoPutCell(CellOffset(3, 0), Cell(0xC7, ADVERT_ATTR));
    VideoPutCell(CellOffset(3, 79), Cell(0xB6, ADVERT_ATTR));
    AdvertPutText(1, 5, ADVERT_LINE_1);
    AdvertPutText(2, 4, ADVERT_LINE_2);
    AdvertPutText(4, 28, ADVERT_FIRM_LINE);
    AdvertPutText(5, 2, ADVERT_CLOSING_LINE);
    pc::getch();
    // Grey on black again for what is printed next, with the cursor moved to row 20, below the
    // seven rows of the box.
    pc::textattr(7);
    pc::gotoxy(1, 20);
    pc::cputs("  ");
}

}  // namespace tools
