/*
 * Copies a rectangle of text cells, shadow included, between the screen and a byte buffer, and
 * paints it. AreaSave and AreaRestore share one layout, row by row with two bytes a cell, so both
 * need the same CoveredArea.
 */
#include "save_under.h"

#include "screen.h"
#include "settings.h"

namespace ui {

bool OnScreen(int x, int y) {
    return x >= 0 && x < SCREEN_COLUMNS && y >= 0 && y < SCREEN_ROWS;
}

void AreaSave(const CoveredArea& area, std::vector<uint8_t>& buf) {
    buf.assign(area.Bytes(), 0);
    const int width = area.Width();
    for (int row = 0; row < area.Height(); ++row) {
        for (int col = 0; col < width; ++col) {
            const int x = area.x1 + col, y = area.y1 + row;
            if (!OnScreen(x, y)) continue;
            const uint8_t* cell = ScrCell(x, y);
            // Cells off the screen keep their zeroed place, so later ones do not shift: width 5,
            // row 1, col 2 is byte 14.
            const std::size_t i = (static_cast<std::size_t>(row) * width + col) * 2;
            buf[i] = cell[0];
            buf[i + 1] = cell[1];
        }
    }
}

void AreaRestore(const CoveredArea& area, const std::vector<uint8_t>& buf) {
    // An empty or short buffer restores nothing, which also keeps the indexes below in range.
    if (buf.size() < area.Bytes()) return;
    const int width = area.Width();
    for (int row = 0; row < area.Height(); ++row) {
        for (int col = 0; col < width; ++col) {
            const int x = area.x1 + col, y = area.y1 + row;
            if (!OnScreen(x, y)) continue;
            uint8_t* cell = ScrCell(x, y);
            const std::size_t i = (static_cast<std::size_t>(row) * width + col) * 2;
            cell[0] = buf[i];
            cell[1] = buf[i + 1];
        }
    }
}

void AreaPaintCell(const CoveredArea& area, int x, int y, uint8_t fillChar, uint8_t fillAttr) {
    if (!OnScreen(x, y)) return;
    uint8_t* cell = ScrCell(x, y);
    if (x <= area.x2 && y <= area.y2) {
        cell[0] = fillChar;
        cell[1] = fillAttr;
        return;
    }
    // What remains is shadow. For (10, 3)-(70, 21) the corners (10, 22) and (71, 3) are left
    // alone.
    if ((x == area.x1 && y == area.y2 + 1) || (x == area.x2 + 1 && y == area.y1)) return;
    if (Settings().shadowStyle == ShadowStyle::SolidBlack) {
        cell[0] = ' ';
        cell[1] = 0;
    } else {
        cell[1] = 8;
    }
}

void AreaPaint(const CoveredArea& area, uint8_t fillChar, uint8_t fillAttr) {
    for (int row = 0; row < area.Height(); ++row) {
        for (int col = 0; col < area.Width(); ++col)
            AreaPaintCell(area, area.x1 + col, area.y1 + row, fillChar, fillAttr);
    }
}

}  // namespace ui
