// Menu selection built from data: where the current item is kept, the help topic of each item, how
// the current item is marked, what Space and the keys the loop does not serve do, and what is painted
// beside the item. The framework's loops, the programs' own menu loops and the yes/no choosers are
// each one such record.
#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "menu_result.h"

namespace ui {

// How the current item is marked.
enum class MenuHighlight : uint8_t {
    UntilMoved,    // highlighted until the player moves off it (Enter, Esc and keys handed back leave it so)
    WhileWaiting,  // highlighted while a key is awaited, normal after it; Enter highlights the chosen item
    OnlyWhileWaiting,  // as WhileWaiting, but the chosen item is left normal too
};

// Space.
enum class MenuSpace : uint8_t {
    Moves,        // on to the next item, as Down (Right in a bar)
    ChoosesNext,  // gives the next item at once, without wrapping round (past the last: the item count)
    Unserved,     // a key like the others the loop does not serve
};

// A key the loop does not serve (neither Enter, Esc, a move nor Space where it is served).
enum class MenuOtherKeys : uint8_t {
    Returned,            // handed back
    ReturnedButControl,  // handed back, but a control character (below 32) is ignored
    Ignored,             // the loop goes on
    ProgramSet,  // the settings' function keys handed back; then a hot letter chooses its item (without
                 // highlighting it) where the settings have hot letters, else OtherKey
};

struct MenuSelection {
    int16_t* item = nullptr;      // the current item, kept between runs (nullptr: every run starts at item 0)
    const char* topic = nullptr;  // help topic selected before each key, whatever the item
    std::span<const char* const> itemTopics;  // or the item's own (nullptr, or an item past the list: none)
    const char* entryTopic = nullptr;         // selected once as the loop starts
    bool redrawItems = false;  // every item drawn normal first (an item chosen before may stand highlighted)
    MenuHighlight highlight = MenuHighlight::WhileWaiting;
    MenuSpace space = MenuSpace::Moves;
    MenuOtherKeys otherKeys = MenuOtherKeys::ProgramSet;
    std::function<void(int16_t menu, int16_t item)> paint;  // after the current item is highlighted
};

// Selects in a shown menu: a vertical menu moves with Up and Down, a bar with Left and Right, both
// wrapping round. A current item outside the menu starts at item 0. An undefined or empty menu gives Esc.
MenuResult MenuSelect(int16_t menu, const MenuSelection& selection);

}  // namespace ui
