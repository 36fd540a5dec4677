// The competition game's results report nelb.rez: the block in play, formatted whole and appended.
#pragma once
#include <string>

#include "nelb/model/history.h"
#include "nelb/model/model_state.h"
#include "nelb/session.h"

namespace nelb {

constexpr int REPORT_GROUP_TURNS = 5;  // turns side by side

// The block's section: the dashes, its number and turn count, then its turns 1 to `turn` in
// groups of five with the 22 table rows each, "-" for a competitor out of the market.
std::string ResultsFormatBlock(const NelbModelState& model, const CompetitionHistory& history);
// Appends the block in play when a turn of it was computed, asking for the file on the first save
// of the run and again after a failed write. True when it was written.
bool ResultsAppendBlock(Session& s);

}  // namespace nelb
