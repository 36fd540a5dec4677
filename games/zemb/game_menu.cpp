/*
 * Runs the vertical and horizontal menus: highlights the current item, sets its help topic, waits
 * for a key and turns it into a MenuResult. The current items live in the shared vMenuItem and
 * hMenuItem, so a menu opens again on the item it was left at. The vertical menu hands unknown
 * keys back to its caller, while the horizontal one ignores them. A menu that is undefined or has
 * no items gives the same result as Esc.
 */
#include <cstdio>

#include "game.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "screen.h"
#include "topics.h"

namespace zemb {
namespace {

// Indexed by menu item, so the order must follow MENU_CONSTRUCTION_ITEMS, and the limit 7 in
// SetMenuTopic must change with the length.
constexpr const char* CONSTRUCTION_TOPICS[] = {topic::CONFIG_FILES, topic::COMPETITORS,     topic::MARKETS,
                                               topic::MARKET_DATA,  topic::ENTERPRISE_DATA, topic::BANK_ITEM,
                                               topic::TO_PLAY};
constexpr const char* GAME_TOPICS[] = {topic::PLAN_ITEM, topic::TURN_ITEM, topic::STATISTICS_ITEM,
                                       topic::CONSTRUCTION_ITEM};

void SetMenuTopic(int menu, int item) {
    if (menu == MENU_CONSTRUCTION && item >= 0 && item < 7) GameSetTopic(CONSTRUCTION_TOPICS[item]);
    if (menu == MENU_GAME && item >= 0 && item < 4) GameSetTopic(GAME_TOPICS[item]);
    if (menu == MENU_INFO) GameSetTopic(topic::INFO_MENU);
}

// The counts of competitors and markets inside their construction menu items.
void ShowConstructionCounts() {
    // Competitors are the enterprises in play less one: 4 in play are shown as 3. The fixed
    // columns and rows belong to the menu's place in GameDefineMenus, and the attribute follows
    // the highlight.
    char text[16];
    std::snprintf(text, sizeof text, "%d", EnterprisesInPlay(config) - 1);
    ui::ScrPutText(49, 9, text, vMenuItem == 1 ? 113 : 30);
    std::snprintf(text, sizeof text, "%d", MarketsInPlay(config));
    ui::ScrPutText(49, 10, text, vMenuItem == 2 ? 113 : 30);
}

}  // namespace

ui::MenuResult GameVMenuSelect(int menu) {
    const ui::MenuSlot* m = ui::MenuFind(static_cast<int16_t>(menu));
    if (m == nullptr || m->itemCount == 0) return ui::MenuResult::Escape();
    const auto id = static_cast<int16_t>(menu);
    // The index may come from a longer menu: item 6 of the construction menu does not exist among
    // the 3 of the information menu and becomes 0.
    if (vMenuItem < 0 || vMenuItem >= m->itemCount) vMenuItem = 0;
    // An item chosen before stays highlighted while its screen runs; only the current one is now.
    for (int16_t i = 0; i < m->itemCount; ++i) ui::VMenuDrawItem(id, i, m->attr);
    for (;;) {
        ui::VMenuDrawItem(id, vMenuItem, m->hiAttr);
        // Written after the item is drawn, since the item's own text has blanks between the
        // parentheses.
        if (menu == MENU_CONSTRUCTION) ShowConstructionCounts();
        SetMenuTopic(menu, vMenuItem);
        const int key = ui::GetKey();
        if (key == ui::KEY_ENTER) return ui::MenuResult::Item(vMenuItem);
        if (key == ui::KEY_ESC) return ui::MenuResult::Escape();
        if (key == ui::KEY_UP || key == ui::KEY_DOWN) {
            ui::VMenuDrawItem(id, vMenuItem, m->attr);
            // The selection wraps round: with 7 items, Down from 6 gives 7 and then 0, Up from 0
            // gives -1 and then 6.
            vMenuItem = static_cast<int16_t>(key == ui::KEY_UP ? vMenuItem - 1 : vMenuItem + 1);
            if (vMenuItem < 0) vMenuItem = static_cast<int16_t>(m->itemCount - 1);
            if (vMenuItem >= m->itemCount) vMenuItem = 0;
            continue;
        }
        // Control characters would read as item numbers.
        if (key < ui::KEY_SPACE) continue;
        return ui::MenuResult::Key(key);
    }
}

ui::MenuResult GameHMenuSelect(int menu) {
    const ui::MenuSlot* m = ui::MenuFind(static_cast<int16_t>(menu));
    if (m == nullptr || m->itemCount == 0) return ui::MenuResult::Escape();
    const auto id = static_cast<int16_t>(menu);
    if (hMenuItem < 0 || hMenuItem >= m->itemCount) hMenuItem = 0;
    // The topic for menus other than the three bars below, the yes/no questions included.
    GameSetTopic(topic::BANK_ITEM);
    for (;;) {
        ui::HMenuDrawItem(id, hMenuItem, m->hiAttr);
        if (menu == MENU_PLAN_BAR) {
            ui::ScrPutText(0, 2, "░░░░░░░", 112);
            GameSetTopic(topic::PLAN_BAR);
        } else if (menu == MENU_MARKET_BAR) {
            // Item 4, the exit, sets no topic, so the one of the item highlighted before it stays.
            if (hMenuItem == 2) GameSetTopic(topic::DYNAMICS_ITEM);
            if (hMenuItem == 0 || hMenuItem == 1 || hMenuItem == 3) GameSetTopic(topic::EDITOR_BAR);
        } else if (menu == MENU_ENTERPRISE_BAR) {
            GameSetTopic(topic::EDITOR_BAR);
        }
        const int key = ui::GetKey();
        if (key == ui::KEY_ENTER) return ui::MenuResult::Item(hMenuItem);
        if (key == ui::KEY_ESC) return ui::MenuResult::Escape();
        if (key == ui::KEY_LEFT || key == ui::KEY_RIGHT) {
            ui::HMenuDrawItem(id, hMenuItem, m->attr);
            hMenuItem = static_cast<int16_t>(key == ui::KEY_LEFT ? hMenuItem - 1 : hMenuItem + 1);
            if (hMenuItem < 0) hMenuItem = static_cast<int16_t>(m->itemCount - 1);
            if (hMenuItem >= m->itemCount) hMenuItem = 0;
        }
    }
}

}  // namespace zemb
