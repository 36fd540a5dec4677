// Start-up: display probe, framework, graphics and the title, text mode and font, windows and
// menus, the help, assignment and description files.
#include <algorithm>

#include "chart.h"
#include "cursor.h"
#include "dorv/game.h"
#include "dorv/key_lines.h"
#include "dorv/profile.h"
#include "font.h"
#include "graph_mode.h"
#include "graph_screen.h"
#include "graphics.h"
#include "help.h"
#include "install_program.h"
#include "missing_file.h"
#include "pc.h"
#include "program_paths.h"
#include "results_game.h"
#include "screen.h"
#include "screen_save.h"
#include "sounds.h"
#include "title.h"
#include "video.h"

namespace dorv {
namespace {

// The start-up's modes: CGA keeps the mode detected.
constexpr tools::GraphModeRule START_MODES{.cga = -1};

// The plot area keeps 25 pixels free on the left and 150 on the right. On a 640-pixel screen
// getmaxx() gives 639, so the plot runs from x = 25 to x = 489.
constexpr int16_t CHART_LEFT = 25, CHART_TOP = 10;
constexpr int16_t CHART_RIGHT_MARGIN = 150;
// Background 7 with foreground 1, the same pair GameStart gives to textbackground and textcolor.
constexpr uint8_t DESKTOP_ATTR = 0x71;

}  // namespace

// The exit and siren hooks hold the session by reference, so it must outlive the framework.
// ProgramMain keeps it for the whole endless menu loop.
void GameInstallFramework(Session& s) {
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); }});
    tools::MissingFileInstall();
    // soundEnabled is read when the siren sounds, not when it is installed, so a later change of
    // the setting takes effect.
    shell::resultsSiren = [&s] { shell::SoundAlarm(s.soundEnabled == 1); };
}

// initgraph replaces DETECT with the driver it finds, and the mode rule and the layout depend on
// that value. The screen size is read only after the mode is set, because getmaxx() answers for
// the current mode.
void GameStartGraphics(Session& s) {
    s.graphDriver = pc::DETECT;
    pc::initgraph(&s.graphDriver, &s.graphMode, " ");
    s.graphMode = tools::GraphModeSet(START_MODES, s.graphDriver);
    tools::FontInstallGraphics();
    tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
    tools::screenMaxY = shell::GraphLayoutMaxY(s.graphDriver);
    tools::chartLeft = CHART_LEFT;
    tools::chartRight = static_cast<int16_t>(tools::screenMaxX - CHART_RIGHT_MARGIN);
    tools::chartTop = CHART_TOP;
    tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY);
}

void GameStart(Session& s, int argc, char** argv) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    // GraphLookOf later hands these colours to the graphs. The session's Reset must come before
    // this copy, as it does in ProgramMain.
    if (tools::altDisplay)
        std::copy(SERIES_COLORS_ALT.begin(), SERIES_COLORS_ALT.end(), s.seriesColors.begin());
    GameInstallFramework(s);
    // Both drivers have to be registered before initgraph runs in GameStartGraphics, so that it
    // can use the linked-in copies.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    ui::ScrInitVideo();
    ui::ScreenSave();
    GameStartGraphics(s);
    // Block 1 starts from slot 0, which puts its first turn in slot 1.
    s.model.firm.blockTable[1] = 0;

    // The title takes the graphics driver, so it is shown before the switch to text mode.
    tools::TitleShow(kTitle, s.graphDriver);
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();

    pc::textbackground(7);
    pc::textcolor(1);
    ui::CursorHide();
    ui::currentTopicKey = "";
    GameDefineMenus();
    GameDefineWindows();

    // With argc 0 there is no program path, so nullptr is passed. The texts are opened after
    // GameDefineWindows, when the viewers' windows and the missing-file window exist.
    s.programDir = shell::ProgramDirectoryOf(argc > 0 ? argv[0] : nullptr);
    shell::ProgramTextsOpen(s.programDir, "dorv");
    ui::DesktopFill(DESKTOP_ATTR);
}

}  // namespace dorv
