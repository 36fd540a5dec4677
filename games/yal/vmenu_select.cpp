#include "game.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "yal/topics.h"

namespace yal {
namespace {

// The help topic of a menu's item; the bond operation menu leaves the caller's.
void SelectItemTopic(int menu, int item) {
    switch (menu) {
        case MENU_MOVE:
            ui::HelpSetTopic(item == 0 ? topic::MOVE : topic::PROMPT);
            break;
        case MENU_MARKET:
            ui::HelpSetTopic(topic::MARKET);
            break;
        case MENU_SHARE_OPERATION:
            ui::HelpSetTopic(topic::OPERATION);
            break;
        default:
            break;
    }
}

}  // namespace

int GameVMenuSelect(Session& s, int menu) {
    const auto id = static_cast<int16_t>(menu);
    const ui::MenuSlot* m = ui::MenuFind(id);
    if (m == nullptr || m->itemCount == 0) return -1;
    s.menuItem = 0;
    for (;;) {
        ui::VMenuDrawItem(id, s.menuItem, m->hiAttr);
        SelectItemTopic(menu, s.menuItem);
        const int16_t key = ui::GetKey();
        ui::VMenuDrawItem(id, s.menuItem, m->attr);
        if (key == ui::KEY_ENTER) {
            ui::VMenuDrawItem(id, s.menuItem, m->hiAttr);
            return s.menuItem;
        }
        if (key == ui::KEY_ESC) return -1;
        if (key == ui::KEY_SPACE || key == ui::KEY_DOWN) {
            s.menuItem = static_cast<int16_t>((s.menuItem + 1) % m->itemCount);
        } else if (key == ui::KEY_UP) {
            s.menuItem = static_cast<int16_t>((s.menuItem + m->itemCount - 1) % m->itemCount);
        } else {
            return key;
        }
    }
}

}  // namespace yal
