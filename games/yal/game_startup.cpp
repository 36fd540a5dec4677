/*
 * Takes the program from launch to a drawn text screen with a fresh block. GameStart probes the
 * display, installs the hooks, shows the title in graphics mode and goes back to text mode, where
 * GameStartScreen defines the windows before opening them. The driver that initgraph finds is kept
 * in the session, and the bottom of the chart frame is worked out from it.
 */
#include <algorithm>
#include <string>

#include "chart.h"
#include "cursor.h"
#include "font.h"
#include "game.h"
#include "graph_screen.h"
#include "graphics.h"
#include "install_program.h"
#include "program_paths.h"
#include "screen.h"
#include "screen_save.h"
#include "title.h"
#include "video.h"
#include "window.h"
#include "yal/exchange.h"
#include "yal/profile.h"

namespace yal {
namespace {

constexpr uint8_t COMPANY_NAME_ATTR = 0x74;

// The chart frame's bottom above the layout's last row (100 more on the alternate display).
constexpr int CHART_BOTTOM_OFFSET = 50;

// The window of the market table with the company names on its top border, the turn window and
// both portfolios under their headers.
void GameOpenScreen() {
    ui::WinOpen(WIN_MARKET);
    ui::ScrPutText(18, 1, "Ю П И Т Е Р", COMPANY_NAME_ATTR);
    ui::ScrPutText(34, 1, "С А Т У Р Н", COMPANY_NAME_ATTR);
    ui::ScrPutText(51, 1, "В Е Н Е Р А", COMPANY_NAME_ATTR);
    ui::ScrPutText(68, 1, "М А Р С", COMPANY_NAME_ATTR);
    ui::WinOpen(WIN_TURN);
    ui::WinOpen(WIN_PORTFOLIO);
    ui::WinOpen(WIN_PORTFOLIO + 1);
    PlayerHeaderShow(NO_PLAYER);
}

}  // namespace

void GameInstallFramework(Session& s) {
    // The lambdas hold the session by reference, so it must outlive the installed hooks.
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = KeyLegendShow,
                                     .vMenuSelect = [&s](int menu) { return GameVMenuSelect(s, menu); }});
}

void ChartSetBottom(const Session& s) {
    tools::screenMaxY = shell::GraphLayoutMaxY(s.graphDriver);
    tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY, CHART_BOTTOM_OFFSET);
}

void ChartSetGeometry(const Session& s) {
    tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
    tools::chartLeft = 25;
    // In a mode 640 pixels wide getmaxx gives 639, so the frame runs from 25 to 489.
    tools::chartRight = static_cast<int16_t>(tools::screenMaxX - 150);
    tools::chartTop = 10;
    ChartSetBottom(s);
}

void GameStartGraphics(Session& s) {
    // BGI needs linked-in drivers registered before initgraph looks for one.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    // DETECT makes initgraph choose the driver and write its number back here.
    s.graphDriver = pc::DETECT;
    int graphMode = 0;
    pc::initgraph(&s.graphDriver, &graphMode, "");
    if (s.graphDriver == pc::CGA) {
        pc::setgraphmode(pc::CGAHI);
    } else if (s.graphDriver == pc::EGA) {
        pc::setgraphmode(pc::EGAHI);
    } else {
        // VGAMED has 640 by 350 pixels, the same as EGAHI.
        pc::setgraphmode(pc::VGAMED);
        int xAspect = 0, yAspect = 0;
        pc::getaspectratio(&xAspect, &yAspect);
        pc::setaspectratio(7750, yAspect);
    }
    ChartSetGeometry(s);
}

void GameStart(Session& s, const char* programPath) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    if (tools::altDisplay)
        std::copy(SERIES_COLORS_ALT.begin(), SERIES_COLORS_ALT.end(), s.seriesColors.begin());
    GameInstallFramework(s);
    ui::ScrInitVideo();
    // Saved before the graphics modes overwrite the screen; GameConfirmExit restores it.
    ui::ScreenSave();
    const std::string directory = shell::ProgramDirectoryOf(programPath);
    shell::ProgramTextsOpen(directory, "yal");
    GameStartGraphics(s);
    tools::FontInstallGraphics();
    tools::TitleShow(kTitle, s.graphDriver);
    tools::VideoSetTextMode();
    // Setting a text mode brings back the ROM font, so the Cyrillic one is loaded after it.
    tools::FontLoadCyrillic();

    GameStartScreen(s);
}

void GameStartScreen(Session& s) {
    ui::DesktopFill(0x70);
    ui::CursorHide();
    GameDefineWindows();
    GameDefineMenus();
    GameOpenScreen();
    GameCloseWindows();
    ChartSetGeometry(s);
    GameInitState(s);
    // The opening column takes the values GameInitState has just set, so it cannot be recorded
    // earlier.
    HistoryRecordTurn(s.model.market, s.model.engine, s.model.history);
    KeyLegendShow(LEGEND_TURN_LOOP);
}

}  // namespace yal
