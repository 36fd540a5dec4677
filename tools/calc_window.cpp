// The calculator's window: drawing, the save buffer, moving, and the kept screen rows.
#include <cstring>

#include "calc.h"
#include "pc.h"
#include "saved_row.h"

namespace tools {

namespace {

constexpr uint8_t FRAME_ATTR = 0x3F;
constexpr uint8_t WINDOW_FILL_ATTR = 0x31;
constexpr uint8_t TITLE_ATTR = 0x34;
constexpr uint8_t DISPLAY_FILL_ATTR = 0x70;

// Cell (x, y) in 1-based text coordinates; nullptr off the screen.
uint8_t* Cell(int x, int y) {
    // The nullptr result is what clips drawing and copying at the screen edges: Put and
    // CalcCopyRect both skip such cells.
    if (x < 1 || x > pc::TEXT_COLUMNS || y < 1 || y > pc::TEXT_ROWS) return nullptr;
    // A row takes 160 bytes, two per cell: the character, then its attribute. Cell (3, 2) is at
    // 160 + 4 = 164.
    return pc::TextMemory() + (y - 1) * 160 + (x - 1) * 2;
}

void Put(int x, int y, uint8_t ch, uint8_t attr) {
    if (uint8_t* cell = Cell(x, y)) {
        cell[0] = ch;
        cell[1] = attr;
    }
}

}  // namespace

// Width and height include the frame, so a box 21 wide and 3 high has an interior of 19 by 1.
// Cells off the screen are skipped by Put.
void CalcDrawBox(int16_t x, int16_t y, int16_t width, int16_t height, uint8_t frameAttr, uint8_t fillAttr,
                 int16_t doubleLine, int16_t lineChars) {
    // Corners top-left, top-right, bottom-left, bottom-right, then horizontal and vertical lines.
    const char* lines = doubleLine ? "╔╗╚╝═║" : "┌┐└┘─│";
    // With lineChars 0 the frame cells get character 0 but still take the frame attribute.
    auto glyph = [&](int i) -> uint8_t { return lineChars ? static_cast<uint8_t>(lines[i]) : 0; };
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    for (int row = y; row <= bottom; ++row) {
        for (int col = x; col <= right; ++col) {
            const bool top = row == y, low = row == bottom, left = col == x, rightEdge = col == right;
            // Corners are tested before edges because a corner cell also satisfies the edge
            // conditions below.
            if (top && left) {
                Put(col, row, glyph(0), frameAttr);
            } else if (top && rightEdge) {
                Put(col, row, glyph(1), frameAttr);
            } else if (low && left) {
                Put(col, row, glyph(2), frameAttr);
            } else if (low && rightEdge) {
                Put(col, row, glyph(3), frameAttr);
            } else if (top || low) {
                Put(col, row, glyph(4), frameAttr);
            } else if (left || rightEdge) {
                Put(col, row, glyph(5), frameAttr);
            } else {
                Put(col, row, ' ', fillAttr);
            }
        }
    }
}

void CalcDrawTitle(int16_t x, int16_t y) {
    const char* title = " Калькулятор ";
    for (int i = 0; title[i] != '\0'; ++i) Put(x + 7 + i, y, static_cast<uint8_t>(title[i]), TITLE_ATTR);
}

// The order matters: the title overwrites part of the top border, and the display box overwrites
// part of the window's fill.
void CalcDrawWindow(int16_t x, int16_t y) {
    CalcDrawBox(x, y, CALC_WIDTH, CALC_HEIGHT, FRAME_ATTR, WINDOW_FILL_ATTR, 1, 1);
    CalcDrawTitle(x, y);
    CalcDrawBox(static_cast<int16_t>(x + 3), static_cast<int16_t>(y + 1), 21, 3, FRAME_ATTR,
                DISPLAY_FILL_ATTR, 0, 1);
}

// Part 0 selects the saved background and other values the window's own image; direction 0 copies
// from screen to buffer, other values from buffer to screen.
void CalcCopyRect(int16_t x, int16_t y, int16_t width, int16_t height, int16_t part, int16_t direction) {
    uint8_t* buffer = part == 0 ? calcState.background.data() : calcState.image.data();
    const std::size_t capacity = calcState.background.size();
    std::size_t i = 0;
    for (int row = y; row < y + height; ++row) {
        // The buffer offset advances for off-screen cells as well, so a cell's place in the buffer
        // depends just on its place in the rectangle and not on clipping.
        for (int col = x; col < x + width; ++col, i += 2) {
            if (i + 2 > capacity) return;
            uint8_t* cell = Cell(col, row);
            if (cell == nullptr) continue;
            if (direction == 0) {
                std::memcpy(buffer + i, cell, 2);
            } else {
                std::memcpy(cell, buffer + i, 2);
            }
        }
    }
}

// Moves the window one cell: 0 left, 1 up, 2 right, 3 down. At a limit the step is 0 and nothing
// is redrawn; the last positions are x = 1 and 54, y = 1 and 21.
void CalcMoveWindow(int16_t direction) {
    CalcState& s = calcState;
    int dx = 0, dy = 0;
    switch (direction) {
        case 0:
            dx = s.x >= 2 ? -1 : 0;
            break;
        case 1:
            dy = s.y >= 2 ? -1 : 0;
            break;
        case 2:
            dx = s.x <= 53 ? 1 : 0;
            break;
        case 3:
            dy = s.y <= 20 ? 1 : 0;
            break;
        default:
            break;
    }
    if (dx == 0 && dy == 0) return;
    // The four copies depend on their order. The window's image is taken while it is still on
    // screen, then the old background goes back. The background at the new place must be saved
    // before the image is drawn there, or the window's own cells would be stored as background.
    CalcCopyRect(s.x, s.y, CALC_WIDTH, CALC_HEIGHT, 1, 0);
    CalcCopyRect(s.x, s.y, CALC_WIDTH, CALC_HEIGHT, 0, 1);
    s.x = static_cast<int16_t>(s.x + dx);
    s.y = static_cast<int16_t>(s.y + dy);
    CalcCopyRect(s.x, s.y, CALC_WIDTH, CALC_HEIGHT, 0, 0);
    CalcCopyRect(s.x, s.y, CALC_WIDTH, CALC_HEIGHT, 1, 1);
    // The cursor shifts by the same step, so it stays on the same cell of the display.
    uint8_t row = 0, column = 0;
    pc::BiosGetCursorPos(row, column);
    pc::BiosSetCursorPos(static_cast<uint8_t>(row + dy), static_cast<uint8_t>(column + dx));
}

void CalcSaveTopRow() {
    ui::RowSave(0, calcState.topRow);
}
void CalcRestoreTopRow() {
    ui::RowRestore(0, calcState.topRow);
}
// Index 24 and bottomRow are used again in CalcRestoreBottomRow, so the pair has to change in both
// places.
void CalcSaveBottomRow() {
    ui::RowSave(24, calcState.bottomRow);
}
void CalcRestoreBottomRow() {
    ui::RowRestore(24, calcState.bottomRow);
}

}  // namespace tools
