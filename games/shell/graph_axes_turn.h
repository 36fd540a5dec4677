// The turn axis of the history line graphs drawn in a game's own graph area: the y and x axes, "N
// партии" under the x axis and the grid in colour 0x39. A game's form says how many grid columns the
// alternate display has and where the caption stands.
#pragma once
#include <cstdint>

#include "graph_axes.h"

namespace shell {

struct GraphAxesTurnForm {
    bool tenColumnsOnAlt = false;  // ten grid columns on the alternate display too (else five)
    int16_t captionX = 510;
};

// The axes 3 pixels wide in colour 1 (9 on the alternate display), from (left, top - 5) down and
// to (right + 5, bottom); the grid of 10 columns (by the form on the alternate display) and as
// many rows, 5 when the area's last row is below 340, each row doubled one pixel lower on the
// alternate display.
void GraphDrawAxesTurn(const GraphAxesTurnForm& form, const GraphArea& area);

}  // namespace shell
