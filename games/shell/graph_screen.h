// A game's graph screens: the layout's height and the plot's bottom, going into graphics over the
// text screen (the mode by driver, tools/graph_mode.h) and back, and the raw key read there.
#pragma once
#include <cstdint>

#include "graph_mode.h"

namespace shell {

// The layout's last row: 349, 479 on the alternate display, the mode's own on CGA.
int16_t GraphLayoutMaxY(int driver);
// The plot's bottom under a layout of maxY rows: offset above it, 100 more on the alternate display.
int16_t GraphFrameBottom(int maxY, int offset = 68);

// Where a graph screen draws.
enum class GraphPage : uint8_t {
    Shown,   // page 0, shown as it is drawn
    Behind,  // page 1 (0 on the alternate display) while page 0 stays shown
};

// How the text mode comes back.
enum class GraphTextReturn : uint8_t {
    TextMode,  // mode 3 through the BIOS
    CrtMode,   // the mode in use before graphics, through the graphics library
};

struct GraphScreen {
    int16_t backdrop = -1;  // the window that covers the text screen (-1: none)
    tools::GraphModeRule modes = tools::GRAPH_MODES_SCREENS;
    GraphPage page = GraphPage::Shown;
    int background = 7;
    bool flushOnLeave = true;  // the keys typed while the graph was up are dropped on leaving
    GraphTextReturn textReturn = GraphTextReturn::TextMode;
};

// Graphics over the text screen: the backdrop opened (when it is open already, the text screen is
// kept instead), the mode by driver, the page, the graphics glyphs, the background colour.
void GraphScreenEnter(const GraphScreen& screen, int driver);
// Back: the keys emptied, text mode (by the screen's rule), the Cyrillic font, the cursor hidden, the
// backdrop closed (or the text screen kept on entering put back).
void GraphScreenLeave(const GraphScreen& screen);
// The BIOS key word of the next key, the buffer emptied first.
uint16_t GraphReadKey();

}  // namespace shell
