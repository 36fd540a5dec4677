/*
 * Builds the graph screen of one block as five callbacks that share the picture and the plot
 * globals. The frame stores the block and the top edge, the ranges step reads both for its
 * minimum, maximum and scale, the axes step sets the left and right edges, and the line step
 * spreads the points between them. The legend then reads the ranges. Another order would draw with
 * stale ranges or edges. No marker is used, so every slot read counts as a value.
 */
#include "graph_numbered.h"

#include <cmath>
#include <cstdio>

#include "graph_axes.h"
#include "graphics.h"
#include "key_cap.h"
#include "video.h"

namespace shell {
namespace {

constexpr int16_t LEFT = 25;
constexpr int16_t TOP = 10;
constexpr int LABEL_COLOR = 4;
constexpr int TEXT_COLOR = 1;
constexpr int ROW_WIDE = 300;  // a screen wider than this starts the legend at y 10, else 2

// The points of the block: n + 1 with the start state, else n.
int PointsOf(const GraphPicture& p, const GraphNumberedStyle& style) {
    return p.block.count + (style.startState ? 1 : 0);
}

// The result is never 0, since the point index is divided by it. For 24 turns it is 2, so the
// numbers run 0, 2, 4 with a start state and 1, 3, 5 without.
int LabelStep(int n) {
    if (n > 200) return n / 6;
    if (n > 100) return n / 8;
    if (n > 10) return n / 10;
    return 1;
}

void DrawNumber(int x, int y, int color, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    GraphText(x, y, color, text);
}

void DrawValue(int x, int y, const char* format, float value) {
    char text[48];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    tools::VideoDrawText(x, y, text);
}

}  // namespace

void GraphComputeBlockRanges(GraphPicture& p, const GraphNumberedStyle& style, bool common) {
    const tools::ChartBinding& bound = p.chart.binding;
    // The table is only a view of the bound history, and the empty marker makes a stored 0 count
    // like any other value.
    const GraphValues table{bound.values, bound.rowStride, std::nullopt};
    const int height = tools::chartBottom - tools::chartTop;
    const int count = GraphSeriesCount(p.chart);
    for (int s = 0; s < count; ++s) {
        const int row = p.chart.ChartSlotTable.indicator[static_cast<std::size_t>(s)];
        p.ranges[static_cast<std::size_t>(s)] =
            GraphSeriesRange(table, row, p.block.first, PointsOf(p, style), height);
    }
    if (common && count > 0) {
        // Only the first count ranges take part; the array's remaining entries belong to no picked
        // series and could distort the common minimum and maximum.
        p.common =
            GraphCommonRange(std::span<GraphRange>(p.ranges.data(), static_cast<std::size_t>(count)),
                             tools::chartTop, tools::chartBottom, std::nullopt, GraphCommonRule::HalfForZero);
    }
}

void GraphDrawAxesScaled(const GraphPicture& p, const GraphNumberedStyle& style, bool common) {
    tools::chartRight = GRAPH_RIGHT;
    // The left edge moves in for a common scale to leave room for the value labels at x 0.
    tools::chartLeft = common ? GRAPH_COMMON_LEFT : LEFT;
    // The caption is left empty because GraphDrawLegendKeys writes style.xCaption itself. The same
    // axes style goes to the labels so that they match the grid rows drawn.
    const GraphAxesStyle axes{.xCaption = ""};
    GraphDrawAxes(axes);
    if (common) GraphDrawValueLabels(axes, p.common, style.valueLabels);
}

void GraphDrawLinesNumbered(const GraphPicture& p, const GraphLook& look, const GraphNumberedStyle& style,
                            bool common) {
    const int n = p.block.count;
    const int points = PointsOf(p, style);
    const int gaps = points - 1;
    const int firstNumber = style.startState ? 0 : 1;
    const int left = tools::chartLeft, bottom = tools::chartBottom;
    // Twelve turns with a start state are 13 points and 12 gaps: a width of 464 gives steps of 38
    // pixels. A single point has no gap and gets step 0.
    p.chart.chartTurnStep = static_cast<int16_t>(gaps > 0 ? (tools::chartRight - left) / gaps : 0);
    const int step = p.chart.chartTurnStep;
    const int labelStep = LabelStep(n);
    const int firstColor = style.numbersInLineColor ? GraphSeriesColor(look, 0) : LABEL_COLOR;
    DrawNumber(left, bottom + 5, firstColor, firstNumber);
    for (int s = 0; s < GraphSeriesCount(p.chart); ++s) {
        const GraphRange& own = p.ranges[static_cast<std::size_t>(s)];
        const double base = common ? p.common.min : own.min;
        const double scale = common ? p.common.scale : own.scale;
        const int16_t row = p.chart.ChartSlotTable.indicator[static_cast<std::size_t>(s)];
        // Here j counts points from the block's first slot. With base 10, scale 2 and bottom 310,
        // a value of 25 lands at 310 - 30 = 280.
        const auto y = [&](int j) {
            return GraphPixel(bottom -
                              std::floor((tools::ChartValueOf(p.chart, row, p.block.first + j) - base) * scale));
        };
        GraphSetSeriesLine(look, s);
        const int color = GraphSeriesColor(look, s);
        int x = left;
        int yPrevious = y(0);
        for (int j = 1; j < points; ++j) {
            const int yNext = y(j);
            pc::line(x, yPrevious, x + step, yNext);
            x += step;
            yPrevious = yNext;
            if (s == 0 && j % labelStep == 0) {
                DrawNumber(x, bottom + 5, style.numbersInLineColor ? color : LABEL_COLOR, j + firstNumber);
                // DrawNumber may have switched to LABEL_COLOR; the next segment needs the line's
                // colour again.
                pc::setcolor(color);
            }
        }
    }
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
}

void GraphDrawLegendKeys(const GraphPicture& p, const GraphLook& look, const GraphNumberedStyle& style,
                         bool viewKeys) {
    const int a = tools::altDisplay;
    const int rowStep = (tools::screenMaxX / 50) * (1 + a);
    int y = tools::screenMaxX <= ROW_WIDE ? 2 : 10;
    for (int s = 0; s < GraphSeriesCount(p.chart); ++s) {
        // No slot is skipped, matching GraphDrawLinesNumbered, which draws a polyline for every
        // picked slot.
        const GraphRange& r = p.ranges[static_cast<std::size_t>(s)];
        GraphSetSeriesLine(look, s);
        pc::line(500, y, 550, y);
        y += rowStep / 2;
        tools::VideoDrawText(
            style.captionX, y,
            tools::ChartCaptionOf(p.chart, p.chart.ChartSlotTable.indicator[static_cast<std::size_t>(s)]).c_str());
        y += rowStep;
        tools::VideoDrawText(500, y, "min=");
        DrawValue(540, y, style.minMaxFormat, r.min);
        y += rowStep;
        tools::VideoDrawText(500, y, "max=");
        DrawValue(540, y, style.minMaxFormat, r.max);
        y += rowStep + 5;
    }
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    const int titleY = tools::screenMaxY - style.titleAltDy * a - 30;
    GraphText(100, titleY, TEXT_COLOR, "Динамика деловой игры");
    GraphText(280, titleY, TEXT_COLOR, " -  блок N:");
    const int16_t* block = p.chart.binding.blockNumber;
    DrawNumber(370, titleY, LABEL_COLOR, block != nullptr ? *block : 0);
    if (style.xCaption != nullptr) GraphText(500, tools::chartBottom + 10, TEXT_COLOR, style.xCaption);
    if (!viewKeys) {
        GraphText(100, tools::screenMaxY - 30 * a - 15, TEXT_COLOR, "( Для выхода нажмите любую клавишу )");
        return;
    }
    const int capY = tools::screenMaxY - 30 * a - 17;
    const int textY = capY + 5;
    constexpr tools::KeyCapStyle CAP{.labelColor = 1};
    tools::KeyCapDraw(5, capY, "\x1B", CAP);
    tools::KeyCapDraw(30, capY, "\x1A", CAP);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    GraphText(55, textY, TEXT_COLOR, "- вид графика");
    tools::KeyCapDraw(200, capY, "ESC", CAP);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    GraphText(245, textY, TEXT_COLOR, "- возврат");
}

// The style is captured by reference, so it must live as long as the returned parts are used; look
// and block are copied into the callbacks. One value of common serves ranges, axes and lines
// alike, because the value labels and common lines read p.common, which the ranges step fills only
// when common is set.
GraphParts NumberedGraphParts(const GraphNumberedStyle& style, const GraphLook& look,
                              tools::ChartBlockSpan block, bool common, bool viewKeys) {
    return {
        .frame =
            [block](GraphPicture& p) {
                p.block = block;
                tools::chartTop = TOP;
            },
        .ranges = [&style, common](GraphPicture& p) { GraphComputeBlockRanges(p, style, common); },
        .axes = [&style, common](GraphPicture& p) { GraphDrawAxesScaled(p, style, common); },
        .lines = [&style, look, common](GraphPicture& p) { GraphDrawLinesNumbered(p, look, style, common); },
        .legend = [&style, look,
                   viewKeys](GraphPicture& p) { GraphDrawLegendKeys(p, look, style, viewKeys); }};
}

}  // namespace shell
