// The history table, built by a later step: until then it stands in screens_pending.cpp and returns
// at once.
#pragma once
#include "nelb/session.h"

namespace nelb {

// F4: the history table of the block in play, with the block chooser and the graphs; returns on Esc.
void HistoryShowTable(Session& s);

}  // namespace nelb
