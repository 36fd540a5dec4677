// Start-up: display probe, framework, graphics and the title, text mode and font, menus and
// windows, the help, assignment and description files, the desktop and the seed.
#include <algorithm>

#include "chart.h"
#include "cursor.h"
#include "font.h"
#include "globals.h"
#include "graph_mode.h"
#include "graph_screen.h"
#include "graphics.h"
#include "help.h"
#include "install_program.h"
#include "missing_file.h"
#include "pc.h"
#include "program_paths.h"
#include "screen.h"
#include "screen_save.h"
#include "tev/game.h"
#include "tev/key_lines.h"
#include "tev/profile.h"
#include "title.h"
#include "video.h"

namespace tev {
namespace {

// Takes the program from launch to a text screen ready for the kind menu. GameStart is the one
// sequence: it probes the display, installs the framework, goes into graphics for the title and
// the plot area, returns to text mode and then defines menus and windows and opens the texts.
constexpr int16_t SCREEN_MAX_X = 639;
constexpr int16_t LAYOUT_MAX_Y = 349, LAYOUT_MAX_Y_ALT = 479;
constexpr int16_t CHART_LEFT = 25, CHART_RIGHT = 489, CHART_TOP = 10;

}  // namespace

void GameInstallFramework(Session& s) {
    // The exit handler refers to the session, which must therefore live as long as the framework
    // can call it.
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); }});
    tools::MissingFileInstall();
}

void GameStartGraphics(Session& s) {
    s.graphDriver = pc::DETECT;
    pc::initgraph(&s.graphDriver, &s.graphMode, "");
    s.graphMode = tools::GraphModeSet(tools::GRAPH_MODES_START, s.graphDriver);
    int16_t maxY = static_cast<int16_t>(pc::getmaxy());
    // The later test wins: CGA keeps the height reported by getmaxy, other drivers get 349, and
    // the alternative display gets 479 whatever the driver.
    if (s.graphDriver != pc::CGA) maxY = LAYOUT_MAX_Y;
    if (tools::altDisplay) maxY = LAYOUT_MAX_Y_ALT;
    tools::screenMaxX = SCREEN_MAX_X;
    tools::screenMaxY = maxY;
    tools::chartLeft = CHART_LEFT;
    tools::chartRight = CHART_RIGHT;
    tools::chartTop = CHART_TOP;
    tools::chartBottom = shell::GraphFrameBottom(maxY);
}

void GameStart(Session& s, int argc, char** argv) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    if (tools::altDisplay)
        std::copy(SERIES_COLORS_ALT.begin(), SERIES_COLORS_ALT.end(), s.seriesColors.begin());
    GameInstallFramework(s);
    // Registration has to come before initgraph, which GameStartGraphics calls.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    ui::ScrInitVideo();
    ui::ScreenSave();
    GameStartGraphics(s);

    tools::FontInstallGraphics();
    tools::TitleShow(kTitle, s.graphDriver);
    pc::restorecrtmode();
    pc::textbackground(7);
    pc::textcolor(0);
    // Loaded after the return to text mode, since setting a mode brings back the built-in font.
    tools::FontLoadCyrillic();

    ui::currentTopicKey = "";
    ui::CursorHide();
    GameDefineMenus();
    GameDefineWindows();

    // With argc 0 there is no argv[0] to read, so null is passed instead.
    s.programDir = shell::ProgramDirectoryOf(argc > 0 ? argv[0] : nullptr);
    shell::ProgramTextsOpen(s.programDir, "tev");

    s.model.blockTable[1] = -1;
    ui::exitDialogActive = 0;
    ui::DesktopFill(0x71);
    // Must come before GameLoopStart, which makes the game's first draw.
    s.Random().SeedFromClock();
}

}  // namespace tev
