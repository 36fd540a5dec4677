// One printf-formatted value written at a window position or a screen position, in an attribute
// or in the window's text attribute.
#pragma once
#include <cstdint>
#include <cstdio>

#include "screen.h"
#include "window_text.h"

namespace tev {

template <typename... Args>
void WinPutfAttr(int16_t window, int col, int row, uint8_t attr, const char* format, Args... args) {
    char text[32];
    std::snprintf(text, sizeof text, format, args...);
    ui::WinPutsAttrAt(window, col, row, text, attr);
}

template <typename... Args>
void WinPutf(int16_t window, int col, int row, const char* format, Args... args) {
    char text[32];
    std::snprintf(text, sizeof text, format, args...);
    ui::WinPutsAt(window, col, row, text);
}

template <typename... Args>
void ScrPutf(int16_t x, int16_t y, uint8_t attr, const char* format, Args... args) {
    char text[32];
    std::snprintf(text, sizeof text, format, args...);
    ui::ScrPutText(x, y, text, attr);
}

}  // namespace tev
