// A bar menu whose items open screens: the bar is run until Esc or an item without a screen; each
// screen gets its help topic and, where it says so, the cursor while it runs.
#pragma once
#include <cstdint>
#include <functional>
#include <span>

namespace shell {

struct BarItem {
    const char* topic = nullptr;  // selected before the screen opens (nullptr: none)
    std::function<void()> open;   // the item's screen (empty: the item leaves the bar)
    bool cursor = true;           // the cursor is shown while the screen runs (hidden after it in any case)
};

struct BarMenu {
    int16_t menu = 0;
    int16_t* item = nullptr;         // the bar's current item: 0 when the bar starts and when it is left
    std::span<const BarItem> items;  // by item; the items past them leave the bar
    std::function<void()> keyLine;   // painted before each run of the bar
    std::function<void()> onLeave;   // before the bar is closed
};

void BarMenuRun(const BarMenu& bar);

}  // namespace shell
