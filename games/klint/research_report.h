// The research report klint.rez: the research block in play, formatted whole and appended.
#pragma once
#include <string>

#include "klint/session.h"

namespace klint {

constexpr int REPORT_GROUP_TURNS = 5;  // turns side by side

// The block's section: the dashes, its number and turn count, market and parameter, the turns in
// groups of five with the six history rows, then the segmentation where the block has one.
std::string ResultsFormatBlock(const ResearchRun& run, const ResearchHistory& history);
// Appends the research block in play when it has a turn, asking for the file on the first save of
// the program run and again after a failed write. True when it was written.
bool ResultsAppendBlock(Session& s);

}  // namespace klint
