// The framework's settings record: everything in which the programs differ. Each program's profile
// holds its record; the program hands it to FrameworkInit once at start-up (shell::InstallProgram).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

namespace ui {

// A small fixed set of key codes.
struct KeySet {
    std::array<int16_t, 16> codes{};
    int count = 0;

    constexpr KeySet() = default;
    constexpr KeySet(std::initializer_list<int16_t> list) {
        for (int16_t code : list) {
            if (count < static_cast<int>(codes.size())) codes[static_cast<std::size_t>(count++)] = code;
        }
    }
    constexpr bool Contains(int code) const {
        for (int i = 0; i < count; ++i) {
            if (codes[static_cast<std::size_t>(i)] == code) return true;
        }
        return false;
    }
};

// How WinDefine reports a rectangle off the screen.
enum class RefusalReport {
    ConsoleText,     // console text with line breaks
    StandardOutput,  // standard output, no line break
    Window0,         // WinPuts into window 0
};

// Shadow cells of windows and vertical menus.
enum class ShadowStyle {
    KeepCharacter,  // the character stays, attribute 8
    SolidBlack,     // a blank in attribute 0
};

// Number fields.
enum class NumberForm {
    Digits,  // (window, buffer, maxDigits, integerOnly)
    Older,   // (window, buffer, maxChars): digits and points anywhere, ends by itself when full
};

// Text fields.
enum class TextForm {
    None,          // the program has no text field
    TenKeys,       // at most ten keys, Left and Right move in the field, Space or Enter first give 208
    WidthLimited,  // as wide as the window interior
};

// Alt-F3 in the key reader.
enum class CalculatorKey {
    None,               // the code is returned
    UnlessViewerBusy,   // the calculator runs unless a viewer runs
    UnlessWindowsOpen,  // unless one of calculatorBlockWindows is open; key line context around it
};

// How a missing help, assignment or description file is reported.
enum class MissingFileStyle {
    KeyReaderMessage,    // the key reader's message in the message window, the key returned
    FileMissingWindows,  // the missing-file window at open and at each viewer key
    ConsoleAtOpen,       // console text when the file is opened
    MessageWindow,       // the message window at open and at the viewer key
};

// A key name brightened inside a status line.
struct KeyMark {
    const char* name = nullptr;
    int16_t column = 0;
};

// One text of the status bar on row 24: text padded with blanks to width cells, then the key names.
struct StatusLine {
    const char* text = nullptr;  // nullptr: nothing is written
    int16_t width = 80;
    uint8_t attr = 0x70;
    std::array<KeyMark, 2> keys{};
};

// A window the viewers define for themselves.
struct WindowDef {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t shadow = 0, frame = 0;
    uint8_t winAttr = 0, textAttr = 0;
};

// Bits of FrameworkSettings::viewerDefinesWindow.
constexpr uint8_t VIEWER_HELP = 1, VIEWER_ASSIGNMENT = 2, VIEWER_DESCRIPTION = 4;

struct FrameworkSettings {
    // Table sizes and the framework's own windows (-1: none).
    int16_t windowSlots = 0;
    int16_t menuSlots = 0;
    int16_t helpTopicsMax = 0;
    int16_t messageWindow = -1;
    int16_t helpWindow = -1;
    int16_t assignmentWindow = -1;
    int16_t descriptionWindow = -1;
    uint8_t desktopAttr = 0x71;

    // Windows.
    RefusalReport refusalReport = RefusalReport::ConsoleText;
    ShadowStyle shadowStyle = ShadowStyle::KeepCharacter;
    bool explodingOpen = true;  // false: WinOpenExploding opens plainly
    bool hatchedOpen = false;   // false: WinOpenHatched opens plainly

    // Menus: function keys returned, and whether other keys select by hot letter (else MENU_OTHER_KEY).
    KeySet vMenuKeys;
    bool vMenuHotLetters = false;
    KeySet hMenuKeys;
    bool hMenuHotLetters = false;

    // Number fields: keys handed back; Esc's result in the older form (0: Esc is not special).
    NumberForm numberForm = NumberForm::Digits;
    KeySet numberKeys;
    int16_t numberEscResult = 0;
    // The second number form of fixed width (window, buffer, integerOnly).
    KeySet fixedNumberKeys;
    int16_t fixedNumberDigits = 4;
    // Text fields: keys handed back, result of Enter as the first key.
    TextForm textForm = TextForm::None;
    KeySet textKeys;
    int16_t textEnterFirstResult = 13;
    // The limited text field.
    KeySet limitedKeys;

    // Key reader.
    bool keyReaderFileMessage = false;  // missing viewer file: message in the message window
    uint16_t keyReaderMessageMs = 3000;
    bool keyReaderMessageWholeSeconds = false;  // the wait is sleep() of whole seconds
    CalculatorKey calculatorKey = CalculatorKey::None;
    std::array<int16_t, 3> calculatorBlockWindows{-1, -1, -1};
    int16_t calculatorLegendContext = 5;
    bool ctrlQExit = false;
    bool ctrlQShowsCursor = false;
    bool ctrlQClosesFiles = false;
    bool altF7Viewer = false;  // Alt-F7 runs its viewer while altF7Flag is set
    bool screenSaver = false;
    int16_t saverWindow = -1;

    // Status bar and whole-screen save.
    StatusLine statusBarNormal;
    StatusLine statusBarExit;  // while exitDialogActive is 1
    bool screenSaveAtStart = false;

    // Viewers.
    const char* baseName = "";  // the program's base name (help file base.hlp)
    bool hasAssignmentFiles = false;
    MissingFileStyle missingViewerFile = MissingFileStyle::KeyReaderMessage;
    bool helpViewerActiveFlag = false;  // the help viewer keeps helpViewerActive
    bool viewerCursorViaConsole =
        false;                         // assignment and description viewers keep the cursor by console calls
    bool viewerOwnStatusLine = false;  // own line on row 24 and spaced titles instead of the status bar
    uint8_t viewerDefinesWindow = 0;   // VIEWER_* bits: the viewer defines its window itself
    WindowDef viewerWindow;
    std::array<const char*, 3> viewerOpenFailText{};  // help, assignment, description (MessageWindow style)
    std::array<const char*, 3> viewerNotFoundText{};
    const char* viewerNoTopicText = nullptr;  // F1 when the help file is open but no topic is current
    uint16_t viewerOpenFailPauseMs = 0;
    uint16_t viewerMessageMs = 2000;
    const char* viewerConsoleFailFormat = nullptr;  // ConsoleAtOpen style, with the path as %s
};

// Takes the program's settings: sizes the window and menu tables (all slots undefined) and puts the
// key reader's hooks, busy flags and the program globals back to their start. Hooks are registered after it.
void FrameworkInit(const FrameworkSettings& settings);
// The settings in force (a default record before FrameworkInit).
const FrameworkSettings& Settings();

}  // namespace ui
