// The manager game's results report firma.rez: the block in play, formatted whole and appended.
#pragma once
#include <string>

#include "firma/session.h"

namespace firma {

constexpr int REPORT_GROUP_TURNS = 5;  // turns side by side

// Whether the block in play goes into the report: a turn computed, the block within the tables.
bool ResultsBlockWritable(const ManagerModelState& model);
// The block's section: the dashes, its number, then its turns from the start state (turn 0) in
// groups of five (the first 0 - 4), the 20 history rows each.
std::string ResultsFormatBlock(const ManagerModelState& model);
// Appends the block in play when it is writable, asking for the file on the first save of the run
// and again after a failed write. True when it was written.
bool ResultsAppendBlock(Session& session);

}  // namespace firma
