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

void GameInstallFramework() {
    shell::InstallProgram(kProfile, {.exitHandler = GameConfirmExit,
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); },
                                     .vMenuSelect = GameVMenuSelect,
                                     .hMenuSelect = GameHMenuSelect});
}

void GameStartGraphics() {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    if (tools::altDisplay) {
        seriesColors[0] = 5;
        seriesColors[1] = 4;
    }
    graphDriver = pc::DETECT;
    pc::initgraph(&graphDriver, &graphMode, "");
    graphMode = tools::GraphModeSet(tools::GRAPH_MODES_START, graphDriver);
    const int16_t maxY = shell::GraphLayoutMaxY(graphDriver);
    tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
    tools::screenMaxY = maxY;
    tools::chartLeft = GRAPH_LEFT;
    tools::chartRight = GRAPH_RIGHT;
    tools::chartTop = GRAPH_TOP;
    tools::chartBottom = shell::GraphFrameBottom(maxY);
}

void GameStartText(const char* argv0) {
    tools::FontInstallGraphics();
    tools::TitleShow(kTitle, graphDriver);
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();
    pc::textbackground(7);
    pc::textcolor(0);
    GameInstallFramework();
    ui::ScrInitVideo();
    GameDefineMenus();
    GameDefineWindows();

    GameSetPaths(argv0);
    ui::HelpOpen(helpPath.c_str());
    ui::AssignmentOpen(assignmentPath.c_str());
    ui::DescriptionOpen(descriptionPath.c_str());
    ConfigDescriptionOpen(configDescriptionPath.c_str());

    ui::CursorHide();
    ui::DesktopFill(0x70);
    GameResetConfiguration();
}

}  // namespace zemb
