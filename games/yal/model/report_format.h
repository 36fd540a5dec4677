// The results report's block: a block's history, all indicators over all its columns.
#pragma once
#include <string>

#include "yal/model/history.h"
#include "yal/model/turn_state.h"

namespace yal {

constexpr int REPORT_GROUP_COLUMNS = 6;  // columns side by side in one group of the report

// The block in play (blockCount) as the report shows it: the dashes, its title and its columns
// numbered from 1, in groups of six, each a header and one line per indicator. Empty when no
// turn of the block has been played.
std::string ResultsFormatBlock(const SecuritiesHistory& history, const TurnState& state);

}  // namespace yal
