// The start menu: the forecast mode or the firm mode; the program's idle state.
#include "dorv/game.h"
#include "dorv/key_lines.h"
#include "dorv/profile.h"
#include "dorv/screens.h"
#include "menu.h"
#include "menu_select_help.h"
#include "screen.h"
#include "window.h"

namespace dorv {
namespace {

constexpr int16_t ITEM_FORECAST = 0;
constexpr int16_t ITEM_FIRM = 1;

void CloseStartMenu() {
    ui::VMenuClose(MENU_START);
    ui::WinClose(WIN_MENU_FRAME);
}

}  // namespace

void StartMenuPass(Session& s) {
    ui::DesktopFill();
    KeyLegendShow(KeyLine::StartMenu);
    s.playMode = PlayMode::StartMenu;
    s.forecastFromStartMenu = 0;
    // The desktop covers both: they are drawn afresh.
    ui::WindowAt(WIN_MENU_FRAME).isOpen = 0;
    ui::MenuAt(MENU_START).isOpen = 0;
    ui::WinOpen(WIN_MENU_FRAME);
    const ui::MenuResult chosen = shell::VMenuSelectHelp(MENU_START, kStartMenu, s.menuItem);
    CloseStartMenu();
    if (chosen.IsItem(ITEM_FORECAST)) {
        s.forecastFromStartMenu = 1;
        ForecastModeRun(s);
        s.forecastFromStartMenu = 0;
        if (s.forecastExitCode == FORECAST_TO_FIRM) FirmModeRun(s);
    } else if (chosen.IsItem(ITEM_FIRM)) {
        FirmModeRun(s);
    }
}

}  // namespace dorv
