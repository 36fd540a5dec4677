/*
 * Runs one selection loop for vertical menus and bars, steered by a MenuSelection record. Each
 * turn highlights the current item, calls the painter, selects the help topic and waits for a key;
 * Enter, Esc, Space and moves are tried in that order, and OtherKey settles what remains. Colours,
 * item count and hot letters come from the menu's slot, key sets from the settings. The menu must
 * already be shown, since the loop repaints items and nothing else.
 */
#include "menu_select.h"

#include <optional>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "settings.h"

namespace ui {
namespace {

// Lower case by the C library's rule: only A..Z change.
int LowerAscii(int ch) {
    return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
}

void DrawItem(const MenuSlot& m, int16_t menu, int16_t item, uint8_t attr) {
    if (m.horizontal) {
        HMenuDrawItem(menu, item, attr);
    } else {
        VMenuDrawItem(menu, item, attr);
    }
}

const char* TopicOf(const MenuSelection& s, int16_t item) {
    if (item >= 0 && static_cast<std::size_t>(item) < s.itemTopics.size() &&
        s.itemTopics[static_cast<std::size_t>(item)] != nullptr) {
        return s.itemTopics[static_cast<std::size_t>(item)];
    }
    return s.topic;
}

// +1, -1, or 0 for a key that does not move.
int MoveOf(const MenuSlot& m, const MenuSelection& s, int key) {
    if (key == KEY_SPACE && s.space == MenuSpace::Moves) return 1;
    if (m.horizontal) return key == KEY_RIGHT ? 1 : key == KEY_LEFT ? -1 : 0;
    return key == KEY_DOWN ? 1 : key == KEY_UP ? -1 : 0;
}

// A key the loop does not serve: what it gives, or nothing when the loop goes on.
std::optional<MenuResult> OtherKey(const MenuSlot& m, const MenuSelection& s, int key) {
    switch (s.otherKeys) {
        case MenuOtherKeys::Returned:
            return MenuResult::Key(key);
        case MenuOtherKeys::ReturnedButControl:
            if (key < KEY_SPACE) return std::nullopt;
            return MenuResult::Key(key);
        case MenuOtherKeys::Ignored:
            return std::nullopt;
        case MenuOtherKeys::ProgramSet:
            break;
    }
    const FrameworkSettings& settings = Settings();
    const KeySet& functionKeys = m.horizontal ? settings.hMenuKeys : settings.vMenuKeys;
    const bool hotLetters = m.horizontal ? settings.hMenuHotLetters : settings.vMenuHotLetters;
    if (functionKeys.Contains(key)) return MenuResult::Key(key);
    if (!hotLetters) return MenuResult::OtherKey();
    // Function keys were tested above, so a hot letter cannot hide them. Position 3 gives item 2;
    // the current item is not moved to it.
    const int pos = MenuHotkeyFind(m.hotkeys, LowerAscii(key));
    if (pos > 0) return MenuResult::Item(pos - 1);
    return std::nullopt;
}

}  // namespace

MenuResult MenuSelect(int16_t menu, const MenuSelection& s) {
    const MenuSlot* found = MenuFind(menu);
    // Turning an empty menu away here matters below: with count 0, item 0 would still be drawn.
    if (found == nullptr || found->itemCount == 0) return MenuResult::Escape();
    const MenuSlot& m = *found;
    const int16_t count = m.itemCount;
    int16_t first = 0;
    // Moves are written straight through this reference, so a caller's item follows them even when
    // the loop ends with Esc.
    int16_t& cur = s.item != nullptr ? *s.item : first;
    if (cur < 0 || cur >= count) cur = 0;
    if (s.entryTopic != nullptr) HelpSetTopic(s.entryTopic);
    if (s.redrawItems) {
        for (int16_t i = 0; i < count; ++i) DrawItem(m, menu, i, m.attr);
    }
    const bool keptUntilMoved = s.highlight == MenuHighlight::UntilMoved;
    for (;;) {
        DrawItem(m, menu, cur, m.hiAttr);
        if (s.paint) s.paint(menu, cur);
        if (const char* topic = TopicOf(s, cur)) HelpSetTopic(topic);
        const int key = GetKey();
        if (!keptUntilMoved) DrawItem(m, menu, cur, m.attr);
        if (key == KEY_ENTER) {
            if (s.highlight == MenuHighlight::WhileWaiting) DrawItem(m, menu, cur, m.hiAttr);
            return MenuResult::Item(cur);
        }
        if (key == KEY_ESC) return MenuResult::Escape();
        if (key == KEY_SPACE && s.space == MenuSpace::ChoosesNext) {
            // Not wrapped: with 3 items and cur 2, the result and the kept item are both 3, which
            // the range test at the next start turns into 0.
            ++cur;
            return MenuResult::Item(cur);
        }
        if (const int move = MoveOf(m, s, key)) {
            // The old item must be drawn normal before cur changes, or its highlight would stay.
            if (keptUntilMoved) DrawItem(m, menu, cur, m.attr);
            cur = static_cast<int16_t>(cur + move);
            if (cur >= count) cur = 0;
            if (cur < 0) cur = static_cast<int16_t>(count - 1);
            continue;
        }
        if (const std::optional<MenuResult> r = OtherKey(m, s, key)) return *r;
    }
}

}  // namespace ui
