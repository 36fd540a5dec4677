// The enterprise game's selection loops: the shared vertical item of the game, information and
// construction menus, the shared item of the bars, and the help topics by menu and item.
#include <cstdio>

#include "menu_select.h"
#include "screen.h"
#include "zemb/game.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

constexpr const char* CONSTRUCTION_TOPICS[] = {topic::CONFIG_FILES, topic::COMPETITORS,     topic::MARKETS,
                                               topic::MARKET_DATA,  topic::ENTERPRISE_DATA, topic::BANK_ITEM,
                                               topic::TO_PLAY};
constexpr const char* GAME_TOPICS[] = {topic::PLAN_ITEM, topic::TURN_ITEM, topic::STATISTICS_ITEM,
                                       topic::CONSTRUCTION_ITEM};
// Item 4 (back) keeps the topic.
constexpr const char* MARKET_BAR_TOPICS[] = {topic::EDITOR_BAR, topic::EDITOR_BAR, topic::DYNAMICS_ITEM,
                                             topic::EDITOR_BAR};

// The counts of competitors and markets inside their construction menu items.
void ShowConstructionCounts(Session& s, int16_t /*menu*/, int16_t item) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", EnterprisesInPlay(s.config) - 1);
    ui::ScrPutText(49, 9, text, item == 1 ? 113 : 30);
    std::snprintf(text, sizeof text, "%d", MarketsInPlay(s.config));
    ui::ScrPutText(49, 10, text, item == 2 ? 113 : 30);
}

void ShowPlanBarBackdrop(int16_t /*menu*/, int16_t /*item*/) {
    ui::ScrPutText(0, 2, "░░░░░░░", 112);
}

// An item chosen before stays highlighted while its screen runs; only the current one is now.
// Control characters would read as item numbers.
ui::MenuSelection VerticalSelection(Session& s, int menu) {
    ui::MenuSelection selection{.item = &s.vMenuItem,
                                .redrawItems = true,
                                .highlight = ui::MenuHighlight::UntilMoved,
                                .space = ui::MenuSpace::Unserved,
                                .otherKeys = ui::MenuOtherKeys::ReturnedButControl};
    if (menu == MENU_CONSTRUCTION) {
        selection.itemTopics = CONSTRUCTION_TOPICS;
        selection.paint = [&s](int16_t shown, int16_t item) { ShowConstructionCounts(s, shown, item); };
    }
    if (menu == MENU_GAME) selection.itemTopics = GAME_TOPICS;
    if (menu == MENU_INFO) selection.topic = topic::INFO_MENU;
    return selection;
}

ui::MenuSelection BarSelection(Session& s, int menu) {
    ui::MenuSelection selection{.item = &s.hMenuItem,
                                .entryTopic = topic::BANK_ITEM,
                                .highlight = ui::MenuHighlight::UntilMoved,
                                .space = ui::MenuSpace::Unserved,
                                .otherKeys = ui::MenuOtherKeys::Ignored};
    if (menu == MENU_PLAN_BAR) {
        selection.topic = topic::PLAN_BAR;
        selection.paint = ShowPlanBarBackdrop;
    } else if (menu == MENU_MARKET_BAR) {
        selection.itemTopics = MARKET_BAR_TOPICS;
    } else if (menu == MENU_ENTERPRISE_BAR) {
        selection.topic = topic::EDITOR_BAR;
    }
    return selection;
}

}  // namespace

ui::MenuResult GameVMenuSelect(Session& s, int menu) {
    return ui::MenuSelect(static_cast<int16_t>(menu), VerticalSelection(s, menu));
}

ui::MenuResult GameHMenuSelect(Session& s, int menu) {
    return ui::MenuSelect(static_cast<int16_t>(menu), BarSelection(s, menu));
}

}  // namespace zemb
