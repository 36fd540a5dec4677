// Text at a window position (interior column and row): plain, or one value formatted.
#pragma once
#include <cstdint>

namespace ui {

void WinPutsAt(int16_t window, int col, int row, const char* text);
// The same in attr instead of the window's text attribute.
void WinPutsAttrAt(int16_t window, int col, int row, const char* text, uint8_t attr);
// printf's format with one real value.
void WinPrintAt(int16_t window, int col, int row, const char* format, double value);

}  // namespace ui
