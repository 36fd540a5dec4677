// The main menu: the research mode, the sales-plan mode, or F6 for the cost value; the program's
// idle state.
#include "keys.h"
#include "klint/game.h"
#include "klint/key_lines.h"
#include "klint/profile.h"
#include "klint/screens.h"
#include "menu.h"
#include "menu_select_help.h"
#include "screen.h"
#include "window.h"

namespace klint {
namespace {

constexpr int16_t ITEM_RESEARCH = 0;
constexpr int16_t ITEM_PLAN = 1;

}  // namespace

void MainMenuPass(Session& s) {
    ui::DesktopFill();
    KeyLegendShow(KeyLine::MainMenu);
    s.gameMode = GameMode::MainMenu;
    ui::WinOpenExploding(WIN_MENU_BACK);
    const ui::MenuResult chosen = shell::VMenuSelectHelp(MENU_MAIN, kMainMenu, s.menuItem);
    if (chosen.IsKey(ui::KEY_F6)) CostValueEntry(s);
    ui::VMenuClose(MENU_MAIN);
    ui::WinClose(WIN_MENU_BACK);
    if (chosen.IsItem(ITEM_RESEARCH)) ResearchModeRun(s);
    if (chosen.IsItem(ITEM_PLAN)) PlanModeRun(s);
}

}  // namespace klint
