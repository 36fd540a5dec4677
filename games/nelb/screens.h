// The history table.
#pragma once
#include "nelb/session.h"

namespace nelb {

// F4: the history table of the block in play, with the block chooser and the graphs; returns on Esc.
void HistoryShowTable(Session& s);

}  // namespace nelb
