// The results report: the block in play appended to the report file.
#pragma once
#include "yal/session.h"

namespace yal {

// Appends the block's columns, the file asked for on the first save of the run; writes and asks
// nothing when no turn of the block was played.
void ResultsAppendBlock(Session& s);

}  // namespace yal
