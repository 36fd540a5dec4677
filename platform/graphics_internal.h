// State of the graphics adapter and the pixel helpers the drawing files share.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "text_adapter.h"

namespace pc::gfx {

constexpr int PAGE_COUNT = 2;

// A rectangle in screen pixels, both corners inclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct State {
    bool ready = false;  // initgraph done, closegraph not yet
    int driver = 0;
    int mode = 0;
    int width = 0;
    int height = 0;
    int maxColor = 15;
    std::array<std::vector<uint8_t>, PAGE_COUNT> pages;
    int activePage = 0;
    int visualPage = 0;
    std::array<uint8_t, 16> palette{};  // EGA 6-bit colour per index
    int bkColor = 0;
    int color = 15;
    int lineStyle = 0;
    uint16_t linePattern = 0xFFFF;
    int thickness = 1;
    int writeMode = 0;
    int fillStyle = 1;
    int fillColor = 15;
    std::array<uint8_t, 8> fillBits{};
    std::array<uint8_t, 8> userFill{};
    Rect viewport;
    bool clip = true;
    int cpX = 0;
    int cpY = 0;
    int xAspect = 10000;
    int yAspect = 10000;
    int textDirection = 0;
    int textSize = 1;
    int textHorizontal = 0;
    int textVertical = 2;
    int result = 0;
    GraphicsFrame frame;
};

State& Gs();

// Colour as the mode keeps it: modulo 16, then the mode's own colours.
int ReduceColor(int color);
// The rectangle drawing is limited to: the viewport when clipping is on, else the screen.
Rect ClipRect();
inline uint8_t* Active() {
    return Gs().pages[Gs().activePage].data();
}

// Pixel of the active page, absolute coordinates, already clipped by the caller.
inline void SetPixel(int x, int y, uint8_t c) {
    Active()[y * Gs().width + x] = c;
}
inline uint8_t GetPixel(int x, int y) {
    return Active()[y * Gs().width + x];
}

// A line in the current colour, style, thickness and write mode (absolute coordinates).
void DrawLine(int x1, int y1, int x2, int y2);
// A line with the given pattern and thickness in the current colour, copy mode (absolute coordinates).
void DrawLineWith(int x1, int y1, int x2, int y2, uint16_t pattern, int thickness, bool xorMode);
// One row of the current fill pattern from x1 to x2 (absolute, clipped here).
void FillSpan(int y, int x1, int x2);

}  // namespace pc::gfx
