/*
 * Draws the axes, caption, grid and value labels of a chart in graphics mode. Grid and labels both
 * take their row count from Columns and Rows, which keeps each label level with its line. The axes
 * can be drawn in any area passed in, while the labels always use the chart's global bounds.
 */
#include "graph_axes.h"

#include <cstdio>

#include "chart.h"
#include "graph_picture.h"
#include "graphics.h"
#include "video.h"

namespace shell {
namespace {

constexpr int LOW_LAYOUT = 340;  // a layout lower than this has 5 grid rows
constexpr int CAPTION_COLOR = 1;
constexpr int LABEL_COLOR = 4;

int Columns(const GraphAxesStyle& style) {
    // With altDisplay at 0 this gives 10 columns, at 1 it gives 5.
    return style.tenColumnsOnAlt ? 10 : 10 - 5 * tools::altDisplay;
}

int Rows(int columns, int maxY) {
    return maxY >= LOW_LAYOUT ? columns : 5;
}

}  // namespace

GraphArea GraphAreaOfChart() {
    return {.left = tools::chartLeft,
            .right = tools::chartRight,
            .top = tools::chartTop,
            .bottom = tools::chartBottom,
            .maxX = tools::screenMaxX,
            .maxY = tools::screenMaxY};
}

void GraphDrawAxes(const GraphAxesStyle& style) {
    GraphDrawAxes(style, GraphAreaOfChart());
}

void GraphDrawAxes(const GraphAxesStyle& style, const GraphArea& area) {
    const int a = tools::altDisplay;
    const int left = area.left, right = area.right;
    const int top = area.top, bottom = area.bottom;
    const int columns = Columns(style);
    const int gx = (right - left) / columns;
    const int gy = (bottom - top) / Rows(columns, area.maxY);

    pc::setcolor(8 * a + 1);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(left, top - 5, left, bottom);
    pc::line(left, bottom, right + 5, bottom);
    GraphText(style.captionX, bottom + 5, CAPTION_COLOR, style.xCaption);

    pc::setcolor(style.gridColor);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    // The test of gy prevents an endless loop: an area with fewer pixels than rows gives a step of
    // 0. With bottom 300, top 100 and 10 rows the lines run from 280 to 120, and none is drawn at
    // the top edge.
    for (int y = bottom - gy; gy > 0 && y > top; y -= gy) {
        pc::line(left + 1, y, right - 2, y);
        if (a == 1) pc::line(left + 1, y + 1, right - 2, y + 1);
    }
    for (int x = left + 1 + gx; gx > 0 && x <= right; x += gx) pc::line(x, bottom - 1, x, top);
}

void GraphDrawValueLabels(const GraphAxesStyle& style, const GraphCommon& common, const char* format) {
    const int rows = Rows(Columns(style), tools::screenMaxY);
    const int gy = (tools::chartBottom - tools::chartTop) / rows;
    char text[32];
    for (int i = 0; i <= rows; ++i) {
        // Evenly spaced from min to max, both included: 0 to 50 in 5 rows gives 0, 10, 20, 30, 40,
        // 50. The value is a double, so format needs a floating-point conversion such as %f.
        const double value = common.min + i * (static_cast<double>(common.max) - common.min) / rows;
        std::snprintf(text, sizeof text, format, value);
        GraphText(0, tools::chartBottom - i * gy, LABEL_COLOR, text);
    }
}

}  // namespace shell
