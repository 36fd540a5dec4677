// F6 in the research history: the picked indicators of the viewed block in one window, each on its
// own scale, with the turn numbers under the first and a plain legend.
#include "klint/history_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "chart.h"
#include "graph_axes_turn.h"
#include "graph_picture.h"
#include "graphics.h"
#include "history_graph_screens.h"
#include "klint/profile.h"
#include "klint/screens.h"
#include "video.h"

namespace klint {

// Traced for values 10 to 60 with top 10 and bottom 110: the height is 100, the span 50 and the
// scale 2 pixels per unit. An empty series returns the default range without touching the
// iterators, which could not be dereferenced.
shell::GraphRange GraphTurnRangeOf(std::span<const float> values, int top, int bottom) {
    shell::GraphRange r;
    if (values.empty()) return r;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    r.min = *lo;
    r.max = *hi;
    const double m = r.max == 0 ? 10.0 : static_cast<double>(r.max);
    const double height = bottom - top;
    const double span = m - r.min;
    // A flat series has no span to divide by. Two values of 5 over a height of 100 give 100 / 5 =
    // 20 pixels per unit instead.
    r.scale = static_cast<float>(span >= 0.001 ? height / span : height / m);
    return r;
}

// Screen y grows downwards, so larger values get smaller y. With range 10 to 60, scale 2, top 10
// and bottom 110, the value 60 lands on 10 and the value 10 on 10 + 50 * 2 = 110. The range must
// come from GraphTurnRangeOf with the same top and bottom, or points leave the plot.
int GraphTurnValueY(const shell::GraphRange& range, double v, int top, int bottom) {
    if (range.min >= 0) return shell::GraphPixel(top + std::floor((range.max - v) * range.scale));
    return shell::GraphPixel(bottom - std::floor((v - range.min) * range.scale));
}

// The limits are exclusive and the division drops the remainder: 10 turns give 1, 25 give 2, 100
// give 10, 101 give 12 and 201 give 33. The result is never below 1.
int GraphTurnLabelInterval(int count) {
    if (count > 200) return count / 6;
    if (count > 100) return count / 8;
    if (count > 10) return count / 10;
    return 1;
}

namespace {

// Indexed by series slot, so a picked indicator's colour depends on its place among the picks, not
// on which indicator it is.
constexpr std::array<int16_t, 4> SERIES_COLORS = {10, 12, 1, 13};
constexpr std::array<int16_t, 4> SERIES_COLORS_ALT = {5, 4, 1, 5};
constexpr int LABEL_COLOR = 4;

// What the drawing callbacks share during one HistoryDrawGraph call. It refers to the session
// instead of copying it, and xStep is the whole number of pixels between neighbouring turns.
struct TurnGraph {
    const Session& s;
    int16_t xStep = 0;
    shell::GraphLook look;
};

// Fills p.block and p.ranges, which DrawLines and DrawLegend read, so it has to run before both.
// Each slot gets its own range; curves of different indicators therefore cannot be compared by
// height.
void ComputeRanges(const TurnGraph& g, shell::GraphPicture& p) {
    const GraphArea& a = g.s.graphArea;
    p.block = tools::ChartBlockRangeOf(kResearchChartSpec.blockRule,
                                       g.s.model.researchHistory.blockStartTable, g.s.viewedBlock);
    std::array<float, RESEARCH_MAX_TURNS> values{};
    // Limits the count to the buffer's size, so a longer block cannot write past the end of
    // values.
    const int count = std::clamp(p.block.count, 0, RESEARCH_MAX_TURNS);
    for (int slot = 0; slot < shell::GraphSeriesCount(p.chart); ++slot) {
        const int row = p.chart.ChartSlotTable.indicator[static_cast<std::size_t>(slot)];
        for (int j = 0; j < count; ++j)
            values[static_cast<std::size_t>(j)] = tools::ChartValueOf(p.chart, row, p.block.first + j);
        // The buffer is reused for each slot, so the span is cut to count and the unused tail
        // stays out of the minimum and maximum.
        p.ranges[static_cast<std::size_t>(slot)] = GraphTurnRangeOf(
            std::span<const float>(values.data(), static_cast<std::size_t>(count)), a.top, a.bottom);
    }
}

void DrawLines(const TurnGraph& g, shell::GraphPicture& p) {
    const GraphArea& a = g.s.graphArea;
    // Turn 1 is labelled apart because the loop below starts at the second point.
    shell::GraphText(a.left, a.bottom + 5, LABEL_COLOR, "1");
    // The lower bound of 1 keeps the remainder test in the loop from dividing by zero.
    const int interval = std::max(1, GraphTurnLabelInterval(p.block.count));
    for (int slot = 0; slot < shell::GraphSeriesCount(p.chart); ++slot) {
        const int row = p.chart.ChartSlotTable.indicator[static_cast<std::size_t>(slot)];
        const shell::GraphRange& range = p.ranges[static_cast<std::size_t>(slot)];
        shell::GraphSetSeriesLine(g.look, slot);
        int x = a.left;
        int y = GraphTurnValueY(range, tools::ChartValueOf(p.chart, row, p.block.first), a.top, a.bottom);
        for (int j = 1; j < p.block.count; ++j) {
            const int nx = x + g.xStep;
            const int ny =
                GraphTurnValueY(range, tools::ChartValueOf(p.chart, row, p.block.first + j), a.top, a.bottom);
            pc::line(x, y, nx, ny);
            x = nx;
            y = ny;
            // All series share the same x positions, so the numbers are written with the first one
            // only. For 25 turns the interval is 2 and the labels after 1 are 3, 5 and so on up to
            // 25.
            if (slot == 0 && j % interval == 0) {
                char text[16];
                std::snprintf(text, sizeof text, "%d", j + 1);
                shell::GraphText(x, a.bottom + 5, LABEL_COLOR, text);
                // Text and lines share one current colour, so the series colour is put back before
                // the next segment.
                pc::setcolor(shell::GraphSeriesColor(g.look, slot));
            }
        }
    }
}

// Each series takes a line sample, its caption, the minimum and the maximum. For maxX 639 without
// the alternate display h is 12: the sample stands at y 10, the caption at 16, the minimum at 28,
// the maximum at 40, and the next series starts at 57.
void DrawLegend(const TurnGraph& g, shell::GraphPicture& p) {
    const GraphArea& a = g.s.graphArea;
    const int alt = tools::altDisplay != 0 ? 1 : 0;
    // The division comes first and drops the remainder: 639 / 50 is 12, doubled to 24 on the
    // alternate display.
    const int h = a.maxX / 50 * (1 + alt);
    int y = a.maxX > 300 ? 10 : 2;
    char text[32];
    for (int slot = 0; slot < shell::GraphSeriesCount(p.chart); ++slot) {
        const shell::GraphRange& range = p.ranges[static_cast<std::size_t>(slot)];
        const int color = shell::GraphSeriesColor(g.look, slot);
        shell::GraphSetSeriesLine(g.look, slot);
        pc::line(500, y + 10 * alt, 550, y + 10 * alt);
        y += h / 2 * (1 + alt);
        const int row = p.chart.ChartSlotTable.indicator[static_cast<std::size_t>(slot)];
        shell::GraphText(460, y, color, tools::ChartCaptionOf(p.chart, row).c_str());
        y += h;
        shell::GraphText(500, y, color, "min=");
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(range.min));
        shell::GraphText(540, y, color, text);
        y += h;
        shell::GraphText(500, y, color, "max=");
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(range.max));
        shell::GraphText(540, y, color, text);
        y += h + 5;
    }
    const int titleY = a.maxY - 30 - 70 * alt;
    shell::GraphText(100, titleY, 1, "Динамика деловой игры");
    shell::GraphText(280, titleY, 1, " -  блок N:");
    std::snprintf(text, sizeof text, "%d", g.s.viewedBlock);
    shell::GraphText(370, titleY, 4, text);
    shell::GraphText(100 + 50 * alt, a.maxY - 15 - 30 * alt, 5, "( Для выхода нажмите любую клавишу )");
}

}  // namespace

