/*
 * Runs a vertical menu with the game's help topics and keeps the chosen item within the menu for
 * the next run.
 */
#include "menu_select_help.h"

#include "menu.h"
#include "menu_select.h"

namespace shell {

ui::MenuResult VMenuSelectHelp(int16_t menu, const HelpMenu& help, int16_t& item) {
    // The selection holds the address of the caller's item, so the position outlives this call.
    const ui::MenuSelection selection{
        .item = &item,
        .itemTopics = help.topics,
        .highlight = ui::MenuHighlight::WhileWaiting,
        .space = help.spaceChoosesNext ? ui::MenuSpace::ChoosesNext : ui::MenuSpace::Unserved,
        .otherKeys = ui::MenuOtherKeys::Returned};
    const ui::MenuResult result = ui::VMenuRun(
        menu, [&selection](int m) { return ui::MenuSelect(static_cast<int16_t>(m), selection); });
    // Past the last item the next run would start at the first.
    const ui::MenuSlot* slot = ui::MenuFind(menu);
    // With 5 items, an item of 5 is put back to 4, while the result is returned as it came.
    if (slot != nullptr && slot->itemCount > 0 && item >= slot->itemCount) {
        item = static_cast<int16_t>(slot->itemCount - 1);
    }
    return result;
}

}  // namespace shell
