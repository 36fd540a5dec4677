#include "menu.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "frame.h"
#include "keyreader.h"
#include "keys.h"
#include "save_under.h"
#include "screen.h"
#include "settings.h"
#include "slot_table.h"

namespace ui {
namespace {

SlotTable<MenuSlot> menus;
int hMenuItem = 0;  // the current item of a horizontal menu, 0 at every entry

CoveredArea VAreaOf(const MenuSlot& m) {
    return {m.x1, m.y1, m.x2, m.y2, static_cast<int16_t>(m.shadow ? 1 : 0)};
}
// The bar of a horizontal menu: itemCount items at its pitch on row y1.
CoveredArea HAreaOf(const MenuSlot& m) {
    const int pitch = m.x2 - m.x1 + 1;
    return {m.x1, m.y1, static_cast<int16_t>(m.x1 + m.itemCount * pitch - 1), m.y1, 0};
}

const char* Item(const MenuSlot& m, int i) {
    if (m.items == nullptr || i < 0 || i >= m.itemCount) return nullptr;
    return m.items[i];
}

int ItemLength(const MenuSlot& m, int i) {
    const char* s = Item(m, i);
    return s == nullptr ? 0 : static_cast<int>(std::strlen(s));
}

// Lower case by the C library's rule: only A..Z change.
int LowerAscii(int ch) {
    return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
}

// A key outside the loop's own: a function key of the set, a hot letter's item, OtherKey, or
// nothing (the key is ignored).
std::optional<MenuResult> DispatchOther(const MenuSlot& m, int key, const KeySet& functionKeys,
                                        bool hotLetters) {
    if (functionKeys.Contains(key)) return MenuResult::Key(key);
    if (!hotLetters) return MenuResult::OtherKey();
    const int pos = MenuHotkeyFind(m.hotkeys, LowerAscii(key));
    if (pos > 0) return MenuResult::Item(pos - 1);
    return std::nullopt;
}

}  // namespace

void MenuTableReset(int slots) {
    menus.Reset(slots);
    hMenuItem = 0;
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
    if (m == nullptr) return 1;
    m->items = items;
    m->itemCount = itemCount < 0 ? 0 : itemCount;
    int longest = 0;
    for (int i = 0; i < m->itemCount; ++i) longest = std::max(longest, ItemLength(*m, i));
    m->x1 = x;
    m->y1 = y;
    m->x2 = static_cast<int16_t>(x + longest + 1);
    m->y2 = static_cast<int16_t>(y + m->itemCount + 1);
    m->shadow = shadow;
    m->hotkeys = hotkeys;
    m->frame = frame;
    m->attr = attr;
    m->hiAttr = hiAttr;
    m->isOpen = 0;
    m->horizontal = 0;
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

MenuResult VMenuRun(int16_t menu, MenuSelector select) {
    MenuSlot* m = MenuFind(menu);
    if (m == nullptr || m->itemCount == 0) return MenuResult::Escape();
    if (!m->isOpen) {
        const CoveredArea area = VAreaOf(*m);
        AreaSave(area, m->saveBuf);
        AreaPaint(area, ' ', m->attr);
        m->isOpen = 1;
        if (m->frame == 1) MenuDrawFrame(menu);
        for (int16_t i = 0; i < m->itemCount; ++i) VMenuDrawItem(menu, i, m->attr);
    }
    if (select == nullptr) select = hooks.vMenuSelect != nullptr ? hooks.vMenuSelect : VMenuSelect;
    return select(menu);
}

MenuResult HMenuRun(int16_t menu, MenuSelector select) {
    MenuSlot* m = MenuFind(menu);
    if (m == nullptr || m->itemCount == 0) return MenuResult::Escape();
    if (!m->isOpen) {
        const CoveredArea area = HAreaOf(*m);
        AreaSave(area, m->saveBuf);
        for (int x = area.x1; x <= area.x2; ++x) {
            if (OnScreen(x, area.y1)) ScrCell(x, area.y1)[0] = ' ';
        }
        m->isOpen = 1;
        for (int16_t i = 0; i < m->itemCount; ++i) HMenuDrawItem(menu, i, m->attr);
    }
    if (select == nullptr) select = hooks.hMenuSelect != nullptr ? hooks.hMenuSelect : HMenuSelect;
    return select(menu);
}

void VMenuClose(int16_t menu) {
    MenuSlot* m = MenuFind(menu);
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
        if (static_cast<uint8_t>(hotkeys[i]) == ch) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

MenuResult VMenuSelect(int menu) {
    const MenuSlot* m = MenuFind(static_cast<int16_t>(menu));
    if (m == nullptr || m->itemCount == 0) return MenuResult::Escape();
    const auto id = static_cast<int16_t>(menu);
    const FrameworkSettings& s = Settings();
    int cur = 0;
    VMenuDrawItem(id, 0, m->hiAttr);
    for (;;) {
        const int k = GetKey();
        VMenuDrawItem(id, static_cast<int16_t>(cur), m->attr);
        if (k == KEY_ENTER) {
            VMenuDrawItem(id, static_cast<int16_t>(cur), m->hiAttr);
            return MenuResult::Item(cur);
        }
        if (k == KEY_ESC) return MenuResult::Escape();
        if (k == KEY_SPACE || k == KEY_DOWN) {
            ++cur;
        } else if (k == KEY_UP) {
            --cur;
        } else {
            if (const auto r = DispatchOther(*m, k, s.vMenuKeys, s.vMenuHotLetters)) return *r;
        }
        if (cur >= m->itemCount) cur = 0;
        if (cur < 0) cur = m->itemCount - 1;
        VMenuDrawItem(id, static_cast<int16_t>(cur), m->hiAttr);
    }
}

MenuResult HMenuSelect(int menu) {
    const MenuSlot* m = MenuFind(static_cast<int16_t>(menu));
    if (m == nullptr || m->itemCount == 0) return MenuResult::Escape();
    const auto id = static_cast<int16_t>(menu);
    const FrameworkSettings& s = Settings();
    hMenuItem = 0;
    for (;;) {
        HMenuDrawItem(id, static_cast<int16_t>(hMenuItem), m->hiAttr);
        const int k = GetKey();
        HMenuDrawItem(id, static_cast<int16_t>(hMenuItem), m->attr);
        if (k == KEY_ENTER) return MenuResult::Item(hMenuItem);
        if (k == KEY_ESC) return MenuResult::Escape();
        if (k == KEY_SPACE || k == KEY_RIGHT) {
            ++hMenuItem;
        } else if (k == KEY_LEFT) {
            --hMenuItem;
        } else {
            if (const auto r = DispatchOther(*m, k, s.hMenuKeys, s.hMenuHotLetters)) return *r;
        }
        if (hMenuItem >= m->itemCount) hMenuItem = 0;
        if (hMenuItem < 0) hMenuItem = m->itemCount - 1;
    }
}

}  // namespace ui
