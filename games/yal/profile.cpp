// The securities game's profile.
#include "yal/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"

namespace yal {

// The lambda runs at compile time, which constinit enforces, so the settings are ready before
// start-up code in another file can read them; extern gives the const object external linkage.
extern constinit const ui::FrameworkSettings kFrameworkSettings = [] {
    ui::FrameworkSettings s = shell::MissingFileWindowsFramework(
        "yal", 200, 200, 35,
        {ui::KEY_ESC, ui::KEY_SPACE, ui::KEY_F2, ui::KEY_F4, ui::KEY_F7, ui::KEY_F8, ui::KEY_F9, ui::KEY_UP,
         ui::KEY_DOWN, ui::KEY_CTRL_F4});
    s.messageWindow = -1;
    s.helpWindow = 101;
    s.assignmentWindow = 61;
    s.descriptionWindow = 88;
    s.desktopAttr = 0x70;
    s.vMenuKeys = shell::MENU_KEYS_SHORT;
    s.calculatorKey = ui::CalculatorKey::UnlessWindowsOpen;
    // The first entry is the window set as helpWindow above, so the two have to be changed
    // together.
    s.calculatorBlockWindows = {101, 102, 103};
    s.ctrlQExit = true;
    s.missingViewerFile = ui::MissingFileStyle::ConsoleAtOpen;
    s.viewerCursorViaConsole = false;
    s.viewerDefinesWindow = ui::VIEWER_HELP;
    s.viewerWindow = shell::VIEWER_WINDOW;
    s.viewerConsoleFailFormat = "\n\n\n\n Unable     open FILE : %s ";
    return s;
}();

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "ЯЛМЕРА",
};

const tools::CalcSettings kCalcSettings{.topicOnlyOutsideExit = true};

// Axis labels are padded to eight characters and so end in one column: 1250 gets four blanks in
// front. The minimum and maximum are printed without padding.
const tools::ChartGameSpec kChartSpec{
    .blockRule = tools::ChartBlockRule::ToNextEntry,
    .bottom = {.fromScreenMaxY = false, .even = 299, .odd = 299, .perAlt = 0},
    .yLabelFormat = "%8.0f",
    .minMaxFormat = "%.0f",
    .commonScale = tools::ChartCommonScale::Always,
};

extern constinit const shell::ResultsGame kResults = [] {
    shell::ResultsGame g = shell::ResultsRecord("yal", "yal.rez", 18, 19, {5, 28, 10, 60, 13, 1, 1, 78, 79},
                                                {5, 30, 10, 0x74, 0x1F}, {13, 36, 12, 0x4E, 0x1F});
    // Differs from the first list passed to ResultsRecord only in its first value, 4 against 5.
    g.createBox = {4, 28, 10, 60, 13, 1, 1, 78, 79};
    g.createDefinedAfresh = true;
    // Padded with blanks to the eight characters of a help-topic key.
    g.topicCreate = " 19     ";
    return g;
}();

extern constinit const shell::BlockChooserGame kBlockChooser = [] {
    shell::BlockChooserGame g;
    g.game = "yal";
    g.window = {38, 22, 10, 64, 13, 1, 1, 33, 32};
    g.firstBlockWindow = {8, 22, 10, 64, 13, 1, 1, 78, 79};
    g.topicKey = " 11     ";
    g.escKeepsMoved = true;
    g.labelText = shell::BLOCK_LABEL_LONG.text;
    g.textCol = 3;
    g.labelCol = 9;
    g.numberCol = 23;
    g.numberAttr = 0x2E;
    return g;
}();

// The title and calculator settings are held by address, so they must live as long as the profile;
// as namespace-scope constants they do.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace yal
