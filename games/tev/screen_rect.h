// A rectangle of the text screen kept and put back: the order grid's highlight and its marks.
#pragma once
#include <cstdint>
#include <vector>

namespace tev {

// Screen columns x1..x2 and rows y1..y2, inclusive.
struct ScreenRect {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The cells of a rectangle, character and attribute, row by row.
struct SavedRect {
    ScreenRect rect;
    std::vector<uint8_t> cells;
};

constexpr const char* OUT_OF_MEMORY_TEXT = "Not enough memory to allocate buffer\n";

// Copies the rectangle's cells out of the text screen. Without memory for them: the message on
// standard output and the program's end with exit code 1.
SavedRect ScrSaveRect(const ScreenRect& rect);
// Writes the cells back and empties the buffer (an empty one writes nothing).
void ScrRestoreRect(SavedRect& saved);
// Paints the attribute of every cell of the rectangle, the characters left as they are.
void ScrPaintRectAttr(const ScreenRect& rect, uint8_t attr);

// The end when a buffer cannot be had.
[[noreturn]] void ScrSaveRectOutOfMemory();

}  // namespace tev
