// Start-up: display probe, framework, graphics and the title, text mode and font, windows and menus,
// the help, assignment and description files.
#include "chart.h"
#include "conio.h"
#include "cursor.h"
#include "font.h"
#include "graph_mode.h"
#include "graph_screen.h"
#include "graphics.h"
#include "help.h"
#include "install_program.h"
#include "key_word.h"
#include "missing_file.h"
#include "nelb/game.h"
#include "nelb/key_lines.h"
#include "nelb/profile.h"
#include "nelb/topics.h"
#include "nelb/windows.h"
#include "program_paths.h"
#include "screen.h"
#include "screen_save.h"
#include "title.h"
#include "video.h"

namespace nelb {
namespace {

// The start-up's modes: CGA keeps the mode detected.
constexpr tools::GraphModeRule START_MODES{.cga = -1};

// The chart's edges in pixels; the right and bottom ones are margins taken off the screen size. A
// screenMaxX of 639 puts the right edge at 489.
constexpr int16_t CHART_LEFT = 25, CHART_TOP = 10;
constexpr int16_t CHART_RIGHT_MARGIN = 150, CHART_BOTTOM_MARGIN = 50;

}  // namespace

// The exit handler keeps a reference to the session, so the session must outlive the installed
// framework.
void GameInstallFramework(Session& s) {
    shell::InstallProgram(kProfile, {.exitHandler = [&s] { GameConfirmExit(s); },
                                     .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); }});
    tools::MissingFileInstall();
}

// With DETECT, initgraph picks the adapter and writes driver and mode back through the pointers.
// The mode is then chosen by START_MODES, and the screen size is read only after that, because
// getmaxx answers for the current mode. The chart edges come last, as they are derived from that
// size.
void GameStartGraphics(Session& s) {
    s.graphDriver = pc::DETECT;
    pc::initgraph(&s.graphDriver, &s.graphMode, "");
    s.graphMode = tools::GraphModeSet(START_MODES, s.graphDriver);
    tools::FontInstallGraphics();
    tools::screenMaxX = static_cast<int16_t>(pc::getmaxx());
    tools::screenMaxY = shell::GraphLayoutMaxY(s.graphDriver);
    tools::chartLeft = CHART_LEFT;
    tools::chartRight = static_cast<int16_t>(tools::screenMaxX - CHART_RIGHT_MARGIN);
    tools::chartTop = CHART_TOP;
    tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY, CHART_BOTTOM_MARGIN);
}

void GameStart(Session& s, int argc, char** argv) {
    tools::altDisplay = tools::VideoProbeAltDisplay();
    GameInstallFramework(s);
    // Both drivers have to be registered before GameStartGraphics calls initgraph.
    pc::registerbgidriver(pc::EGAVGA_driver);
    pc::registerbgidriver(pc::CGA_driver);
    tools::FontInit();
    ui::ScrInitVideo();
    // Done while the text screen is still up, before the switch to graphics.
    ui::ScreenSave();
    GameStartGraphics(s);
    s.history.blockTable[1] = 0;

    ui::KeyBufferFlush();
    tools::TitleShow(kTitle, s.graphDriver);
    tools::VideoSetTextMode();
    // Follows the switch to text mode, because setting a mode on EGA or VGA brings back the
    // adapter's built-in font.
    tools::FontLoadCyrillic();
    pc::textbackground(7);
    pc::textcolor(0);
    pc::clrscr();
    ui::CursorHide();

    GameDefineMenus();
    GameDefineWindows();

    // With an argc of 0 there is no program path in argv[0], so null is passed instead.
    s.programDir = shell::ProgramDirectoryOf(argc > 0 ? argv[0] : nullptr);
    shell::ProgramTextsOpen(s.programDir, "nelb");

    ui::DesktopFill(DESKTOP_ATTR);
    s.model.turn = 0;
    ui::HelpSetTopic(topic::START);
}

}  // namespace nelb
