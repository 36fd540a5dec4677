// What the history table's graph keys do: F6 and F7 (the notice for a block of fewer than two
// turns, else the picker over the captions on screen and the graph), F8 (the pie's chooser and the
// pie diagram). The table writes its captions again afterwards.
#pragma once
#include "nelb/session.h"

namespace nelb {

// The table's captions stand at column CAPTION_X from row CAPTION_Y (screen cells).
constexpr int16_t CAPTION_X = 2, CAPTION_Y = 2;

enum class HistoryGraph {
    Dynamics,  // F6: each series on its own scale
    Block,     // F7: one common scale, the chart's views
};

// The shown block's graph of the indicators picked.
void HistoryGraphKey(Session& s, HistoryGraph graph);
// The pie of the shown block's turns.
void HistoryPieKey(Session& s);

}  // namespace nelb
