// The auction on its trading-day screens (auction_run.cpp), the history table (history_table.cpp)
// and the results report (results_block.cpp).
#pragma once
#include <cstdint>

#include "tev/session.h"

namespace tev {

// The auction over the chosen orders on the game's screens (the model's AuctionRunAmerican and
// AuctionRunDutch with the screens as the player); a confirmed F9 inside sets
// blockRestartRequested after the block's end.
void AuctionRunAmerican(Session& s);
void AuctionRunDutch(Session& s);

// F4: the history table of the block in play, from which another block and the graphs; returns
// on Esc.
void HistoryShowTable(Session& s);

// Appends the block in play to the results report: 1 when written, -1 when there was nothing to
// write or the player declined a file.
int16_t ResultsAppendBlock(Session& s);

}  // namespace tev
