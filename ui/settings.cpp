/*
 * Holds the settings record in force and, when a program installs its own, resets the window,
 * menu, key reader and help state along with the shared flags.
 */
#include "settings.h"

#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "menu.h"
#include "screen_save.h"
#include "status_bar.h"
#include "window.h"

namespace ui {
namespace {

const FrameworkSettings defaults{};
const FrameworkSettings* current = &defaults;

}  // namespace

void FrameworkInit(const FrameworkSettings& settings) {
    // The address is kept, not a copy, so the record must outlive later Settings() calls.
    current = &settings;
    WindowTableReset(settings.windowSlots);
    MenuTableReset(settings.menuSlots);
    KeyReaderReset();
    StatusBarReset();
    ScreenSaveReset();
    HelpReset();
    keyLegendContext = 0;
    exitDialogActive = 0;
    topRowInUse = 0;
    cursorVisible = 0;
    helpViewerActive = 0;
    altF7Flag = 0;
}

const FrameworkSettings& Settings() {
    return *current;
}

}  // namespace ui
