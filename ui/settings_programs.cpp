// The framework settings of the ten programs.
#include "keys.h"
#include "settings.h"

namespace ui {
namespace {

// Menus.
constexpr KeySet kMenuKeysBase{KEY_F2, KEY_F4, KEY_F6, KEY_F7, KEY_F8, KEY_F9};
// Compared with kMenuKeysBase, F7 and F8 are gone and Ctrl-F4 is added. In a ProgramSet loop a key
// missing from the set is not handed back by its code: it goes to the hot-letter search, or ends
// the loop as OtherKey.
constexpr KeySet kMenuKeysShell{KEY_F2, KEY_F4, KEY_F6, KEY_F9, KEY_CTRL_F4};
constexpr KeySet kMenuKeysShort{KEY_F2, KEY_F4, KEY_F6, KEY_F9};
constexpr KeySet kMenuKeysShortF7{KEY_F2, KEY_F4, KEY_F6, KEY_F7, KEY_F9};

// Text fields.
constexpr KeySet kTextKeys{KEY_HOME, KEY_UP, KEY_PGUP, KEY_KEYPAD5, KEY_END, KEY_DOWN, KEY_PGDN,
                           KEY_ESC,  KEY_F2, KEY_F4,   KEY_F6,      KEY_F9,  KEY_LEFT, KEY_RIGHT};
// Left and Right are absent because the TenKeys field uses them to move inside the text;
// kTextKeys, for the other form, hands them back.
constexpr KeySet kTextKeysTen{KEY_ESC, KEY_F2,      KEY_F4,  KEY_F6,   KEY_F9,  KEY_HOME,
                              KEY_UP,  KEY_KEYPAD5, KEY_END, KEY_PGUP, KEY_PGDN};
// Twelve codes. KeySet has room for 16 and drops further ones without a word, so count before
// adding to a long list.
constexpr KeySet kLimitedKeys{KEY_ESC,   KEY_F4,  KEY_HOME, KEY_UP,   KEY_PGUP, KEY_LEFT,
                              KEY_RIGHT, KEY_END, KEY_DOWN, KEY_PGDN, KEY_INS,  KEY_DEL};

// Status bar.
constexpr StatusLine kGameStatus{"   F10-выход из игры", 80, 0x70, {{{"F10", 3}}}};
// In 0x77 foreground and background are the same colour, so the row shows as a plain bar while the
// exit dialog is active.
constexpr StatusLine kGameStatusExit{"", 80, 0x77, {}};

// The window the viewers of two programs define for themselves.
constexpr WindowDef kViewerWindow{10, 3, 70, 21, 1, 1, 0x7F, 0x71};

// What the nine games share: assignment files, the text field as wide as the window, the calculator
// unless a viewer runs, the game's status bar and the screen saved at start.
constexpr FrameworkSettings Game(const char* baseName, int16_t windowSlots, int16_t menuSlots,
                                 int16_t helpTopicsMax) {
    // Starts from the defaults in FrameworkSettings, so the framework's windows stay at -1 until a
    // caller sets them. The records are built in layers, Game first, then LaterGame or OwnLineGame
    // where used, then the program's own assignments; the last assignment to a field wins. A
    // change here therefore reaches each game that does not override the field.
    FrameworkSettings s;
    s.windowSlots = windowSlots;
    s.menuSlots = menuSlots;
    s.helpTopicsMax = helpTopicsMax;
    s.textForm = TextForm::WidthLimited;
    s.textKeys = kTextKeys;
    s.calculatorKey = CalculatorKey::UnlessViewerBusy;
    s.statusBarNormal = kGameStatus;
    s.statusBarExit = kGameStatusExit;
    s.screenSaveAtStart = true;
    s.baseName = baseName;
    s.hasAssignmentFiles = true;
    return s;
}

// Six of the later games: windows 40-43, refusals on standard output, menus selecting by hot
// letter, missing viewer files in the missing-file windows, viewers keeping the cursor by console calls.
constexpr FrameworkSettings LaterGame(const char* baseName, int16_t windowSlots, int16_t menuSlots,
                                      int16_t helpTopicsMax, const KeySet& numberKeys) {
    FrameworkSettings s = Game(baseName, windowSlots, menuSlots, helpTopicsMax);
    // The window table must reach slot 43. The smallest windowSlots passed to this function is
    // nelb's 45, which gives slots 0 to 44.
    s.messageWindow = 43;
    s.helpWindow = 40;
    s.assignmentWindow = 41;
    s.descriptionWindow = 42;
    s.refusalReport = RefusalReport::StandardOutput;
    s.vMenuKeys = kMenuKeysShell;
    s.vMenuHotLetters = true;
    // Bars do not hand back Ctrl-F4 as the vertical menus do; there it goes on to the hot-letter
    // search.
    s.hMenuKeys = kMenuKeysShort;
    s.hMenuHotLetters = true;
    s.numberKeys = numberKeys;
    s.missingViewerFile = MissingFileStyle::FileMissingWindows;
    s.viewerCursorViaConsole = true;
    return s;
}

// The two games whose viewers have a key line of their own and report in the message window:
// no status bar, no screen saved at start, the older number form, refusals in window 0.
constexpr FrameworkSettings OwnLineGame(const char* baseName, int16_t windowSlots, int16_t menuSlots,
                                        int16_t helpTopicsMax) {
    FrameworkSettings s = Game(baseName, windowSlots, menuSlots, helpTopicsMax);
    s.desktopAttr = 0x70;
    s.refusalReport = RefusalReport::Window0;
    s.numberForm = NumberForm::Older;
    // An empty StatusLine has a null text, which means nothing is written on row 24. This undoes
    // the lines set by Game, leaving the row to the viewers' own key line.
    s.statusBarNormal = {};
    s.statusBarExit = {};
    s.screenSaveAtStart = false;
    s.missingViewerFile = MissingFileStyle::MessageWindow;
    s.viewerOwnStatusLine = true;
    return s;
}

}  // namespace

// Written out field by field, not built on Game, so a change to the games' shared values does not
// reach it. Fields not named keep their defaults, and the named ones must stay in declaration
// order. extern gives the const record external linkage, and constinit has it ready before any
// dynamic initialisation runs. The key marks are column numbers in the text: ESC stands at 3, its
// 11-character label and three blanks follow, so F10 stands at 17. Changing the text means
// recounting them.
extern constinit const FrameworkSettings kControlSettings = {
    .windowSlots = 15,
    .menuSlots = 10,
    .helpTopicsMax = 100,
    .messageWindow = 5,
    .helpWindow = 6,
    .assignmentWindow = 7,
    .descriptionWindow = 9,
    .desktopAttr = 0x71,
    .refusalReport = RefusalReport::ConsoleText,
    .vMenuKeys = kMenuKeysBase,
    .vMenuHotLetters = false,
    .hMenuKeys = kMenuKeysBase,
    .hMenuHotLetters = false,
    .textForm = TextForm::None,
    .keyReaderFileMessage = true,
    .keyReaderMessageMs = 3000,
    .calculatorKey = CalculatorKey::None,
    .ctrlQExit = true,
    .ctrlQShowsCursor = true,
    .ctrlQClosesFiles = true,
    .screenSaver = true,
    .saverWindow = 14,
    .statusBarNormal = {"   ESC-возврат   F10-выход", 79, 0x70, {{{"ESC", 3}, {"F10", 17}}}},
    .statusBarExit = {" ESC-выход", 80, 0x70, {{{"ESC", 1}}}},
    .screenSaveAtStart = true,
    .baseName = "control",
    .hasAssignmentFiles = false,
    .missingViewerFile = MissingFileStyle::KeyReaderMessage,
    .helpViewerActiveFlag = true,
};

// The lambda is called on the spot, so the base record can be altered by plain assignments and
// still be a compile-time constant. vMenuKeys is left empty here: in a ProgramSet loop a vertical
// menu hands back no function key and tries each key as a hot letter.
extern constinit const FrameworkSettings kZembSettings = [] {
    FrameworkSettings s = OwnLineGame("zemb", 100, 50, 70);
    s.messageWindow = 7;
    s.helpWindow = 24;
    s.assignmentWindow = 25;
    // The same window as the assignment viewer's, so a change to window 25 touches both.
    s.descriptionWindow = 25;
    s.shadowStyle = ShadowStyle::SolidBlack;
    s.explodingOpen = false;
    s.vMenuHotLetters = true;
    s.hMenuKeys = kMenuKeysBase;
    s.numberKeys = {KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_DOWN};
    // Not zero, so Esc ends the older number field with this result; Esc is therefore not listed
    // in numberKeys.
    s.numberEscResult = 1;
    s.textEnterFirstResult = -1;
    s.altF7Viewer = true;
    // This text and the ones below are used because OwnLineGame chose the MessageWindow style. The
    // order is help, assignment, description.
    s.viewerOpenFailText = {"      Не могу открыть файл zemb.hlp!      ",
                            "      Не могу открыть файл zemb.za!       ",
                            "      Не могу открыть файл zemb.op!       "};
    s.viewerNotFoundText = {"         Файл zemb.hlp не найден!         ",
                            "         Файл zemb.za не найден!          ",
                            "         Файл zemb.op не найден!          "};
    s.viewerNoTopicText = "         Тема помощи не найдена!          ";
    s.viewerOpenFailPauseMs = 100;
    return s;
}();

// Built on Game directly, so nothing from LaterGame applies: hot letters stay off, and a menu key
// outside kMenuKeysBase ends a ProgramSet loop as OtherKey.
extern constinit const FrameworkSettings kKvlSettings = [] {
    FrameworkSettings s = Game("kvl", 100, 50, 100);
    s.messageWindow = 5;
    s.helpWindow = 6;
    s.assignmentWindow = 7;
    s.descriptionWindow = 9;
    s.hatchedOpen = true;
    s.vMenuKeys = kMenuKeysBase;
    s.hMenuKeys = kMenuKeysBase;
    s.numberKeys = {KEY_ESC, KEY_SPACE, KEY_F2,   KEY_F4,    KEY_F7,   KEY_F8,
                    KEY_F9,  KEY_UP,    KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_CTRL_F4};
    // The form and its key set change together: kTextKeys from Game would claim Left and Right,
    // which this form needs for moving.
    s.textForm = TextForm::TenKeys;
    s.textKeys = kTextKeysTen;
    s.limitedKeys = kLimitedKeys;
    s.keyReaderFileMessage = true;
    // The wait keeps its default of 3000 ms, which is an even 3 seconds.
    s.keyReaderMessageWholeSeconds = true;
    s.calculatorKey = CalculatorKey::UnlessWindowsOpen;
    // These are the help, assignment and description windows set above; renumber them here as
    // well.
    s.calculatorBlockWindows = {6, 7, 9};
    s.ctrlQExit = true;
    s.ctrlQDeletesFile = "temp.ifk";
    return s;
}();

// Takes LaterGame unchanged. Its 50 window slots leave room for framework windows 40 to 43.
extern constinit const FrameworkSettings kDorvSettings =
    LaterGame("dorv", 50, 50, 40, {KEY_F2, KEY_F4, KEY_F7, KEY_F8, KEY_F9, KEY_UP, KEY_DOWN, KEY_CTRL_F4});

extern constinit const FrameworkSettings kQemSettings =
    LaterGame("qem", 150, 150, 40,
              {KEY_ESC, KEY_F2, KEY_F4, KEY_F9, KEY_UP, KEY_PGUP, KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_PGDN});

extern constinit const FrameworkSettings kKlintSettings = [] {
    FrameworkSettings s = LaterGame("klint", 150, 150, 50,
                                    {KEY_ESC, KEY_F4, KEY_F7, KEY_F9, KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_DOWN});
    // Replaces the StandardOutput chosen by LaterGame.
    s.refusalReport = RefusalReport::Window0;
    // Without Ctrl-F4, vertical menus hand back the same keys as the bars.
    s.vMenuKeys = kMenuKeysShort;
    // Keys for the second number form; its width stays at the default of 4 digits.
    s.fixedNumberKeys = {KEY_F4, KEY_F9};
    return s;
}();

extern constinit const FrameworkSettings kTevSettings = [] {
    FrameworkSettings s = LaterGame(
        "tev", 150, 150, 40,
        {KEY_ESC, KEY_F2, KEY_F4, KEY_F9, KEY_UP, KEY_PGUP, KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_PGDN});
    // Apart from the base name, this is the one difference from kQemSettings: a bar also hands
    // back F7.
    s.hMenuKeys = kMenuKeysShortF7;
    return s;
}();

extern constinit const FrameworkSettings kYalSettings = [] {
    FrameworkSettings s = LaterGame(
        "yal", 200, 200, 35,
        {KEY_ESC, KEY_SPACE, KEY_F2, KEY_F4, KEY_F7, KEY_F8, KEY_F9, KEY_UP, KEY_DOWN, KEY_CTRL_F4});
    // With no message window, a missing viewer file is reported by console text, hence the
    // ConsoleAtOpen style below.
    s.messageWindow = -1;
    s.helpWindow = 101;
    s.assignmentWindow = 61;
    s.descriptionWindow = 88;
    s.desktopAttr = 0x70;
    s.vMenuKeys = kMenuKeysShort;
    s.calculatorKey = CalculatorKey::UnlessWindowsOpen;
    // 101 is the help window set above, so the two must be kept in step.
    s.calculatorBlockWindows = {101, 102, 103};
    s.ctrlQExit = true;
    s.missingViewerFile = MissingFileStyle::ConsoleAtOpen;
    s.viewerCursorViaConsole = false;
    // The help viewer alone defines its window, from viewerWindow; windows 61 and 88 must be
    // defined elsewhere before their viewers need them.
    s.viewerDefinesWindow = VIEWER_HELP;
    s.viewerWindow = kViewerWindow;
    // Goes with ConsoleAtOpen. The path fills the %s, so the text must keep exactly one such
    // place.
    s.viewerConsoleFailFormat = "\n\n\n\n Unable     open FILE : %s ";
    return s;
}();

// The smallest tables among the LaterGame programs; going below 44 window slots would cut off
// message window 43.
extern constinit const FrameworkSettings kNelbSettings = LaterGame("nelb", 45, 45, 40, {KEY_F4, KEY_F9});

extern constinit const FrameworkSettings kFirmaSettings = [] {
    FrameworkSettings s = OwnLineGame("firma", 50, 30, 25);
    s.messageWindow = 4;
    s.helpWindow = 14;
    s.assignmentWindow = 15;
    s.descriptionWindow = 17;
    s.vMenuKeys = kMenuKeysShort;
    s.vMenuHotLetters = true;
    s.hMenuKeys = kMenuKeysShort;
    s.hMenuHotLetters = true;
    s.numberKeys = {KEY_F2, KEY_F4, KEY_F9, KEY_UP, KEY_DOWN};
    // The bits add up to 1 + 2 + 4 = 7, so each of the three viewers defines its own window, and
    // all three share the rectangle of kViewerWindow.
    s.viewerDefinesWindow = VIEWER_HELP | VIEWER_ASSIGNMENT | VIEWER_DESCRIPTION;
    s.viewerWindow = kViewerWindow;
    s.viewerOpenFailText = {"  Не могу открыть файл firma.hlp!", "  Не могу открыть файл firma.za!",
                            "  Не могу открыть файл firma.op!"};
    s.viewerNotFoundText = {"     Файл firma.hlp не найден!", "     Файл firma.za не найден!",
                            "     Файл firma.op не найден!"};
    s.viewerNoTopicText = "     Тема помощи не найдена!";
    return s;
}();

}  // namespace ui
