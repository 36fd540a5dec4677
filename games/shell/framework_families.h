// The framework settings the games share, as starting points for their own records.
#pragma once
#include "keys.h"
#include "settings.h"

namespace shell {

// Function keys the menus hand back.
constexpr ui::KeySet MENU_KEYS_ALL{ui::KEY_F2, ui::KEY_F4, ui::KEY_F6, ui::KEY_F7, ui::KEY_F8, ui::KEY_F9};
constexpr ui::KeySet MENU_KEYS_WITH_CTRL_F4{ui::KEY_F2, ui::KEY_F4, ui::KEY_F6, ui::KEY_F9, ui::KEY_CTRL_F4};
constexpr ui::KeySet MENU_KEYS_SHORT{ui::KEY_F2, ui::KEY_F4, ui::KEY_F6, ui::KEY_F9};
constexpr ui::KeySet MENU_KEYS_SHORT_F7{ui::KEY_F2, ui::KEY_F4, ui::KEY_F6, ui::KEY_F7, ui::KEY_F9};

// Keys the text fields hand back: as wide as the window, and of at most ten keys.
constexpr ui::KeySet TEXT_KEYS{ui::KEY_HOME, ui::KEY_UP,   ui::KEY_PGUP, ui::KEY_KEYPAD5, ui::KEY_END,
                               ui::KEY_DOWN, ui::KEY_PGDN, ui::KEY_ESC,  ui::KEY_F2,      ui::KEY_F4,
                               ui::KEY_F6,   ui::KEY_F9,   ui::KEY_LEFT, ui::KEY_RIGHT};
constexpr ui::KeySet TEXT_KEYS_TEN{ui::KEY_ESC, ui::KEY_F2,   ui::KEY_F4,  ui::KEY_F6,
                                   ui::KEY_F9,  ui::KEY_HOME, ui::KEY_UP,  ui::KEY_KEYPAD5,
                                   ui::KEY_END, ui::KEY_PGUP, ui::KEY_PGDN};
constexpr ui::KeySet LIMITED_KEYS{ui::KEY_ESC,  ui::KEY_F4,   ui::KEY_HOME,  ui::KEY_UP,
                                  ui::KEY_PGUP, ui::KEY_LEFT, ui::KEY_RIGHT, ui::KEY_END,
                                  ui::KEY_DOWN, ui::KEY_PGDN, ui::KEY_INS,   ui::KEY_DEL};

// The games' status bar.
constexpr ui::StatusLine GAME_STATUS{"   F10-выход из игры", 80, 0x70, {{{"F10", 3}}}};
constexpr ui::StatusLine GAME_STATUS_EXIT{"", 80, 0x77, {}};

// The window the viewers of two games define for themselves.
constexpr ui::WindowDef VIEWER_WINDOW{10, 3, 70, 21, 1, 1, 0x7F, 0x71};

// What the games share: assignment files, the text field as wide as the window, the calculator
// unless a viewer runs, the game's status bar and the screen saved at start.
constexpr ui::FrameworkSettings GameFramework(const char* baseName, int16_t windowSlots, int16_t menuSlots,
                                              int16_t helpTopicsMax) {
    ui::FrameworkSettings s;
    s.windowSlots = windowSlots;
    s.menuSlots = menuSlots;
    s.helpTopicsMax = helpTopicsMax;
    s.textForm = ui::TextForm::WidthLimited;
    s.textKeys = TEXT_KEYS;
    s.calculatorKey = ui::CalculatorKey::UnlessViewerBusy;
    s.statusBarNormal = GAME_STATUS;
    s.statusBarExit = GAME_STATUS_EXIT;
    s.screenSaveAtStart = true;
    s.baseName = baseName;
    s.hasAssignmentFiles = true;
    return s;
}

// Windows 40-43 for the viewers and messages, refusals on standard output, menus selecting by hot
// letter, missing viewer files in the missing-file windows, viewers keeping the cursor by console calls.
constexpr ui::FrameworkSettings MissingFileWindowsFramework(const char* baseName, int16_t windowSlots,
                                                            int16_t menuSlots, int16_t helpTopicsMax,
                                                            const ui::KeySet& numberKeys) {
    ui::FrameworkSettings s = GameFramework(baseName, windowSlots, menuSlots, helpTopicsMax);
    s.messageWindow = 43;
    s.helpWindow = 40;
    s.assignmentWindow = 41;
    s.descriptionWindow = 42;
    s.refusalReport = ui::RefusalReport::StandardOutput;
    s.vMenuKeys = MENU_KEYS_WITH_CTRL_F4;
    s.vMenuHotLetters = true;
    s.hMenuKeys = MENU_KEYS_SHORT;
    s.hMenuHotLetters = true;
    s.numberKeys = numberKeys;
    s.missingViewerFile = ui::MissingFileStyle::FileMissingWindows;
    s.viewerCursorViaConsole = true;
    return s;
}

// Viewers with a key line of their own that report in the message window: no status bar, no
// screen saved at start, the older number form, refusals in window 0.
constexpr ui::FrameworkSettings OwnKeyLineFramework(const char* baseName, int16_t windowSlots,
                                                    int16_t menuSlots, int16_t helpTopicsMax) {
    ui::FrameworkSettings s = GameFramework(baseName, windowSlots, menuSlots, helpTopicsMax);
    s.desktopAttr = 0x70;
    s.refusalReport = ui::RefusalReport::Window0;
    s.numberForm = ui::NumberForm::Older;
    s.statusBarNormal = {};
    s.statusBarExit = {};
    s.screenSaveAtStart = false;
    s.missingViewerFile = ui::MissingFileStyle::MessageWindow;
    s.viewerOwnStatusLine = true;
    return s;
}

}  // namespace shell
