// The games' vertical-menu loop with a help topic per item: the menu drawn when it is closed, then
// selected from the game's kept item; Space gives the next item at once where the game serves it.
#pragma once
#include <cstdint>
#include <span>

#include "menu_result.h"

namespace shell {

// A game's menu: the topics of its first items and what Space does.
struct HelpMenu {
    std::span<const char* const> topics;  // by item from 0; an item past them keeps the topic
    bool spaceChoosesNext = false;        // Space gives item + 1 at once; else it is handed back (32)
};

// The item, Esc, or any other key by its code. The item is kept in item between runs; Space on the
// last item gives the item count, which chooses nothing, and item stays on the last item.
ui::MenuResult VMenuSelectHelp(int16_t menu, const HelpMenu& help, int16_t& item);

}  // namespace shell
