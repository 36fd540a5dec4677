// Frames and titles of windows and vertical menus.
#pragma once
#include <cstdint>

namespace ui {

void WinDrawFrame(int16_t window);  // double frame in the window's winAttr
void WinDrawTitle(int16_t window);  // title centred on the top border
void MenuDrawFrame(int16_t menu);   // single-line frame in the menu's attr

}  // namespace ui
