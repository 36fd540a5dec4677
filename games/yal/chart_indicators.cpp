// F7: the picked indicators on one scale, and from there the dynamics chart's line and bar views.
#include <cstdio>
#include <span>

#include "chart.h"
#include "graph_screen.h"
#include "graphics.h"
#include "key_cap.h"
#include "key_word.h"
#include "keys.h"
#include "video.h"
#include "yal/chart_parts.h"
#include "yal/charts.h"
#include "yal/game.h"
#include "yal/profile.h"

namespace yal {
namespace {

constexpr shell::GraphScreen INDICATORS_SCREEN{.backdrop = WIN_CHART_SAVE, .flushOnLeave = false};

// The own view's frame.
constexpr int16_t FRAME_LEFT = 70, FRAME_RIGHT = 489, FRAME_TOP = 10;
constexpr int FRAME_BOTTOM_OFFSET = 59;

// The key caps' labels in colour 1: on this view's background of colour 7 the dynamics chart's
// label colour 0 would not show.
constexpr tools::KeyCapStyle KEY_CAP{.labelColor = 1};

constexpr int LEGEND_LINE_X1 = 520, LEGEND_LINE_X2 = 570;
constexpr int LEGEND_NAME_X = 470, LEGEND_LABEL_X = 530, LEGEND_VALUE_X = 570;

// A sample line per indicator, its table caption and its own minimum and maximum, in its colour;
// the title, and the keys that work here.
void DrawLegend(const Session& s) {
    const int a = tools::altDisplay;
    const int maxX = tools::screenMaxX;
    const int maxY = tools::screenMaxY;
    const int lineHeight = maxX / 50 * (a + 1);
    const int halfRow = lineHeight / 2 * (a + 1) + 2;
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
        int u = lineHeight / 4 * (a + 1) + y;
        const int row = s.dynamicsChart.ChartSlotTable.indicator[slot];
        ChartText(
            LEGEND_NAME_X, u, color,
            row >= 0 && row < HISTORY_ROWS ? HISTORY_TABLE_CAPTIONS[static_cast<std::size_t>(row)] : "");
        u += halfRow;
        ChartText(LEGEND_LABEL_X, u, color, "min=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(r.min));
        ChartText(LEGEND_VALUE_X, u, color, text);
        y = u + halfRow;
        ChartText(LEGEND_LABEL_X, y, color, "max=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(r.max));
        ChartText(LEGEND_VALUE_X, y, color, text);
        y += lineHeight;
    }
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);

    const int titleY = maxY - 70 * a - 30;
    ChartText(100, titleY, CHART_TEXT_COLOR, "Динамика деловой игры");
    ChartText(280, titleY, CHART_TEXT_COLOR, " -  блок N:");
    std::snprintf(text, sizeof text, "%d", s.model.engine.shownBlock);
    ChartText(370, titleY, CHART_LABEL_COLOR, text);

    const int keyY = maxY - 30 * a - 17;
    const int hintY = maxY - 30 * a - 12;
    tools::KeyCapDraw(5, keyY, "\x1B", KEY_CAP);
    tools::KeyCapDraw(30, keyY, "\x1A", KEY_CAP);
    ChartText(55, hintY, CHART_TEXT_COLOR, "- вид графика");
    tools::KeyCapDraw(200, keyY, "ESC", KEY_CAP);
    ChartText(245, hintY, CHART_TEXT_COLOR, "- возврат");
}

// The own view: the frame, the ranges with their common one, grid with the common range's
// values, the lines on it and the legend.
void DrawOwnView(Session& s) {
    pc::cleardevice();
    pc::setbkcolor(7);
    tools::chartTop = FRAME_TOP;
    tools::chartBottom =
        static_cast<int16_t>(tools::screenMaxY - FRAME_BOTTOM_OFFSET - 100 * tools::altDisplay);
    tools::chartLeft = FRAME_LEFT;
    tools::chartRight = FRAME_RIGHT;
    // The columns spread over this frame.
    if (s.chart.chartCount > 0)
        s.chart.chartXStep =
            static_cast<int16_t>((tools::chartRight - tools::chartLeft) / s.chart.chartCount);
    ChartComputeSeriesRanges(s);
    ChartComputeCommonRange(s);
    ChartDrawGrid(s, true);
    ChartDrawSeries(s, true);
    DrawLegend(s);
}

// The own view's keys: Esc leaves, Left leads to the line view, Right to the bar view.
int16_t ReadOwnViewKey() {
    for (;;) {
        const int16_t key = ui::KeyCodeOf(shell::GraphReadKey());
        if (key == ui::KEY_ESC) return tools::CHART_VIEW_LEAVE;
        if (key == ui::KEY_LEFT) return tools::CHART_VIEW_LINES;
        if (key == ui::KEY_RIGHT) return tools::CHART_VIEW_BARS;
    }
}

}  // namespace

void ChartBindSecurities(Session& s) {
    const auto& table = s.model.history.value;
    tools::ChartBinding b;
    b.spec = &kChartSpec;
    b.values = std::span<const float>(table[0].data(), table.size() * table[0].size());
    b.rowStride = HISTORY_COLUMNS;
    b.captions = HISTORY_TABLE_CAPTIONS;
    b.blockTable = s.model.engine.blockTable;
    b.blockNumber = &s.model.engine.shownBlock;
    tools::ChartBind(s.dynamicsChart, b);
}

void ChartDrawIndicators(Session& s) {
    shell::GraphScreenEnter(INDICATORS_SCREEN, s.graphDriver);
    int16_t view = tools::CHART_VIEW_OWN;
    while (view != tools::CHART_VIEW_LEAVE) {
        if (view == tools::CHART_VIEW_OWN) {
            DrawOwnView(s);
            if (ChartOnCga(s)) {
                shell::GraphReadKey();
                break;
            }
            view = ReadOwnViewKey();
            continue;
        }
        ChartBindSecurities(s);
        if (view == tools::CHART_VIEW_BARS) {
            tools::ChartShowBars(s.dynamicsChart);
        } else {
            tools::ChartShowLines(s.dynamicsChart);
        }
        view = s.dynamicsChart.chartNextView;
    }
    shell::GraphScreenLeave(INDICATORS_SCREEN);
}

}  // namespace yal
