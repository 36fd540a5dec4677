/*
 * Keeps the table of vertical and horizontal menus and takes each through define, run and close.
 * Defining works out the rectangle and sizes the save buffer to it; running saves the screen
 * beneath, draws the items and hands over to a selection loop; closing puts the saved screen back.
 * A menu stays open after its run returns, so a further run goes straight to selecting. The two
 * kinds compute their covered area differently, so a menu must be run and closed by the functions
 * of the kind it was defined as.
 */
#include "menu.h"

#include <algorithm>
#include <cstring>

#include "frame.h"
#include "keyreader.h"
#include "menu_select.h"
#include "save_under.h"
#include "screen.h"
#include "slot_table.h"

namespace ui {
namespace {

SlotTable<MenuSlot> menus;

CoveredArea VAreaOf(const MenuSlot& m) {
    // Any nonzero shadow counts as 1 in the area.
    return {m.x1, m.y1, m.x2, m.y2, static_cast<int16_t>(m.shadow ? 1 : 0)};
}
// The bar of a horizontal menu: itemCount items at its pitch on row y1.
CoveredArea HAreaOf(const MenuSlot& m) {
    const int pitch = m.x2 - m.x1 + 1;
    // Three items at pitch 10 from column 5 cover columns 5 to 34.
    return {m.x1, m.y1, static_cast<int16_t>(m.x1 + m.itemCount * pitch - 1), m.y1, 0};
}

const char* Item(const MenuSlot& m, int i) {
    // Lets the drawing and measuring code pass any index: a null result means no text, drawn as
    // nothing and measured as 0.
    if (m.items == nullptr || i < 0 || i >= m.itemCount) return nullptr;
    return m.items[i];
}

int ItemLength(const MenuSlot& m, int i) {
    const char* s = Item(m, i);
    return s == nullptr ? 0 : static_cast<int>(std::strlen(s));
}

}  // namespace

void MenuTableReset(int slots) {
    menus.Reset(slots);
}

MenuSlot& MenuAt(int16_t menu) {
    return menus.At(menu, "menu number");
}

MenuSlot* MenuFind(int16_t menu) {
    return menus.Find(menu);
}

int MenuSlots() {
    return menus.Size();
}

int16_t VMenuDefine(int16_t menu, const char* const* items, const char* hotkeys, int16_t shadow,
                    int16_t frame, int16_t itemCount, int16_t x, int16_t y, uint8_t attr, uint8_t hiAttr) {
    MenuSlot* m = MenuFind(menu);
    // An unknown menu number is ignored, yet the result is 1 all the same.
    if (m == nullptr) return 1;
    // Only the pointer is kept, so the caller's array must live as long as the menu is used.
    m->items = items;
    m->itemCount = itemCount < 0 ? 0 : itemCount;
    int longest = 0;
    for (int i = 0; i < m->itemCount; ++i) longest = std::max(longest, ItemLength(*m, i));
    m->x1 = x;
    m->y1 = y;
    // One column or row of border on each side: at x 10 with a longest item of 8, x2 is 19 and the
    // text takes 11 to 18; at y 3 with 4 items, y2 is 8.
    m->x2 = static_cast<int16_t>(x + longest + 1);
    m->y2 = static_cast<int16_t>(y + m->itemCount + 1);
    m->shadow = shadow;
    m->hotkeys = hotkeys;
    m->frame = frame;
    m->attr = attr;
    m->hiAttr = hiAttr;
    // Redefining an open menu marks it closed without restoring the screen, and the saved cells
    // are overwritten below; close it first.
    m->isOpen = 0;
    m->horizontal = 0;
    // Has to follow the coordinates and the shadow, from which the size is computed.
    m->saveBuf.assign(VAreaOf(*m).Bytes(), 0);  // the old buffer is reused or freed
    return 1;
}

int16_t HMenuDefine(int16_t menu, const char* const* items, const char* hotkeys, int16_t frame,
                    int16_t itemCount, int16_t x, int16_t y, uint8_t attr, uint8_t hiAttr) {
    MenuSlot* m = MenuFind(menu);
    if (m == nullptr) return 1;
    m->items = items;
    m->itemCount = itemCount < 0 ? 0 : itemCount;
    // The pitch is the length of the second item plus one; a bar of one item takes its only item.
    const int length = ItemLength(*m, m->itemCount >= 2 ? 1 : 0);
    m->x1 = x;
    m->y1 = y;
    // Here x2 ends the first item's cell, not the bar: a second item of 9 characters at x 0 gives
    // x2 = 9 and a pitch of 10. HAreaOf works out the whole bar.
    m->x2 = static_cast<int16_t>(x + length);
    m->y2 = y;
    m->shadow = 0;
    m->hotkeys = hotkeys;
    m->frame = frame;
    m->attr = attr;
    m->hiAttr = hiAttr;
    m->isOpen = 0;
    m->horizontal = 1;
    m->saveBuf.assign(HAreaOf(*m).Bytes(), 0);
    return 1;
}

int16_t HMenuPitch(int16_t menu) {
    const MenuSlot* m = MenuFind(menu);
    return m == nullptr ? 0 : static_cast<int16_t>(m->x2 - m->x1 + 1);
}

void VMenuDrawItem(int16_t menu, int16_t item, uint8_t attr) {
    const MenuSlot* m = MenuFind(menu);
    if (m == nullptr) return;
    const char* s = Item(*m, item);
    if (s != nullptr)
        ScrPutTextHotkey(static_cast<int16_t>(m->x1 + 1), static_cast<int16_t>(m->y1 + 1 + item), m->hotkeys,
                         s, attr);
}

void HMenuDrawItem(int16_t menu, int16_t item, uint8_t attr) {
    const MenuSlot* m = MenuFind(menu);
    if (m == nullptr) return;
    const char* s = Item(*m, item);
    if (s != nullptr)
        ScrPutTextHotkey(static_cast<int16_t>(m->x1 + item * HMenuPitch(menu)), m->y1, m->hotkeys, s, attr);
}

MenuResult VMenuRun(int16_t menu, const MenuSelector& select) {
    MenuSlot* m = MenuFind(menu);
    // A menu without items is never opened; the caller gets the same result as for Escape.
    if (m == nullptr || m->itemCount == 0) return MenuResult::Escape();
    if (!m->isOpen) {
        const CoveredArea area = VAreaOf(*m);
        // The screen must be saved before anything is painted, and only on opening: saving again
        // while open would store the menu itself as its background.
        AreaSave(area, m->saveBuf);
        AreaPaint(area, ' ', m->attr);
        m->isOpen = 1;
        if (m->frame == 1) MenuDrawFrame(menu);
        for (int16_t i = 0; i < m->itemCount; ++i) VMenuDrawItem(menu, i, m->attr);
    }
    // The caller's selector goes first, then the program's hook, then the framework's loop.
    if (select) return select(menu);
    return hooks.vMenuSelect ? hooks.vMenuSelect(menu) : VMenuSelect(menu);
}

MenuResult HMenuRun(int16_t menu, const MenuSelector& select) {
    MenuSlot* m = MenuFind(menu);
    if (m == nullptr || m->itemCount == 0) return MenuResult::Escape();
    if (!m->isOpen) {
        const CoveredArea area = HAreaOf(*m);
        AreaSave(area, m->saveBuf);
        for (int x = area.x1; x <= area.x2; ++x) {
            // Only the character is blanked; the attribute byte stays, so gaps between items keep
            // the colours beneath them.
            if (OnScreen(x, area.y1)) ScrCell(x, area.y1)[0] = ' ';
        }
        m->isOpen = 1;
        for (int16_t i = 0; i < m->itemCount; ++i) HMenuDrawItem(menu, i, m->attr);
    }
    if (select) return select(menu);
    return hooks.hMenuSelect ? hooks.hMenuSelect(menu) : HMenuSelect(menu);
}

void VMenuClose(int16_t menu) {
    MenuSlot* m = MenuFind(menu);
    // Closing a menu that is not open does nothing, so a second close cannot put an outdated
    // background on the screen.
    if (m == nullptr || !m->isOpen) return;
    AreaRestore(VAreaOf(*m), m->saveBuf);
    m->isOpen = 0;
}

void HMenuClose(int16_t menu) {
    MenuSlot* m = MenuFind(menu);
    if (m == nullptr || !m->isOpen) return;
    AreaRestore(HAreaOf(*m), m->saveBuf);
    m->isOpen = 0;
}

int16_t MenuHotkeyFind(const char* hotkeys, int ch) {
    if (hotkeys == nullptr) return 0;
    for (int i = 0; hotkeys[i] != '\0'; ++i) {
        // The result counts from 1, with 0 for no match: 'B' in "ABC" gives 2. The cast keeps
        // letters above 127 from turning negative and missing their key code.
        if (static_cast<uint8_t>(hotkeys[i]) == ch) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

MenuResult VMenuSelect(int menu) {
    // The two default loops share MenuSelect and differ only in the highlight mode.
    static const MenuSelection framework{.highlight = MenuHighlight::WhileWaiting};
    return MenuSelect(static_cast<int16_t>(menu), framework);
}

MenuResult HMenuSelect(int menu) {
    static const MenuSelection framework{.highlight = MenuHighlight::OnlyWhileWaiting};
    return MenuSelect(static_cast<int16_t>(menu), framework);
}

}  // namespace ui
