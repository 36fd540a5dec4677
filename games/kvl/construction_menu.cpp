// The construction menu: the configuration files, the view and edit of the configuration, and the
// way to play.
#include "help.h"
#include "kvl/construction.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "menu.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr const char* TITLE = "КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ";
constexpr int16_t TITLE_COL = 7;
constexpr int ITEM_FILES = 0, ITEM_VIEW = 1, ITEM_PLAY = 2;

void CloseMenu() {
    ui::VMenuClose(MENU_CONSTRUCTION);
    ui::WinClose(WIN_CONSTRUCTION_TITLE);
    ui::WinClose(WIN_CONSTRUCTION_MENU);
}

// The chosen file read into the configuration (none listed: the configuration file read again); a
// refused file leaves configuration and path as they were.
void ChooseConfiguration(Session& s) {
    std::string chosen;
    if (ConfigChooseFile(chosen) == -1) return;
    s.configLoaded = 1;
    const std::string path = chosen.empty() ? s.model.configPath : chosen;
    const ConfigResult r = ConfigLoad(s.model, path);
    if (r.status != ConfigStatus::ok) GameShowConfigReadFailure(path, r.status);
    ConfigApply(s.model.config, s.model.portfolio);
    HistoryBuildRowNames(s.model.history, s.model.config);
}

}  // namespace

void ConfigMenuRun(Session& s) {
    ui::DesktopFill(0x71);
    for (;;) {
        KeyLegendShow(LEGEND_CLEAR_TOP);
        KeyLegendShow(LEGEND_CONSTRUCTION);
        ui::HelpSetTopic(topic::CONSTRUCTION_MENU);
        if (!ui::WindowIsOpen(WIN_CONSTRUCTION_TITLE)) ui::WinOpen(WIN_CONSTRUCTION_TITLE);
        ui::WinPutsAt(WIN_CONSTRUCTION_TITLE, TITLE_COL, 0, TITLE);
        if (!ui::WindowIsOpen(WIN_CONSTRUCTION_MENU)) ui::WinOpen(WIN_CONSTRUCTION_MENU);
        const ui::MenuResult chosen = ui::VMenuRun(MENU_CONSTRUCTION);
        if (chosen.IsItem(ITEM_PLAY)) {
            ConfigSaveAs(s);
            CloseMenu();
            return;
        }
        CloseMenu();
        if (chosen.IsItem(ITEM_FILES)) {
            ChooseConfiguration(s);
        } else if (chosen.IsItem(ITEM_VIEW)) {
            ConfigEdit(s);
            if (ui::WindowIsOpen(WIN_VALUES)) ui::WinClose(WIN_VALUES);
        }
    }
}

}  // namespace kvl
