// A raised key cap on a graphics screen: a grey cap with three light and three dark edges and its
// label, as the graph screens show the keys that work there.
#pragma once

namespace tools {

struct KeyCapStyle {
    int labelColor = 1;
    // Where the caller keeps the line thickness it draws with (the chart's drawing record): the cap
    // draws with thin lines and leaves them so (nullptr: nobody keeps it).
    int* keptThickness = nullptr;
};

// The cap at (x, y): 8 pixels a label character and 11 more wide, 16 high (37 on the alternate
// display). The colour in use is kept.
void KeyCapDraw(int x, int y, const char* label, const KeyCapStyle& style);

}  // namespace tools
