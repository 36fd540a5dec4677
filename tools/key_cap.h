// A raised key cap on a graphics screen: a grey cap with three light and three dark edges and its
// label, as the graph screens show the keys that work there.
#pragma once

#include "graphics.h"

namespace tools {

struct KeyCapStyle {
    int labelColor = 1;
    // The frames' line thickness, set for them and left so (0: the line style in use).
    int frameThickness = pc::NORM_WIDTH;
    // Where the caller keeps the line thickness it draws with (the chart's drawing record): the
    // thickness the cap sets is written there (nullptr: nobody keeps it).
    int* keptThickness = nullptr;
};

// The cap at (x, y): 8 pixels a label character and 11 more wide, 16 high (37 on the alternate
// display), with solid lines. The colour in use is kept.
void KeyCapDraw(int x, int y, const char* label, const KeyCapStyle& style);

}  // namespace tools
