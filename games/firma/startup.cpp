// Start-up of the manager game.
#include <string>

#include "chart.h"
#include "cursor.h"
#include "firma/game.h"
#include "firma/key_lines.h"
#include "firma/profile.h"
#include "firma/report_screen.h"
#include "firma/windows.h"
#include "font.h"
#include "graph_mode.h"
#include "graphics.h"
#include "install_program.h"
#include "pc.h"
#include "program_paths.h"
#include "screen.h"
#include "title.h"
#include "video.h"

namespace firma {
namespace {

// The history graphs' plot area: left 25, right 150 short of the screen's width, top 10, bottom 50
// above the screen's height.
constexpr int16_t CHART_LEFT = 25, CHART_RIGHT_MARGIN = 150, CHART_TOP = 10, CHART_BOTTOM_MARGIN = 50;
constexpr int SCREEN_MAX_Y = 349;  // but on CGA

}  // namespace

void GameStartGraphics(Session& session) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    // Without the alternate display the colours stay as Session set them.
    if (tools::altDisplay) session.seriesColors = SERIES_COLORS_ALT;
    // Both drivers are registered ahead of initgraph, so that it can use the linked-in copies
    // instead of loading driver files.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    // DETECT asks initgraph to choose; it writes the driver found back into graphDriver, which the
    // mode choice, the CGA test and the title then read.
    session.graphDriver = pc::DETECT;
    pc::initgraph(&session.graphDriver, &session.graphMode, "");
    session.graphMode = tools::GraphModeSet(tools::GRAPH_MODES_START, session.graphDriver);
    const int maxY = session.graphDriver == pc::CGA ? pc::getmaxy() : SCREEN_MAX_Y;
    tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
    tools::screenMaxY = static_cast<int16_t>(maxY);
    tools::chartLeft = CHART_LEFT;
    // With a getmaxx of 639 the plot ends at 639 - 150 = 489; off CGA its bottom is 349 - 50 =
    // 299.
    tools::chartRight = static_cast<int16_t>(tools::screenMaxX - CHART_RIGHT_MARGIN);
    tools::chartTop = CHART_TOP;
    tools::chartBottom = static_cast<int16_t>(maxY - CHART_BOTTOM_MARGIN);
}

void GameInstallFramework(Session& session) {
    // The exit handler holds the session by reference, so the session must outlive the installed
    // framework.
    shell::InstallProgram(kProfile, {.exitHandler = [&session] { GameConfirmExit(session); },
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); }});
}

void GameStart(Session& session, const char* programPath) {
    GameStartGraphics(session);
    tools::FontInstallGraphics();
    tools::TitleShow(kTitle, session.graphDriver);
    tools::VideoSetTextMode();
    // The font follows the text mode because setting a mode on the PC brings the ROM font back.
    tools::FontLoadCyrillic();
    pc::textbackground(7);
    pc::textcolor(0);
    GameInstallFramework(session);
    ui::ScrInitVideo();
    // Windows and menus need their definitions before GameOpenScreen opens and draws them.
    GameDefineWindows();
    GameDefineMenus();
    const std::string directory = shell::ProgramDirectoryOf(programPath);
    shell::ProgramTextsOpen(directory, "firma");
    GameOpenScreen(session);
}

}  // namespace firma
