// The results report: the block in play appended to the report file.
#pragma once
#include "yal/session.h"

namespace yal {

// Appends the block's columns; writes nothing when no turn of the block was played. Not built
// yet: it writes nothing.
void ResultsAppendBlock(Session& s);

}  // namespace yal
