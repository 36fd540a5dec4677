/*
 * Brings the program up in two stages that share the session and the tools' global chart settings.
 * The graphics stage finds the display, starts the graphics driver and sets the plot frame; the
 * text stage then shows the title with that driver, switches to text mode, installs the framework
 * and opens the help files. So GameStartGraphics has to run before GameStartText.
 */
#include "calc.h"
#include "chart.h"
#include "cursor.h"
#include "font.h"
#include "graph_screen.h"
#include "graphics.h"
#include "help.h"
#include "install_program.h"
#include "keyreader.h"
#include "pc.h"
#include "screen.h"
#include "settings.h"
#include "title.h"
#include "video.h"
#include "zemb/game.h"
#include "zemb/graphs/graphs.h"
#include "zemb/profile.h"
#include "zemb/screens.h"

namespace zemb {

void GameInstallFramework(Session& s) {
    // The handlers capture the session by reference, so it must outlive the installed framework.
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); },
                                     .vMenuSelect = [&s](int menu) { return GameVMenuSelect(s, menu); },
                                     .hMenuSelect = [&s](int menu) { return GameHMenuSelect(s, menu); }});
}

void GameStartGraphics(Session& s) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    // The drivers have to be registered before initgraph, which then needs no driver files from
    // its empty path.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    if (tools::altDisplay) {
        s.seriesColors[0] = 5;
        s.seriesColors[1] = 4;
    }
    // DETECT lets initgraph choose; it writes the driver it found back into the session.
    s.graphDriver = pc::DETECT;
    pc::initgraph(&s.graphDriver, &s.graphMode, "");
    s.graphMode = tools::GraphModeSet(tools::GRAPH_MODES_START, s.graphDriver);
    // The lowest row comes from the layout of the driver, not from the device as the rightmost
    // column does, and the frame's bottom is derived from it.
    const int16_t maxY = shell::GraphLayoutMaxY(s.graphDriver);
    tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
    tools::screenMaxY = maxY;
    tools::chartLeft = GRAPH_LEFT;
    tools::chartRight = GRAPH_RIGHT;
    tools::chartTop = GRAPH_TOP;
    tools::chartBottom = shell::GraphFrameBottom(maxY);
}

void GameStartText(Session& s, const char* argv0) {
    // Font and title belong to graphics mode, so they come before the switch to text.
    tools::FontInstallGraphics();
    tools::TitleShow(kTitle, s.graphDriver);
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();
    pc::textbackground(7);
    pc::textcolor(0);
    GameInstallFramework(s);
    ui::ScrInitVideo();
    GameDefineMenus(s);
    GameDefineWindows();

    // The four open calls below use the paths set here.
    GameSetPaths(s, argv0);
    ui::HelpOpen(s.helpPath.c_str());
    ui::AssignmentOpen(s.assignmentPath.c_str());
    ui::DescriptionOpen(s.descriptionPath.c_str());
    ConfigDescriptionOpen(s, s.configDescriptionPath.c_str());

    ui::CursorHide();
    ui::DesktopFill(0x70);
    GameResetConfiguration(s);
}

}  // namespace zemb
