/*
 * Keeps numbered text windows and draws them on an 80 by 25 screen. WinDefine fills a slot, an
 * open call saves the cells underneath and paints over them, and WinClose puts those cells back.
 * Text goes through WinPutc, which writes at the slot's own cursor and clips to the interior.
 * Overlapping windows need closing in reverse order of opening, because a close writes back what
 * was on the screen when its window opened.
 */
#include "window.h"

#include "frame.h"
#include "pc.h"
#include "save_under.h"
#include "screen.h"
#include "settings.h"
#include "slot_table.h"

namespace ui {
namespace {

SlotTable<WindowSlot> windows;

// Open and WinClose both take the area from here, so the cells put back are the ones saved; any
// non-zero shadow counts as 1.
CoveredArea AreaOf(const WindowSlot& w) {
    return {w.x1, w.y1, w.x2, w.y2, static_cast<int16_t>(w.shadow ? 1 : 0)};
}

void ReportRefusal() {
    switch (Settings().refusalReport) {
        case RefusalReport::ConsoleText:
            pc::cputs("\nВыход за пределы экрана\n");
            break;
        case RefusalReport::StandardOutput:
            pc::printf("%s", "Выход за пределы экрана");
            break;
        case RefusalReport::Window0:
            WinPuts(0, "  Выход за  пределы экрана ");
            break;
    }
}

enum class OpenKind { Plain, Exploding, Hatched };

void Open(int16_t window, OpenKind kind) {
    WindowSlot* w = WindowFind(window);
    // An open window is left alone: a second save would replace the covered cells with the
    // window's own.
    if (w == nullptr || w->isOpen) return;
    const CoveredArea area = AreaOf(*w);
    AreaSave(area, w->saveBuf);
    switch (kind) {
        case OpenKind::Plain:
            AreaPaint(area, ' ', w->winAttr);
            break;
        case OpenKind::Hatched:
            AreaPaint(area, 176, 0x71);
            break;
        case OpenKind::Exploding:
            for (const CellPos& c :
                 WinSpiralOrder(area.x1, area.y1, static_cast<int16_t>(area.x1 + area.Width() - 1),
                                static_cast<int16_t>(area.y1 + area.Height() - 1))) {
                AreaPaintCell(area, c.x, c.y, ' ', w->winAttr);
            }
            break;
    }
    w->isOpen = 1;
    if (w->frame) WinDrawFrame(window);
    if (w->title != nullptr) WinDrawTitle(window);
}

void WriteInterior(const WindowSlot& w, int col, int row, uint8_t ch, uint8_t attr) {
    ScrPutChar(static_cast<int16_t>(w.x1 + 1 + col), static_cast<int16_t>(w.y1 + 1 + row), ch, attr);
}

}  // namespace

void WindowTableReset(int slots) {
    windows.Reset(slots);
}

WindowSlot& WindowAt(int16_t window) {
    return windows.At(window, "window number");
}

WindowSlot* WindowFind(int16_t window) {
    return windows.Find(window);
}

int WindowSlots() {
    return windows.Size();
}

bool WindowIsOpen(int16_t window) {
    const WindowSlot* w = WindowFind(window);
    return w != nullptr && w->isOpen;
}

int16_t WinDefine(int16_t window, const char* title, int16_t shadow, int16_t x1, int16_t y1, int16_t x2,
                  int16_t y2, int16_t frame, uint8_t winAttr, uint8_t textAttr) {
    WindowSlot* w = WindowFind(window);
    if (w == nullptr) return 0;
    if (y1 > 24 || y1 < 0 || x1 > 79 || x1 < 0 || y2 > 24 || x2 > 79 || x2 < x1 || y2 < y1) {
        ReportRefusal();
        return 0;
    }
    w->x1 = x1;
    w->y1 = y1;
    w->x2 = x2;
    w->y2 = y2;
    w->shadow = shadow;
    w->title = title;
    w->frame = frame;
    w->winAttr = winAttr;
    w->textAttr = textAttr;
    w->curCol = 0;
    w->curRow = 0;
    w->isOpen = 0;
    // A window defined again while open is marked closed: its screen is not put back, its buffer freed.
    w->saveBuf.clear();
    w->saveBuf.shrink_to_fit();
    return 1;
}

void WinOpen(int16_t window) {
    Open(window, OpenKind::Plain);
}

void WinOpenExploding(int16_t window) {
    Open(window, Settings().explodingOpen ? OpenKind::Exploding : OpenKind::Plain);
}

void WinOpenHatched(int16_t window) {
    Open(window, Settings().hatchedOpen ? OpenKind::Hatched : OpenKind::Plain);
}

void WinClose(int16_t window) {
    WindowSlot* w = WindowFind(window);
    if (w == nullptr || !w->isOpen) return;
    w->curCol = 0;
    w->curRow = 0;
    AreaRestore(AreaOf(*w), w->saveBuf);
    w->saveBuf.clear();
    w->saveBuf.shrink_to_fit();
    w->isOpen = 0;
}

int16_t WinGotoXY(int16_t window, int16_t col, int16_t row) {
    WindowSlot* w = WindowFind(window);
    if (w == nullptr) return 0;
    // The last interior column is x2 - x1 - 2: with x1 = 10 and x2 = 20, columns 0 to 8 are
    // accepted, and 9 would land on the right edge.
    if (col < 0 || w->x1 + col >= w->x2 - 1 || row < 0 || w->y1 + row >= w->y2 - 1) return 0;
    w->curCol = col;
    w->curRow = row;
    // The second + 1 is there because gotoxy counts from 1, while ScrPutChar takes columns and
    // rows from 0.
    pc::gotoxy(w->x1 + 1 + col + 1, w->y1 + 1 + row + 1);
    return 1;
}

int16_t WinPutc(int16_t window, uint8_t ch) {
    WindowSlot* w = WindowFind(window);
    if (w == nullptr || !w->isOpen) return 0;
    const int sc = w->x1 + 1 + w->curCol;
    const int sr = w->y1 + 1 + w->curRow;
    // At the right or bottom edge the character is dropped, not wrapped, and the result is still
    // 1.
    if (sr >= w->y2 || sc >= w->x2) return 1;
    if (ch == '\n') {
        ++w->curRow;
        w->curCol = 0;
    } else {
        ScrPutChar(static_cast<int16_t>(sc), static_cast<int16_t>(sr), ch, w->textAttr);
        ++w->curCol;
    }
    // After the last column curCol is one past the interior. WinGotoXY refuses that, so the
    // hardware cursor stays put while the field makes the next call clip.
    WinGotoXY(window, w->curCol, w->curRow);
    return 1;
}

int16_t WinPuts(int16_t window, const char* s) {
    if (!WindowIsOpen(window)) return 0;
    if (s == nullptr) return 1;
    for (; *s != '\0'; ++s) WinPutc(window, static_cast<uint8_t>(*s));
    return 1;
}

void WinClear(int16_t window) {
    WindowSlot* w = WindowFind(window);
    if (w == nullptr) return;
    for (int row = 0; row < w->y2 - w->y1 - 1; ++row) {
        for (int col = 0; col < w->x2 - w->x1 - 1; ++col) WriteInterior(*w, col, row, ' ', w->winAttr);
    }
    w->curCol = 0;
    w->curRow = 0;
}

void WinClearEol(int16_t window) {
    WindowSlot* w = WindowFind(window);
    if (w == nullptr) return;
    // A newline on the last row leaves curRow one past the interior; nothing is blanked then.
    if (w->curRow >= 0 && w->curRow <= w->y2 - w->y1 - 2) {
        for (int col = w->curCol < 0 ? 0 : w->curCol; col <= w->x2 - w->x1 - 2; ++col) {
            WriteInterior(*w, col, w->curRow, ' ', w->textAttr);
        }
    }
    WinGotoXY(window, w->curCol, w->curRow);
}

std::vector<CellPos> WinSpiralOrder(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    std::vector<CellPos> order;
    if (x2 < x1 || y2 < y1) return order;
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    std::vector<bool> painted(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    // Returns whether the cell lies inside, even when it is already listed; painted keeps it from
    // being listed twice.
    auto visit = [&](int x, int y) {
        if (x < x1 || x > x2 || y < y1 || y > y2) return false;
        const std::size_t i = static_cast<std::size_t>(y - y1) * width + (x - x1);
        if (!painted[i]) {
            painted[i] = true;
            order.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        }
        return true;
    };
    int x = x1 + (x2 - x1) / 2, y = y1 + (y2 - y1) / 2;
    visit(x, y);
    // Each turn goes n up, n right, n + 1 down and n + 1 left, so the legs are 1, 1, 2, 2, then 3,
    // 3, 4, 4.
    for (int n = 1;; n += 2) {
        bool anyInside = false;
        // The |= calls visit at every step, and its argument also moves the position; a
        // short-circuiting || would skip moves.
        for (int i = 0; i < n; ++i) anyInside |= visit(x, --y);
        for (int i = 0; i < n; ++i) anyInside |= visit(++x, y);
        for (int i = 0; i < n + 1; ++i) anyInside |= visit(x, ++y);
        // The walk ends when the up, right and down legs all miss. For 1 column by 2 rows that
        // happens on the first turn, leaving the lower cell to the sweep below.
        if (!anyInside) break;
        for (int i = 0; i < n + 1; ++i) visit(--x, y);
    }
    // The stop rule can leave cells of a flat or narrow area unvisited: finish them row by row.
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) visit(x1 + col, y1 + row);
    }
    return order;
}

}  // namespace ui
