// The F4 table's charts: the indicator picker, the one-window chart with a scale per indicator (F6)
// and the common-scale chart with the way into the dynamics chart's line and bar views (F7).
#pragma once
#include <cstdint>

#include "yal/session.h"

namespace yal {

constexpr int16_t PICK_DONE = 0;
constexpr int16_t PICK_CANCELLED = -1;

// Rows picked into ChartSlotTable, at most four (three on the alternate display), the same row
// possibly twice: the cursor starts on row first of the table page rows first .. end - 1 and
// moves over all rows, the page redrawn where it passes a page boundary; its marker stands at
// screen column x - 1 beside screen row y + the row's place on its page.
int16_t ChartPickIndicators(Session& s, int x, int y, int first, int end);

// F6: each picked indicator on its own scale over the shown block's chartCount columns from
// chartBase, chartXStep pixels apart; returns after any key.
void ChartDrawDynamics(Session& s);
// F7: the picked indicators on one scale; Left and Right cycle through the dynamics chart's line
// and bar views; returns on Esc.
void ChartDrawIndicators(Session& s);

// The dynamics chart bound to the history, its table captions and the shown block.
void ChartBindSecurities(Session& s);

}  // namespace yal
