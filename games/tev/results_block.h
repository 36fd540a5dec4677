// The results report: the block in play as a table of its turns, five turns a group.
#pragma once
#include <string>

#include "tev/session.h"

namespace tev {

// The block's section of tev.rez, whole (empty when the block has no turns).
std::string ResultsFormatBlock(const TevModelState& m);

}  // namespace tev
