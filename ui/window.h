// The window table: numbered rectangles with frame, title, shadow and the saved cells they cover.
#pragma once
#include <cstdint>
#include <vector>

namespace ui {

struct WindowSlot {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle, inclusive; the frame stands on it
    int16_t curCol = 0, curRow = 0;          // window cursor, interior coordinates
    int16_t shadow = 0;
    std::vector<uint8_t> saveBuf;  // covered cells while open: character, attribute, row by row
    const char* title = nullptr;   // not copied
    int16_t frame = 0;
    int16_t isOpen = 0;
    uint8_t winAttr = 0;
    uint8_t textAttr = 0;
};

// The slot of a window number (throws std::out_of_range outside the table).
WindowSlot& WindowAt(int16_t window);
WindowSlot* WindowFind(int16_t window);  // nullptr outside the table
int WindowSlots();
// True when the number is in the table and that window is open.
bool WindowIsOpen(int16_t window);

// 1 when defined; 0 (slot unchanged, the program's report given) for a rectangle off the screen
// or with its right or bottom edge before its left or top edge.
int16_t WinDefine(int16_t window, const char* title, int16_t shadow, int16_t x1, int16_t y1, int16_t x2,
                  int16_t y2, int16_t frame, uint8_t winAttr, uint8_t textAttr);
void WinOpen(int16_t window);
void WinOpenExploding(int16_t window);  // painted in a square spiral from the centre
void WinOpenHatched(int16_t window);    // the rectangle filled with character 176 in 0x71
void WinClose(int16_t window);
int16_t WinGotoXY(int16_t window, int16_t col, int16_t row);
int16_t WinPuts(int16_t window, const char* s);
int16_t WinPutc(int16_t window, uint8_t ch);
void WinClear(int16_t window);
void WinClearEol(int16_t window);

// The order in which the spiral open paints the covered area (x1, y1)-(x2, y2): every cell once.
struct CellPos {
    int16_t x = 0, y = 0;
};
std::vector<CellPos> WinSpiralOrder(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// All slots undefined, buffers freed (FrameworkInit).
void WindowTableReset(int slots);

}  // namespace ui
