// What a menu's selection loop gives back: an item, Esc, a key it hands back, or a key outside the
// program's set.
#pragma once
#include <cstdint>

namespace ui {

enum class MenuPick : uint8_t {
    Item,      // an item was chosen (item)
    Escape,    // Esc
    Key,       // a key the loop hands back to its caller (key)
    OtherKey,  // a key outside the program's set (the framework's loops without hot letters)
};

struct MenuResult {
    MenuPick pick = MenuPick::Escape;
    int16_t item = -1;  // Item: the item's index
    int16_t key = 0;    // Key: the key's code

    static constexpr MenuResult Item(int index) { return {MenuPick::Item, static_cast<int16_t>(index), 0}; }
    static constexpr MenuResult Escape() { return {}; }
    static constexpr MenuResult Key(int code) { return {MenuPick::Key, -1, static_cast<int16_t>(code)}; }
    static constexpr MenuResult OtherKey() { return {MenuPick::OtherKey, -1, 0}; }

    constexpr bool IsItem() const { return pick == MenuPick::Item; }
    constexpr bool IsItem(int index) const { return pick == MenuPick::Item && item == index; }
    // An item below count (the items a caller serves).
    constexpr bool IsItemBelow(int count) const {
        return pick == MenuPick::Item && item >= 0 && item < count;
    }
    constexpr bool IsEscape() const { return pick == MenuPick::Escape; }
    constexpr bool IsKey(int code) const { return pick == MenuPick::Key && key == code; }

    friend constexpr bool operator==(const MenuResult&, const MenuResult&) = default;
};

}  // namespace ui
