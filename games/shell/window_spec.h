// The windows and yes/no bars of the shared dialogs, as data a game passes in.
#pragma once
#include <cstdint>
#include <span>

namespace shell {

struct WindowSpec {
    int16_t number = -1;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // frame rectangle, screen coordinates
    int16_t shadow = 1, frame = 1;
    uint8_t winAttr = 0, textAttr = 0;
    const char* title = nullptr;  // not copied
};

// A horizontal bar of the two items "  ДА   " (0) and "  НЕТ  " (1).
struct MenuSpec {
    int16_t number = -1;
    int16_t x = 0, y = 0;
    uint8_t attr = 0, hiAttr = 0;
};

void WindowSpecDefine(const WindowSpec& spec);
// A game's table of windows.
void WindowSpecDefineAll(std::span<const WindowSpec> specs);
void YesNoBarDefine(const MenuSpec& spec);

// Text straight into the screen at a window position, unclipped by the window.
void ScrPutsAt(const WindowSpec& spec, int16_t col, int16_t row, const char* text, uint8_t attr);

}  // namespace shell
