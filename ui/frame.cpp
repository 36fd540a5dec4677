/*
 * Draws window and menu borders and window titles straight to the screen with ScrPutChar and
 * ScrPutText. Each function looks up its slot by number and draws nothing when there is none. A
 * title shares the top border row, so WinDrawTitle has to come after WinDrawFrame, which would
 * paint over it.
 */
#include "frame.h"

#include <cstring>

#include "menu.h"
#include "screen.h"
#include "window.h"

namespace ui {
namespace {

struct FrameChars {
    uint8_t vertical, horizontal, topLeft, topRight, bottomLeft, bottomRight;
};
constexpr FrameChars kDouble{186, 205, 201, 187, 200, 188};
constexpr FrameChars kSingle{179, 196, 218, 191, 192, 217};

// Both corners are inclusive screen cells. The sides leave out the corner cells, which are put
// last.
void DrawFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const FrameChars& c, uint8_t attr) {
    for (int16_t y = static_cast<int16_t>(y1 + 1); y < y2; ++y) {
        ScrPutChar(x1, y, c.vertical, attr);
        ScrPutChar(x2, y, c.vertical, attr);
    }
    for (int16_t x = static_cast<int16_t>(x1 + 1); x < x2; ++x) {
        ScrPutChar(x, y1, c.horizontal, attr);
        ScrPutChar(x, y2, c.horizontal, attr);
    }
    ScrPutChar(x1, y1, c.topLeft, attr);
    ScrPutChar(x2, y1, c.topRight, attr);
    ScrPutChar(x1, y2, c.bottomLeft, attr);
    ScrPutChar(x2, y2, c.bottomRight, attr);
}

}  // namespace

void WinDrawFrame(int16_t window) {
    const WindowSlot* w = WindowFind(window);
    if (w == nullptr) return;
    DrawFrame(w->x1, w->y1, w->x2, w->y2, kDouble, w->winAttr);
}

void WinDrawTitle(int16_t window) {
    const WindowSlot* w = WindowFind(window);
    if (w == nullptr || w->title == nullptr) return;
    const int len = static_cast<int>(std::strlen(w->title));
    // With x1 10, x2 30 and 5 characters, d is 15 / 2 = 7 and the title fills columns 17 to 21.
    const int d = (w->x2 - w->x1 - len) / 2;  // truncated: a title as wide as the window still shows
    if (d < 0) return;
    ScrPutText(static_cast<int16_t>(w->x1 + d), w->y1, w->title, w->winAttr);
}

void MenuDrawFrame(int16_t menu) {
    const MenuSlot* m = MenuFind(menu);
    if (m == nullptr) return;
    DrawFrame(m->x1, m->y1, m->x2, m->y2, kSingle, m->attr);
}

}  // namespace ui
