// The graphics mode a program sets for each driver, with the aspect ratio on VGA.
#pragma once

#include "graphics.h"

namespace tools {

// The mode for each driver (-1: the mode detected stays).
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

}  // namespace tools
