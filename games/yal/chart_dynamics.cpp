// F6: the one-window chart, each picked indicator on its own scale.
#include <cstdio>

#include "chart.h"
#include "graph_screen.h"
#include "graphics.h"
#include "video.h"
#include "yal/chart_parts.h"
#include "yal/charts.h"
#include "yal/game.h"

namespace yal {
namespace {

// Drawn behind the page shown, over the saved text screen.
constexpr shell::GraphScreen DYNAMICS_SCREEN{
    .backdrop = WIN_CHART_SAVE, .page = shell::GraphPage::Behind, .flushOnLeave = false};

// The sample lines, names and values use fixed x positions to the right of the plot, so chartRight
// has to stay below LEGEND_NAME_X.
constexpr int LEGEND_LINE_X1 = 500, LEGEND_LINE_X2 = 550;
constexpr int LEGEND_NAME_X = 460, LEGEND_LABEL_X = 500, LEGEND_VALUE_X = 540;
constexpr int EXIT_HINT_COLOR = 5;

// A sample line per indicator, its chart caption and its minimum and maximum, in its colour; the
// title and the exit hint.
void DrawLegend(const Session& s) {
    const int a = tools::altDisplay;
    const int maxX = tools::screenMaxX;
    const int maxY = tools::screenMaxY;
    // The division is done first, so a maxX of 639 gives 12, or 24 when altDisplay is 1. One
    // indicator then takes three and a half rows plus 5 pixels: 47 or 89.
    const int lineHeight = maxX / 50 * (1 + a);
    int y = maxX > 300 ? 10 : 2;
    char text[64];
    for (int j = 0; j < s.dynamicsChart.ChartSlotTable.count && j < static_cast<int>(s.seriesColors.size());
         ++j) {
        const auto slot = static_cast<std::size_t>(j);
        const int color = s.seriesColors[slot];
        const shell::GraphRange& r = s.chart.range[slot];
        pc::setcolor(color);
        ChartSeriesLineStyle(s, j);
        pc::line(LEGEND_LINE_X1, y + 5 * a, LEGEND_LINE_X2, y + 5 * a);
        y += lineHeight / 2;
        // A row outside the history gets an empty caption, while its minimum and maximum are still
        // printed.
        const int row = s.dynamicsChart.ChartSlotTable.indicator[slot];
        ChartText(
            LEGEND_NAME_X, y, color,
            row >= 0 && row < HISTORY_ROWS ? HISTORY_CHART_CAPTIONS[static_cast<std::size_t>(row)] : "");
        y += lineHeight;
        ChartText(LEGEND_LABEL_X, y, color, "min=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(r.min));
        ChartText(LEGEND_VALUE_X, y, color, text);
        y += lineHeight;
        ChartText(LEGEND_LABEL_X, y, color, "max=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(r.max));
        ChartText(LEGEND_VALUE_X, y, color, text);
        y += lineHeight + 5;
    }
    // The sample lines leave a thick, possibly dashed style set, so the normal one is put back.
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);

    // This is below the plot: chartBottom is maxY - 68 - 100 * a, so the title starts 38 pixels
    // under it, or 68 when a is 1.
    const int titleY = maxY - 70 * a - 30;
    ChartText(150, titleY, CHART_TEXT_COLOR, "Динамика деловой игры");
    ChartText(320, titleY, CHART_TEXT_COLOR, " -  блок N:");
    std::snprintf(text, sizeof text, "%d", s.model.engine.shownBlock);
    ChartText(410, titleY, CHART_LABEL_COLOR, text);
    ChartText(100, maxY - 30 * a - 15, EXIT_HINT_COLOR, "( Для выхода нажмите любую клавишу )");
}

}  // namespace

// The order matters. The frame comes first because the ranges' scale is computed from its height,
// and the ranges come before the lines and the legend, which both read them. chartLeft and
// chartXStep are not set here.
void ChartDrawDynamics(Session& s) {
    const int a = tools::altDisplay;
    shell::GraphScreenEnter(DYNAMICS_SCREEN, s.graphDriver);
    tools::chartTop = 10;
    tools::chartBottom = static_cast<int16_t>(tools::screenMaxY - 68 - 100 * a);
    // With a screenMaxX of 639 this is 459, just left of the legend names at 460.
    tools::chartRight = static_cast<int16_t>(tools::screenMaxX - 180);
    ChartComputeSeriesRanges(s);
    ChartDrawGrid(s, false);
    ChartDrawSeries(s, false);
    DrawLegend(s);
    // Turned to only once the drawing is finished: page 1 when altDisplay is 0, page 0 when it is
    // 1.
    pc::setvisualpage(1 - a);
    shell::GraphReadKey();
    shell::GraphScreenLeave(DYNAMICS_SCREEN);
}

}  // namespace yal
