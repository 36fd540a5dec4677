#include "window_text.h"

#include <cstdio>

#include "window.h"

namespace ui {

void WinPutsAt(int16_t window, int col, int row, const char* text) {
    WinGotoXY(window, static_cast<int16_t>(col), static_cast<int16_t>(row));
    WinPuts(window, text);
}

void WinPrintAt(int16_t window, int col, int row, const char* format, double value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    WinPutsAt(window, col, row, text);
}

}  // namespace ui
