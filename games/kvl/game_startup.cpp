/*
 * Brings the program up in two stages and keeps the chart's geometry. GameStartup takes in the
 * command line, hooks the game into the shell and opens its texts. GameInitScreens runs later,
 * from the first pass of the game loop: it sets up graphics, shows the title and returns to a text
 * screen with the windows and menus defined. The alternate display flag has to be known before
 * both the graphics limits and the geometry are worked out. The second stage ends by asking for a
 * new block, which the same pass then starts.
 */
#include "chart.h"
#include "cursor.h"
#include "font.h"
#include "graphics.h"
#include "install_program.h"
#include "kvl/game.h"
#include "kvl/profile.h"
#include "pc.h"
#include "program_paths.h"
#include "screen.h"
#include "screen_save.h"
#include "title.h"
#include "video.h"

namespace kvl {
namespace {

// The one-window graph's first two lines on the alternate display.
constexpr int16_t ALT_LINE_COLORS[2] = {5, 4};
constexpr int VGA_X_ASPECT = 7750;

}  // namespace

void GameInstallFramework(Session& s) {
    // The handlers hold the session by reference, so it must outlive the installed framework.
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = KeyLegendShow,
                                     .emergencyCleanup = [&s] { GameDeleteWorkFile(s); }});
}

void GameStartup(Session& s, int argc, char** argv) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    if (tools::altDisplay) {
        s.lineColors[0] = ALT_LINE_COLORS[0];
        s.lineColors[1] = ALT_LINE_COLORS[1];
    }
    s.constructionAllowed = argc >= 2 ? 1 : 0;
    // The first argument both opens the construction mode and serves as its password, cut to
    // PASSWORD_LENGTH. Without it argv[1] is not touched.
    s.password = s.constructionAllowed ? std::string(argv[1]).substr(0, PASSWORD_LENGTH) : std::string();
    s.configLoaded = 0;

    GameInstallFramework(s);
    s.programDir = shell::ProgramDirectoryOf(argc > 0 ? argv[0] : nullptr);
    shell::ProgramTextsOpen(s.programDir, "kvl");
}

void GameSetChartGeometry(const Session& s) {
    tools::screenMaxX = s.graphicsMaxX;
    tools::screenMaxY = s.graphicsMaxY;
    tools::chartLeft = 25;
    tools::chartRight = static_cast<int16_t>(s.graphicsMaxX - 150);
    tools::chartTop = 10;
    // With a height limit of 349 the bottom is 349 - 50 = 299; with 479 and altDisplay at 1 it is
    // 479 - 100 - 50 = 329.
    tools::chartBottom = static_cast<int16_t>(s.graphicsMaxY - 100 * tools::altDisplay - 50);
}

void GameInitScreens(Session& s) {
    ui::ScrInitVideo();
    ui::ScreenSave();
    tools::FontInit();
    // Drivers must be registered before initgraph, which then has no need to load them from disk.
    pc::registerbgidriver(pc::CGA_driver);
    pc::registerbgidriver(pc::EGAVGA_driver);
    s.graphicsDriver = pc::DETECT;
    pc::initgraph(&s.graphicsDriver, &s.graphicsMode, "");
    int maxY = tools::altDisplay ? 479 : 349;
    if (s.graphicsDriver == pc::CGA) {
        s.graphicsMode = pc::CGAHI;
        pc::setgraphmode(s.graphicsMode);
        // The CGA mode is lower than the 350 lines assumed above, so its real height is asked for
        // after the mode is set.
        if (!tools::altDisplay) maxY = pc::getmaxy();
    } else if (s.graphicsDriver == pc::EGA) {
        s.graphicsMode = pc::EGAHI;
        pc::setgraphmode(s.graphicsMode);
    } else {
        s.graphicsMode = pc::VGAMED;
        pc::setgraphmode(s.graphicsMode);
        int xAspect = 0, yAspect = 0;
        pc::getaspectratio(&xAspect, &yAspect);
        pc::setaspectratio(VGA_X_ASPECT, yAspect);
    }
    s.graphicsMaxX = static_cast<int16_t>(pc::getmaxx());
    s.graphicsMaxY = static_cast<int16_t>(maxY);
    GameSetChartGeometry(s);
    // A block begins one column after the end of the block before it, so -1 makes block 1 begin at
    // column 0.
    s.model.history.BlockEndTable[0] = -1;

    tools::FontInstallGraphics();
    tools::TitleShow(kTitle, s.graphicsDriver);
    tools::VideoSetTextMode();
    pc::textattr(7);
    // Setting a text mode brings back the adapter's own font, so the Cyrillic one is loaded after
    // it.
    tools::FontLoadCyrillic();
    ui::DesktopFill(0x71);
    ui::CursorHide();
    GameDefineWindows();
    GameDefineMenus();
    s.restartPending = 1;
}

}  // namespace kvl
