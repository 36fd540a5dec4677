/*
 * Draws the legend of a history graph by walking the chart's slots with a running y: a sample line
 * in the look of the series, its caption, then its minimum and maximum. The ranges of the picture
 * must be computed first, because they decide which series are shown and supply the numbers. Title
 * and way out are then placed from the bottom of the screen.
 */
#include "graph_legend.h"

#include <cstdio>

#include "graphics.h"
#include "key_cap.h"
#include "video.h"

namespace shell {
namespace {

constexpr int TITLE_COLOR = 1;
constexpr int NUMBER_COLOR = 4;
constexpr int ROW_WIDE = 300;  // a screen wider than this starts the legend at y 10, else 2

// A screenMaxX of 639 gives rows of 12 pixels, 24 when altDisplay is 1.
int RowStep() {
    return (tools::screenMaxX / 50) * (tools::altDisplay + 1);
}

int FirstRow() {
    return tools::screenMaxX <= ROW_WIDE ? 2 : 10;
}

// The format must consume exactly one double; output longer than 47 characters is cut.
void DrawValue(int x, int y, const char* format, float value) {
    char text[48];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    tools::VideoDrawText(x, y, text);
}

// "Динамика деловой игры" at x, and " -  блок N:" with the shown block's number.
void DrawTitle(const tools::ChartState& chart, int x = 100, bool withBlock = true) {
    const int y = tools::screenMaxY - 70 * tools::altDisplay - 30;
    GraphText(x, y, TITLE_COLOR, "Динамика деловой игры");
    if (!withBlock) return;
    GraphText(280, y, TITLE_COLOR, " -  блок N:");
    const int16_t* block = chart.binding.blockNumber;
    char number[16];
    std::snprintf(number, sizeof number, "%d", block != nullptr ? *block : 0);
    GraphText(370, y, NUMBER_COLOR, number);
}

}  // namespace

void GraphDrawLegend(const GraphPicture& picture, const GraphLook& look, const GraphLegendStyle& style) {
    const int a = tools::altDisplay;
    const int d = RowStep();
    int y = FirstRow();
    for (int s = 0; s < GraphSeriesCount(picture.chart); ++s) {
        // A skipped series takes no rows, yet s keeps counting slots, so the later series keep the
        // colours and line styles that belong to their slots.
        if (!GraphSeriesShown(picture, s)) continue;
        const GraphRange& r = picture.ranges[static_cast<std::size_t>(s)];
        // The colour set here is not changed again before the caption and the two values are
        // drawn.
        GraphSetSeriesLine(look, s);
        pc::line(style.sampleX1, y + style.sampleAltDy * a, style.sampleX2, y + style.sampleAltDy * a);
        y += d / 2;
        tools::VideoDrawText(
            style.captionX, y,
            tools::ChartCaptionOf(picture.chart,
                                  picture.chart.ChartSlotTable.indicator[static_cast<std::size_t>(s)])
                .c_str());
        y += d;
        tools::VideoDrawText(style.labelX, y, "min=");
        DrawValue(style.valueX, y, style.valueFormat, r.min);
        y += d;
        tools::VideoDrawText(style.labelX, y, "max=");
        DrawValue(style.valueX, y, style.valueFormat, r.max);
        // With d = 12 and a start at y 10, caption, minimum and maximum stand at 16, 28 and 40 and
        // the next sample line at 57.
        y += d + 5;
    }
    DrawTitle(picture.chart, style.titleX, style.titleBlock);
    const int noteColor = a == 1 && style.noteAltColor >= 0 ? style.noteAltColor : style.noteColor;
    GraphText(style.noteX + style.noteAltDx * a, tools::screenMaxY - style.noteAltDy * a - style.noteDy,
              noteColor, "( Для выхода нажмите любую клавишу )");
}

void GraphDrawLegendInt(const GraphPicture& picture, const GraphLook& look,
                        const GraphLegendIntStyle& style) {
    const int a = tools::altDisplay;
    const int h = RowStep();
    int y = FirstRow();
    for (int s = 0; s < GraphSeriesCount(picture.chart); ++s) {
        if (!GraphSeriesShown(picture, s)) continue;
        const GraphRange& r = picture.ranges[static_cast<std::size_t>(s)];
        GraphSetSeriesLine(look, s);
        pc::line(520, y + style.sampleAltDy * a, 570, y + style.sampleAltDy * a);
        // RowStep already doubles on the alternate display and a + 1 doubles the offsets again:
        // from y 10, h = 12 puts caption, minimum and maximum at 13, 21 and 29; h = 24 with a = 1
        // puts them at 22, 48 and 74.
        int u = (h / 4) * (a + 1) + y;
        tools::VideoDrawText(
            470, u,
            tools::ChartCaptionOf(picture.chart,
                                  picture.chart.ChartSlotTable.indicator[static_cast<std::size_t>(s)])
                .c_str());
        u = (h / 2) * (a + 1) + 2 + u;
        tools::VideoDrawText(530, u, "min=");
        DrawValue(570, u, style.valueFormat, r.min);
        y = (h / 2) * (a + 1) + 2 + u;
        tools::VideoDrawText(530, y, "max=");
        DrawValue(570, y, style.valueFormat, r.max);
        y += h;
    }
    DrawTitle(picture.chart);
    const int capY = tools::screenMaxY - 30 * a - 17;
    const int textY = tools::screenMaxY - 30 * a - 12;
    constexpr tools::KeyCapStyle CAP{.labelColor = 1};
    tools::KeyCapDraw(5, capY, "\x1B", CAP);
    tools::KeyCapDraw(30, capY, "\x1A", CAP);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    GraphText(55, textY, TITLE_COLOR, "- вид графика");
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    tools::KeyCapDraw(200, capY, "ESC", CAP);
    GraphText(245, textY, TITLE_COLOR, "- возврат");
}

}  // namespace shell
