// Start-up: display probe, framework, graphics and the title, text mode and font, windows and
// menus, the help, assignment and description files.
#include "conio.h"
#include "cursor.h"
#include "font.h"
#include "graph_mode.h"
#include "graph_screen.h"
#include "graphics.h"
#include "help.h"
#include "install_program.h"
#include "klint/game.h"
#include "klint/key_lines.h"
#include "klint/profile.h"
#include "missing_file.h"
#include "program_paths.h"
#include "screen.h"
#include "screen_save.h"
#include "title.h"
#include "video.h"

namespace klint {
namespace {

// The start-up's modes: CGA keeps the mode detected.
constexpr tools::GraphModeRule START_MODES{.cga = -1};

// With maxX at 639 the plot runs from x 25 to 489, so the history graph's legend lines at x 500
// stand to the right of it.
constexpr int16_t GRAPH_LEFT = 25, GRAPH_TOP = 10;
constexpr int16_t GRAPH_RIGHT_MARGIN = 150;

}  // namespace

// The handlers keep a reference to the session, so it must outlive every call the framework makes
// to them; ProgramMain holds it for the whole run.
void GameInstallFramework(Session& s) {
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); }});
    tools::MissingFileInstall();
}

void GameStartGraphics(Session& s) {
    s.graphDriver = pc::DETECT;
    // DETECT makes initgraph choose the driver and write its number back through the pointer; the
    // mode rule and the layout below depend on that number.
    pc::initgraph(&s.graphDriver, &s.graphMode, " ");
    s.graphMode = tools::GraphModeSet(START_MODES, s.graphDriver);
    tools::FontInstallGraphics();
    GraphArea& a = s.graphArea;
    // getmaxx answers for the mode in force, so it is read after GraphModeSet.
    a.maxX = static_cast<int16_t>(pc::getmaxx());
    a.maxY = shell::GraphLayoutMaxY(s.graphDriver);
    a.left = GRAPH_LEFT;
    a.right = static_cast<int16_t>(a.maxX - GRAPH_RIGHT_MARGIN);
    a.top = GRAPH_TOP;
    a.bottom = shell::GraphFrameBottom(a.maxY);
}

void GameStart(Session& s, int argc, char** argv) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    GameInstallFramework(s);
    // Registration comes before initgraph, which then uses these linked-in drivers instead of
    // loading driver files.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    ui::ScrInitVideo();
    ui::ScreenSave();
    GameStartGraphics(s);

    tools::TitleShow(kTitle, s.graphDriver);
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();
    // clrscr fills the screen with the current colours, so blue on light grey is chosen first.
    pc::textbackground(7);
    pc::textcolor(1);
    pc::clrscr();
    ui::CursorHide();
    ui::currentTopicKey = "";

    GameDefineMenus();
    GameDefineWindows();

    // argv[0] can be read only when argc is above 0; the directory is stored first because the
    // texts are opened from it.
    s.programDir = shell::ProgramDirectoryOf(argc > 0 ? argv[0] : nullptr);
    shell::ProgramTextsOpen(s.programDir, "klint");
    ui::DesktopFill();
}

}  // namespace klint
