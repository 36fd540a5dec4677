/*
 * Alternates between a horizontal menu and the screens its items open. Each pass repaints the key
 * line, runs the bar and then either opens the chosen screen or cleans up and returns.
 */
#include "bar_menu.h"

#include "cursor.h"
#include "help.h"
#include "menu.h"

namespace shell {

void BarMenuRun(const BarMenu& bar) {
    if (bar.item != nullptr) *bar.item = 0;
    for (;;) {
        if (bar.keyLine) bar.keyLine();
        const ui::MenuResult chosen = ui::HMenuRun(bar.menu);
        // The bound check comes before the indexing: Esc or an item past the end of the span gives
        // nullptr, which means leaving.
        const BarItem* item = chosen.IsItemBelow(static_cast<int>(bar.items.size()))
                                  ? &bar.items[static_cast<std::size_t>(chosen.item)]
                                  : nullptr;
        if (item == nullptr || !item->open) {
            // Reset before onLeave runs, so the callback already finds item 0.
            if (bar.item != nullptr) *bar.item = 0;
            if (bar.onLeave) bar.onLeave();
            ui::HMenuClose(bar.menu);
            return;
        }
        if (item->topic != nullptr) ui::HelpSetTopic(item->topic);
        if (item->cursor) ui::CursorShow();
        item->open();
        ui::CursorHide();
    }
}

}  // namespace shell
