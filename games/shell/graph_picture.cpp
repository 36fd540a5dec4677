/*
 * Helpers shared by the graph drawing code: they bound the slot count, decide whether a series has
 * values, and pick its colour, line style and pixel position, so that legends and polylines agree.
 */
#include "graph_picture.h"

#include <algorithm>
#include <cmath>

#include "graphics.h"
#include "video.h"

namespace shell {

int GraphSeriesCount(const tools::ChartState& chart) {
    return std::clamp<int>(chart.ChartSlotTable.count, 0, tools::CHART_MAX_SLOTS);
}

bool GraphSeriesShown(const GraphPicture& picture, int slot) {
    if (slot < 0 || slot >= tools::CHART_MAX_SLOTS) return false;
    return !tools::ChartValueMissing(picture.chart, picture.ranges[static_cast<std::size_t>(slot)].min);
}

int GraphSeriesColor(const GraphLook& look, int slot) {
    if (look.colors.empty()) return 15;
    // Slots past the end share the last colour: with 3 colours, slot 5 uses index 2.
    const std::size_t i = std::min(static_cast<std::size_t>(std::max(slot, 0)), look.colors.size() - 1);
    return look.colors[i];
}

void GraphSetSeriesLine(const GraphLook& look, int slot) {
    pc::setcolor(GraphSeriesColor(look, slot));
    if (!look.lineStyles) {
        pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    } else if (slot + look.lineStyleBase < pc::USERBIT_LINE) {
        pc::setlinestyle(slot + look.lineStyleBase, 0, pc::THICK_WIDTH);
    } else {
        // A user-bit style would need a pattern, and the one passed is 0, so slots past the
        // built-in styles become thin solid lines.
        pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    }
}

void GraphText(int x, int y, int color, const char* text) {
    pc::setcolor(color);
    tools::VideoDrawText(x, y, text);
}

// Converting an out-of-range double to int is undefined, so the limits are tested before the cast,
// which then drops the fraction: 99.9 becomes 99.
int GraphPixel(double position) {
    if (!(position >= INT16_MIN)) return INT16_MIN;  // NaN too
    if (position > INT16_MAX) return INT16_MAX;
    return static_cast<int>(position);
}

}  // namespace shell
