// The covered area of a window or vertical menu: saving, painting and restoring its cells.
#pragma once
#include <cstdint>
#include <vector>

namespace ui {

// The rectangle (x1, y1)-(x2, y2) with an optional shadow one cell right and below.
struct CoveredArea {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t shadow = 0;
    int Width() const { return x2 + (shadow ? 1 : 0) - x1 + 1; }
    int Height() const { return y2 + (shadow ? 1 : 0) - y1 + 1; }
    std::size_t Bytes() const {
        return static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * 2;
    }
};

// Copies the covered cells on the screen into buf (resized; cells off the screen are skipped).
void AreaSave(const CoveredArea& area, std::vector<uint8_t>& buf);
// Writes buf back over the covered cells on the screen.
void AreaRestore(const CoveredArea& area, const std::vector<uint8_t>& buf);
// Paints one covered cell: the rectangle gets fillChar in fillAttr; the shadow row and column become
// shadow cells in the program's style; the two offset corners stay. Cells off the screen are skipped.
void AreaPaintCell(const CoveredArea& area, int x, int y, uint8_t fillChar, uint8_t fillAttr);
void AreaPaint(const CoveredArea& area, uint8_t fillChar, uint8_t fillAttr);

bool OnScreen(int x, int y);

}  // namespace ui