void HistoryDrawGraph(Session& s) {
    // Binding comes first because the value and caption lookups in the callbacks read through
    // s.historyChart, which the plan history binds to its own data.
    tools::ChartBind(s.historyChart, ResearchHistoryBinding(s));
    const tools::ChartBlockSpan block = tools::ChartBlockRangeOf(
        kResearchChartSpec.blockRule, s.model.researchHistory.blockStartTable, s.viewedBlock);
    // One point makes no line, and count - 1 below would be a zero divisor.
    if (block.count < 2) return;
    // The step loses its fraction, so the curve may stop short of the right edge: from 25 to 489
    // with 11 turns it is 464 / 10 = 46, and the last point falls on x 485. On CGA line styles are
    // turned on as well as colours.
    TurnGraph g{.s = s,
                .xStep = static_cast<int16_t>((s.graphArea.right - s.graphArea.left) / (block.count - 1)),
                .look = {.colors = tools::altDisplay != 0 ? std::span<const int16_t>(SERIES_COLORS_ALT)
                                                          : std::span<const int16_t>(SERIES_COLORS),
                         .lineStyles = s.graphDriver == pc::CGA}};
    // The callbacks hold references to g and s, so they may be used only while this function is
    // running.
    const shell::GraphParts parts{
        .ranges = [&g](shell::GraphPicture& p) { ComputeRanges(g, p); },
        .axes = [&s](shell::GraphPicture&) { shell::GraphDrawAxesTurn(kAxesTurn, s.graphArea); },
        .lines = [&g](shell::GraphPicture& p) { DrawLines(g, p); },
        .legend = [&g](shell::GraphPicture& p) { DrawLegend(g, p); },
    };
    shell::ChartDrawDynamics(s.historyChart, kDynamicsGraph, parts, s.graphDriver);
}

}  // namespace klint
