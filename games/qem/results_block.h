// The block the accounting game appends to qem.rez, formatted whole in memory.
#pragma once
#include <string>

#include "qem/model/model_state.h"

namespace qem {

// The heading, the months 0 .. monthsInBlock and the balance of quarters 0 .. quarterInBlock of the
// block in play, in groups of columns (the first 0 .. 5, then five more each).
std::string ResultsFormatBlock(const AccountingModelState& model);

}  // namespace qem
