// Numbered vertical and horizontal menus.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "menu_result.h"

namespace ui {

struct MenuSlot {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t shadow = 0;
    std::vector<uint8_t> saveBuf;        // covered cells, taken at definition
    const char* const* items = nullptr;  // not copied
    const char* hotkeys = nullptr;       // one letter per item, not copied
    int16_t frame = 0;
    int16_t itemCount = 0;
    int16_t isOpen = 0;
    uint8_t attr = 0;
    uint8_t hiAttr = 0;
    int16_t horizontal = 0;
};

// A selection loop of the program's own (called with the menu number by VMenuRun or HMenuRun).
using MenuSelector = std::function<MenuResult(int menu)>;

MenuSlot& MenuAt(int16_t menu);    // throws std::out_of_range outside the table
MenuSlot* MenuFind(int16_t menu);  // nullptr outside the table
int MenuSlots();

int16_t VMenuDefine(int16_t menu, const char* const* items, const char* hotkeys, int16_t shadow,
                    int16_t frame, int16_t itemCount, int16_t x, int16_t y, uint8_t attr, uint8_t hiAttr);
int16_t HMenuDefine(int16_t menu, const char* const* items, const char* hotkeys, int16_t frame,
                    int16_t itemCount, int16_t x, int16_t y, uint8_t attr, uint8_t hiAttr);
// Shows the menu when it is not shown, then selects: with select, else hooks.vMenuSelect/hMenuSelect,
// else the framework's loop. An undefined or empty menu gives Esc.
MenuResult VMenuRun(int16_t menu, const MenuSelector& select = {});
MenuResult HMenuRun(int16_t menu, const MenuSelector& select = {});
void VMenuClose(int16_t menu);
void HMenuClose(int16_t menu);
int16_t MenuHotkeyFind(const char* hotkeys, int ch);  // 1-based position, 0 when absent

// The framework's selection loops and item painters (for the programs' own loops).
MenuResult VMenuSelect(int menu);
MenuResult HMenuSelect(int menu);
void VMenuDrawItem(int16_t menu, int16_t item, uint8_t attr);
void HMenuDrawItem(int16_t menu, int16_t item, uint8_t attr);
int16_t HMenuPitch(int16_t menu);

void MenuTableReset(int slots);

}  // namespace ui
