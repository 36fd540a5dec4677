#include "game.h"
#include "menu_select.h"
#include "yal/topics.h"

namespace yal {
namespace {

constexpr const char* MOVE_TOPICS[] = {topic::MOVE, topic::PROMPT};

}  // namespace

ui::MenuResult GameVMenuSelect(Session& s, int menu) {
    // Every run starts at the first item; Space moves as Down; the bond operation menu leaves the
    // caller's topic.
    ui::MenuSelection selection{.otherKeys = ui::MenuOtherKeys::Returned};
    switch (menu) {
        case MENU_MOVE:
            selection.itemTopics = MOVE_TOPICS;
            break;
        case MENU_MARKET:
            selection.topic = topic::MARKET;
            break;
        case MENU_SHARE_OPERATION:
            selection.topic = topic::OPERATION;
            break;
        default:
            break;
    }
    s.menuItem = 0;
    selection.item = &s.menuItem;
    return ui::MenuSelect(static_cast<int16_t>(menu), selection);
}

}  // namespace yal
