/*
 * Forwards a game's caption position and column choice to the shared axes drawing, with the grid
 * colour fixed.
 */
#include "graph_axes_turn.h"

namespace shell {
namespace {

constexpr int TURN_GRID_COLOR = 0x39;

}  // namespace

void GraphDrawAxesTurn(const GraphAxesTurnForm& form, const GraphArea& area) {
    GraphDrawAxes(
        {.captionX = form.captionX, .gridColor = TURN_GRID_COLOR, .tenColumnsOnAlt = form.tenColumnsOnAlt},
        area);
}

}  // namespace shell
