// F4: the menu of the six indicator groups and its securities group.
#include <iterator>

#include "help.h"
#include "kvl/game.h"
#include "kvl/screens.h"
#include "kvl/statistics.h"
#include "kvl/topics.h"
#include "menu.h"
#include "screen.h"
#include "window.h"

namespace kvl {
namespace {

constexpr const char* TITLE = " СТАТИСТИКА ДЕЛОВОЙ ИГРЫ ";
constexpr int16_t TITLE_COL = 25;
constexpr uint8_t TITLE_ATTR = 116;

// Both ends are history rows and belong to the group: {3, 10} shows eight rows.
struct RowGroup {
    int16_t first, last;
};
// Menu 5's items (item 3 leads to menu 6) and menu 6's.
constexpr RowGroup GROUPS[] = {{0, 2}, {3, 10}, {11, 29}, {0, 0}, {52, 67}, {68, 76}};
// GROUPS keeps an unused {0, 0} in this place so that the later items still match their index:
// item 4 gives rows 52 to 67.
constexpr int SECURITIES_ITEM = 3;
constexpr RowGroup SECURITIES_GROUPS[] = {{30, 39}, {40, 48}, {49, 51}};

void CloseMenu() {
    ui::VMenuClose(MENU_STATISTICS);
    ui::WinClose(WIN_STATISTICS_MENU);
}

}  // namespace

// Each pass shows the menu afresh after a table or the securities menu has returned; only Esc
// leaves, closing the backdrop last.
void HistoryShowMenu(Session& s) {
    ui::WinOpenHatched(WIN_STATISTICS);
    ui::ScrPutText(TITLE_COL, 0, TITLE, TITLE_ATTR);
    for (;;) {
        ui::HelpSetTopic(topic::STATISTICS_MENU);
        KeyLegendShow(LEGEND_STATISTICS);
        // An answer that is neither a listed item nor Esc comes round with the window still open,
        // so it is opened only when closed.
        if (!ui::WindowIsOpen(WIN_STATISTICS_MENU)) ui::WinOpen(WIN_STATISTICS_MENU);
        const ui::MenuResult chosen = ui::VMenuRun(MENU_STATISTICS);
        // Must be tested before the range check below: 3 is also under the six entries of GROUPS,
        // and would show the placeholder's row 0.
        if (chosen.IsItem(SECURITIES_ITEM)) {
            ShowSecuritiesStatisticsMenu(s);
            CloseMenu();
        } else if (chosen.IsItemBelow(static_cast<int>(std::size(GROUPS)))) {
            CloseMenu();
            const RowGroup& g = GROUPS[chosen.item];
            HistoryShowTable(s, g.first, g.last);
        } else if (chosen.IsEscape()) {
            CloseMenu();
            ui::WinClose(WIN_STATISTICS);
            return;
        }
    }
}

// The calling menu stays open meanwhile; its caller closes it afterwards. Here the table runs
// before menu 6 is closed, and the loop then offers the menu again: item 1 shows rows 40 to 48.
void ShowSecuritiesStatisticsMenu(Session& s) {
    for (;;) {
        ui::HelpSetTopic(topic::SECURITIES_STATISTICS);
        KeyLegendShow(LEGEND_STATISTICS);
        const ui::MenuResult chosen = ui::VMenuRun(MENU_SECURITIES_STATISTICS);
        if (chosen.IsItemBelow(static_cast<int>(std::size(SECURITIES_GROUPS)))) {
            const RowGroup& g = SECURITIES_GROUPS[chosen.item];
            HistoryShowTable(s, g.first, g.last);
            ui::VMenuClose(MENU_SECURITIES_STATISTICS);
        } else if (chosen.IsEscape()) {
            ui::VMenuClose(MENU_SECURITIES_STATISTICS);
            return;
        }
    }
}

}  // namespace kvl
