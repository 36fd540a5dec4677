/*
 * Saves, restores and recolours rectangles of the text screen, working directly on its cells of
 * two bytes, character then attribute. ForEachCell gives saving and restoring the same walk and
 * the same numbering, so byte pair i of the buffer belongs to the same cell both times. A restore
 * empties the buffer, so each save can be put back once.
 */
#include "tev/screen_rect.h"

#include <cstddef>
#include <new>

#include "pc.h"
#include "screen.h"

namespace tev {
namespace {

std::size_t CellCount(const ScreenRect& r) {
    // Both corners are inclusive: columns 10 to 12 and rows 3 to 4 make 3 * 2 = 6 cells. A
    // reversed rectangle counts as empty, as it does in ForEachCell.
    if (r.x2 < r.x1 || r.y2 < r.y1) return 0;
    return static_cast<std::size_t>(r.x2 - r.x1 + 1) * static_cast<std::size_t>(r.y2 - r.y1 + 1);
}

// Each cell of the rectangle on the screen, row by row, with its index in the buffer.
template <typename Visit>
void ForEachCell(const ScreenRect& r, Visit visit) {
    std::size_t i = 0;
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x, ++i) visit(ui::ScrCell(x, y), i);
    }
}

}  // namespace

void ScrSaveRectOutOfMemory() {
    for (const char* p = OUT_OF_MEMORY_TEXT; *p != '\0'; ++p) pc::StdoutPutc(static_cast<uint8_t>(*p));
    pc::Exit(1);
}

SavedRect ScrSaveRect(const ScreenRect& rect) {
    SavedRect saved{rect, {}};
    try {
        saved.cells.resize(CellCount(rect) * 2);
    } catch (const std::bad_alloc&) {
        ScrSaveRectOutOfMemory();
    }
    ForEachCell(rect, [&saved](const uint8_t* cell, std::size_t i) {
        // A position without a cell is skipped, but its index is still used up, so the cells after
        // it keep their places.
        if (cell == nullptr) return;
        saved.cells[2 * i] = cell[0];
        saved.cells[2 * i + 1] = cell[1];
    });
    return saved;
}

void ScrRestoreRect(SavedRect& saved) {
    // The size check keeps the reads within the buffer: one already restored has size 0 and writes
    // nothing.
    if (saved.cells.size() == CellCount(saved.rect) * 2) {
        ForEachCell(saved.rect, [&saved](uint8_t* cell, std::size_t i) {
            if (cell == nullptr) return;
            cell[0] = saved.cells[2 * i];
            cell[1] = saved.cells[2 * i + 1];
        });
    }
    saved.cells.clear();
    saved.cells.shrink_to_fit();
}

void ScrPaintRectAttr(const ScreenRect& rect, uint8_t attr) {
    ForEachCell(rect, [attr](uint8_t* cell, std::size_t) {
        if (cell != nullptr) cell[1] = attr;
    });
}

}  // namespace tev
