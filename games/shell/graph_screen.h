// A game's graph screens: the graphics mode by driver, the layout's height and the plot's bottom,
// going into graphics over the text screen and back, and the raw key read there.
#pragma once
#include <cstdint>

#include "graphics.h"

namespace shell {

// The mode a game sets for each driver (-1: the mode detected stays).
struct GraphModeRule {
    int cga = pc::CGAHI;
    int ega = pc::EGAHI;
    int vga = pc::VGAMED;
    int alt = -1;           // on the alternate display (-1: as on VGA)
    int vgaXAspect = 7750;  // with the VGA mode, the x aspect set and the driver's y aspect kept (0: none)
};

// The start-ups' rule: VGA mode 1 with aspect 7750, also on the alternate display.
inline constexpr GraphModeRule GRAPH_MODES_START{};
// The graph screens' rule: mode 2 on the alternate display, its aspect left as it is.
inline constexpr GraphModeRule GRAPH_MODES_SCREENS{.alt = pc::VGAHI};

// Sets the rule's mode for the driver (CGA, EGA, else VGA); the mode set (or kept).
int GraphModeSet(const GraphModeRule& rule, int driver);

// The layout's last row: 349, 479 on the alternate display, the mode's own on CGA.
int16_t GraphLayoutMaxY(int driver);
// The plot's bottom under a layout of maxY rows: offset above it, 100 more on the alternate display.
int16_t GraphFrameBottom(int maxY, int offset = 68);

// Where a graph screen draws.
enum class GraphPage : uint8_t {
    Shown,   // page 0, shown as it is drawn
    Behind,  // page 1 (0 on the alternate display) while page 0 stays shown
};

struct GraphScreen {
    int16_t backdrop = -1;  // the window that covers the text screen (-1: none)
    GraphModeRule modes = GRAPH_MODES_SCREENS;
    GraphPage page = GraphPage::Shown;
    int background = 7;
    bool flushOnLeave = true;  // the keys typed while the graph was up are dropped on leaving
};

// Graphics over the text screen: the backdrop opened (when it is open already, the text screen is
// kept instead), the mode by driver, the page, the graphics glyphs, the background colour.
void GraphScreenEnter(const GraphScreen& screen, int driver);
// Back: the keys emptied, text mode, the Cyrillic font, the cursor hidden, the backdrop closed (or
// the text screen kept on entering put back).
void GraphScreenLeave(const GraphScreen& screen);
// The BIOS key word of the next key, the buffer emptied first.
uint16_t GraphReadKey();

}  // namespace shell
