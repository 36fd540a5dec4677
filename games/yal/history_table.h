// The F4 screen: the history table of the block in play or of an earlier block, and its charts.
#pragma once
#include "yal/session.h"

namespace yal {

// Returns on Esc with shownBlock back at blockCount. Not built yet: it returns at once.
void HistoryShowTable(Session& s);

}  // namespace yal
