// Start-up: display probe, framework, graphics and the title, text mode and font, menus and windows,
// the help, assignment and description files, the desktop, the demand shifts of the run and the mode.
#include <algorithm>
#include <cstring>

#include "chart.h"
#include "cursor.h"
#include "font.h"
#include "graph_mode.h"
#include "graph_screen.h"
#include "graphics.h"
#include "help.h"
#include "install_program.h"
#include "missing_file.h"
#include "pc.h"
#include "program_paths.h"
#include "qem/game.h"
#include "qem/key_lines.h"
#include "qem/model/month_model.h"
#include "qem/profile.h"
#include "screen.h"
#include "screen_save.h"
#include "title.h"
#include "video.h"
#include "window.h"
#include "window_text.h"

namespace qem {
namespace {

// The history graphs' plot area.
constexpr int16_t CHART_LEFT = 25, CHART_RIGHT = 489, CHART_TOP = 10;

constexpr const char* AUTOMATIC_ARGUMENT = "auto";
constexpr unsigned AUTOMATIC_NOTICE_MS = 1300;

}  // namespace

void GameInstallFramework(Session& s) {
    // The exit handler keeps a reference to s, so the Session must live as long as the handler can
    // be called.
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); }});
    tools::MissingFileInstall();
}

void GameStartGraphics(Session& s) {
    // DETECT asks initgraph to pick the driver and write it back; the calls below and the title
    // rely on the value found.
    s.graphDriver = pc::DETECT;
    pc::initgraph(&s.graphDriver, &s.graphMode, " ");
    s.graphMode = tools::GraphModeSet(tools::GRAPH_MODES_START, s.graphDriver);
    // Read once the final mode is set, since the size depends on it. The chart's bottom in turn is
    // derived from screenMaxY, which must be assigned first.
    tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
    tools::screenMaxY = shell::GraphLayoutMaxY(s.graphDriver);
    tools::chartLeft = CHART_LEFT;
    tools::chartRight = CHART_RIGHT;
    tools::chartTop = CHART_TOP;
    tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY);
}

// Takes the shifts in market order, so a test source that yields a fixed sequence gives the same
// shifts each time.
void GameDrawDemandShifts(Session& s) {
    for (int market = 0; market < MARKET_COUNT; ++market)
        s.model.demandShift[static_cast<std::size_t>(market)] = DemandShiftDraw(market, s.Random());
}

// The match is exact and looks at the first argument alone: "AUTO" or a later "auto" leaves the
// mode off.
bool GameAutomaticRequested(int argc, char** argv) {
    return argc >= 2 && argv[1] != nullptr && std::strcmp(argv[1], AUTOMATIC_ARGUMENT) == 0;
}

// Sets the mode and holds the program for 1300 ms while the notice is up. WIN_QUESTION must be
// defined by then.
void GameShowAutomaticNotice(Session& s) {
    s.automaticMode = 1;
    ui::WinOpen(WIN_QUESTION);
    ui::WinPutsAt(WIN_QUESTION, 0, 0, "       Загружен  режим ");
    ui::WinPutsAt(WIN_QUESTION, 0, 1, "   автоматического МОКСТАРа");
    pc::delay(AUTOMATIC_NOTICE_MS);
    ui::WinClose(WIN_QUESTION);
}

void GameStart(Session& s, int argc, char** argv) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    // Replaces the first two colours and keeps the rest: 10, 12, 1, 13 becomes 5, 4, 1, 13.
    if (tools::altDisplay)
        std::copy(SERIES_COLORS_ALT.begin(), SERIES_COLORS_ALT.end(), s.seriesColors.begin());
    GameInstallFramework(s);
    // Drivers linked into the program have to be registered before initgraph, which
    // GameStartGraphics calls.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    ui::ScrInitVideo();
    ui::ScreenSave();
    GameStartGraphics(s);

    tools::FontInstallGraphics();
    tools::TitleShow(kTitle, s.graphDriver);
    tools::VideoSetTextMode();
    pc::textbackground(7);
    pc::textcolor(0);
    tools::FontLoadCyrillic();

    ui::CursorHide();
    ui::currentTopicKey = "";
    GameDefineMenus();
    GameDefineWindows();

    // argv[0] is read only when argc says it exists. The directory must be known before the texts
    // are opened from it.
    s.programDir = shell::ProgramDirectoryOf(argc > 0 ? argv[0] : nullptr);
    shell::ProgramTextsOpen(s.programDir, "qem");

    ui::DesktopFill();
    GameDrawDemandShifts(s);
    // Comes after GameDefineWindows and DesktopFill, because the notice opens a window over the
    // desktop.
    if (GameAutomaticRequested(argc, argv)) GameShowAutomaticNotice(s);
}

}  // namespace qem
