// Graphics adapter: text in the 8x8 font, each glyph pixel a block of size x size pixels.
// Vertical text is turned a quarter counter-clockwise and reads upwards. With clipping on, a character
// is drawn only when its whole cell lies inside the viewport.
#include <algorithm>
#include <cstring>

#include "graphics.h"
#include "graphics_internal.h"

namespace pc {
namespace gfx {

namespace {

constexpr int MAX_TEXT_SIZE = 32;

// A glyph is 8 bytes, one per row. The loaded table begins at character 128, so 130 is at offset
// 16; without a table the ROM font is indexed by the full code.
const uint8_t* Glyph(uint8_t ch) {
    if (ch >= 128 && GraphicsCharTable() != nullptr) return GraphicsCharTable() + (ch - 128) * 8;
    return RomFont8x8() + ch * 8;
}

// Text at the absolute point (x, y) with the current justification.
void DrawText(int x, int y, const char* text) {
    const State& s = Gs();
    if (!s.ready || text == nullptr) return;
    const int size = s.textSize;
    const int cell = 8 * size;
    const int length = static_cast<int>(std::strlen(text)) * cell;
    const bool vertical = s.textDirection == VERT_DIR;
    const int boxWidth = vertical ? cell : length;
    const int boxHeight = vertical ? length : cell;
    int left = x;
    if (s.textHorizontal == CENTER_TEXT) left = x - boxWidth / 2;
    // The given x is the last column of the text, hence + 1: x = 100 with a width of 16 covers 85
    // to 100. Bottom justification does the same with rows.
    if (s.textHorizontal == RIGHT_TEXT) left = x - boxWidth + 1;
    int top = y;
    if (s.textVertical == CENTER_TEXT) top = y - boxHeight / 2;
    if (s.textVertical == BOTTOM_TEXT) top = y - boxHeight + 1;
    const Rect clip = ClipRect();
    const uint8_t c = static_cast<uint8_t>(s.color);
    for (int i = 0; text[i] != '\0'; ++i) {
        const int cellLeft = vertical ? left : left + i * cell;
        // Vertical text starts at the lower end of its box: of two characters at size 1, the first
        // is at top + 8 and the second at top.
        const int cellTop = vertical ? top + length - (i + 1) * cell : top;
        // A skipped character still takes up its cell, so the others keep their places.
        if (s.clip &&
            !(clip.Contains(cellLeft, cellTop) && clip.Contains(cellLeft + cell - 1, cellTop + cell - 1))) {
            continue;
        }
        const uint8_t* glyph = Glyph(static_cast<uint8_t>(text[i]));
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) {
                if (((glyph[row] >> (7 - col)) & 1) == 0) continue;
                // For the quarter turn, glyph rows become columns from the left and glyph columns
                // become rows from the bottom: row 0, column 7 lands in the top left corner.
                const int bx = cellLeft + (vertical ? row : col) * size;
                const int by = cellTop + (vertical ? 7 - col : row) * size;
                // With clipping off, a cell may hang over the screen edge. SetPixel does not
                // check, so each block is cut to the rectangle here.
                for (int py = std::max(by, clip.top); py < by + size && py <= clip.bottom; ++py) {
                    for (int px = std::max(bx, clip.left); px < bx + size && px <= clip.right; ++px) {
                        SetPixel(px, py, c);
                    }
                }
            }
        }
    }
}

}  // namespace

}  // namespace gfx

using gfx::Gs;

// Another font sets the error, yet direction and size still take effect. An unknown direction
// keeps the old one; size 0 becomes 1 and 40 becomes 32.
void settextstyle(int font, int direction, int charSize) {
    gfx::State& s = Gs();
    if (font != DEFAULT_FONT) s.result = grFontNotFound;
    if (direction == HORIZ_DIR || direction == VERT_DIR) s.textDirection = direction;
    s.textSize = std::clamp(charSize, 1, gfx::MAX_TEXT_SIZE);
}

void settextjustify(int horizontal, int vertical) {
    gfx::State& s = Gs();
    // One bad value rejects both, so the old pair stays whole.
    if (horizontal < LEFT_TEXT || horizontal > RIGHT_TEXT || vertical < BOTTOM_TEXT || vertical > TOP_TEXT) {
        s.result = grError;
        return;
    }
    s.textHorizontal = horizontal;
    s.textVertical = vertical;
}

void outtextxy(int x, int y, const char* text) {
    const gfx::Rect& v = Gs().viewport;
    gfx::DrawText(x + v.left, y + v.top, text);
}

void outtext(const char* text) {
    gfx::State& s = Gs();
    outtextxy(s.cpX, s.cpY, text);
    // Only horizontal, left-justified text moves the position, so successive calls continue on the
    // same row.
    if (s.textDirection == HORIZ_DIR && s.textHorizontal == LEFT_TEXT) s.cpX += textwidth(text);
}

// Measured along the reading direction, whether horizontal or vertical: "AB" at size 2 gives 32.
int textwidth(const char* text) {
    if (text == nullptr) return 0;
    return static_cast<int>(std::strlen(text)) * 8 * Gs().textSize;
}

int textheight(const char* /*text*/) {
    return 8 * Gs().textSize;
}

}  // namespace pc
