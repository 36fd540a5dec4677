// The pie diagram of one turn of the shown block (F8 in the history table): demand against offer,
// or the five firms' market shares, turn by turn with the arrow keys.
#pragma once
#include <cstdint>

#include "nelb/session.h"

namespace nelb {

// Session::pieMode.
constexpr int16_t PIE_DEMAND_OFFER = 0;  // rows 0 and 1, as parts of their sum
constexpr int16_t PIE_SHARES = 7;        // rows 8 and 22 to 25, as percentages

// The chooser over the captions on screen (caption of row r at column x, row y + r): the cursor
// moves between rows 1 and 8 with Up and Down; Enter or Space (which marks the caption) sets
// pieMode and gives 0, Esc -1.
int16_t PieChooseSeries(Session& s, int16_t x, int16_t y);

// Graphics over the text screen; the pie of the shown block's last turn with its legend and the
// way out; Left and Right move the turn (round the block), Enter draws its pie, Esc goes back to
// the text screen as it was. Keys are read raw.
void PieDrawTurn(Session& s);

}  // namespace nelb
