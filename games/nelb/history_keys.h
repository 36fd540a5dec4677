// What the history table's F8 does: the pie's chooser over the captions on screen and the pie
// diagram. The table writes its captions again afterwards.
#pragma once
#include <cstdint>

#include "nelb/session.h"

namespace nelb {

// The table's captions stand at column CAPTION_X from row CAPTION_Y (screen cells).
constexpr int16_t CAPTION_X = 2, CAPTION_Y = 2;

// The pie of the shown block's turns.
void HistoryPieKey(Session& s);

}  // namespace nelb
