/*
 * Moves a window's cursor and then writes there; the calls all end in WinPuts, so a closed window
 * shows nothing.
 */
#include "window_text.h"

#include <cstdio>

#include "window.h"

namespace ui {

void WinPutsAt(int16_t window, int col, int row, const char* text) {
    WinGotoXY(window, static_cast<int16_t>(col), static_cast<int16_t>(row));
    WinPuts(window, text);
}

void WinPutsAttrAt(int16_t window, int col, int row, const char* text, uint8_t attr) {
    WindowSlot* w = WindowFind(window);
    if (w == nullptr) return;
    const uint8_t textAttr = w->textAttr;
    // WinPutc reads textAttr for each character, so the swap must last until the text is out.
    w->textAttr = attr;
    WinPutsAt(window, col, row, text);
    w->textAttr = textAttr;
}

void WinPrintAt(int16_t window, int col, int row, const char* format, double value) {
    char text[128];
    // Longer results are cut to 127 characters.
    std::snprintf(text, sizeof text, format, value);
    WinPutsAt(window, col, row, text);
}

}  // namespace ui
