/*
 * Plots each shown series of the block as joined segments inside the plot globals, on its own
 * range or the common one. The picture's block and ranges and the plot globals must be set
 * beforehand. The pixel step between turns is left in the chart's state.
 */
#include "graph_lines.h"

#include <cmath>
#include <cstdio>

#include "graphics.h"

namespace shell {
namespace {

constexpr int LABEL_COLOR = 4;

// The limits keep the result at 1 or more, as it is used as a divisor: 11 turns give 1, 101 give
// 12 and 201 give 33.
int LabelStep(int turns) {
    if (turns > 200) return turns / 6;
    if (turns > 100) return turns / 8;
    if (turns > 10) return turns / 10;
    return 1;
}

// The pixel row of a value on a range.
int ValueY(double value, double min, double max, double scale) {
    // A flat range shows the difference between the branches: a constant 5 lies on the top edge, a
    // constant -5 on the bottom edge.
    if (min < 0) return GraphPixel(tools::chartBottom - std::floor((value - min) * scale));
    return GraphPixel(tools::chartTop + std::floor((max - value) * scale));
}

}  // namespace

void GraphDrawLines(const GraphPicture& picture, const GraphLook& look, GraphScale scale,
                    GraphTurnStep step) {
    tools::ChartState& chart = picture.chart;
    const int first = picture.block.first;
    const int turns = picture.block.count;
    GraphText(tools::chartLeft, tools::chartBottom + 5, LABEL_COLOR, "1");
    pc::setcolor(1);
    const int labelStep = LabelStep(turns);
    const int gaps = step == GraphTurnStep::PerTurn ? turns : turns - 1;
    // Whole pixels only: 464 pixels over 12 gaps give 38, and 8 stay unused at the right. Without
    // a gap the step is 0 instead of a division by zero.
    chart.chartTurnStep = static_cast<int16_t>(gaps > 0 ? (tools::chartRight - tools::chartLeft) / gaps : 0);
    char label[16];
    for (int s = 0; s < GraphSeriesCount(chart); ++s) {
        if (!GraphSeriesShown(picture, s)) continue;
        const GraphRange& own = picture.ranges[static_cast<std::size_t>(s)];
        const bool common = scale == GraphScale::Common;
        const double min = common ? picture.common.min : own.min;
        const double max = common ? picture.common.max : own.max;
        const double perUnit = common ? picture.common.scale : own.scale;
        const int16_t indicator = chart.ChartSlotTable.indicator[static_cast<std::size_t>(s)];
        GraphSetSeriesLine(look, s);
        int x = tools::chartLeft;
        float previous = tools::ChartValueOf(chart, indicator, first);
        int y = ValueY(previous, min, max, perUnit);
        for (int j = 1; j < turns; ++j) {
            x += chart.chartTurnStep;
            const float v = tools::ChartValueOf(chart, indicator, first + j);
            const int y2 = ValueY(v, min, max, perUnit);
            if (!tools::ChartValueMissing(chart, v) && !tools::ChartValueMissing(chart, previous))
                pc::line(x - chart.chartTurnStep, y, x, y2);
            // Both are carried on even after a missing value, so the line breaks on both sides of
            // it.
            y = y2;
            previous = v;
            if (s == 0 && j % labelStep == 0) {
                std::snprintf(label, sizeof label, "%d", j + 1);
                GraphText(x, tools::chartBottom + 5, LABEL_COLOR, label);
                // GraphText changed the drawing colour, and the next segment needs the line's own
                // again.
                pc::setcolor(GraphSeriesColor(look, s));
            }
        }
    }
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
}

}  // namespace shell
