/*
 * Binds the session's chart to the history and draws the two graphs from it. Each drawing binds
 * the chart again first, so it works on the current turn and block, and then hands over a set of
 * drawing parts. The frame part of both sets the plot area in variables shared through tools,
 * which the other parts rely on.
 */
#include "nelb/history_graphs.h"

#include "graph_screen.h"
#include "graphics.h"
#include "history_graph_parts.h"
#include "history_graph_screens.h"
#include "nelb/history_captions.h"
#include "nelb/profile.h"
#include "video.h"

namespace nelb {
namespace {

constexpr int16_t LAYOUT_MAX_X = 639;
constexpr int16_t PLOT_TOP = 10;
constexpr int16_t PLOT_BOTTOM_OFFSET = 68;

using BlockTable = std::array<int16_t, HISTORY_BLOCKS + 2>;

// Ends the block in play after the turns played so far. In block 1 with turn 5, first is 0 + 1 and
// entry 2 becomes 1 + 5 - 1 = 5. If block 2 follows with turn 3, its starting column is 6, first
// is 7 and entry 3 becomes 9.
BlockTable ShownBlockTable(const Session& s) {
    // A copy, so the recorded table in the history stays as it is.
    BlockTable t = s.history.blockTable;
    const int b = s.history.blockCount;
    // Entry b + 1 must lie inside the table; otherwise the copy goes back unchanged.
    if (b >= 1 && b + 1 < static_cast<int>(t.size())) {
        const int first = b == 1 ? t[1] + 1 : t[static_cast<std::size_t>(b)] + 2;
        t[static_cast<std::size_t>(b) + 1] = static_cast<int16_t>(first + s.model.turn - 1);
    }
    return t;
}

// The plot area of both graphs, set before each drawing.
void GraphFrame(const Session& s) {
    tools::screenMaxX = LAYOUT_MAX_X;
    tools::screenMaxY = shell::GraphLayoutMaxY(s.graphDriver);
    tools::chartTop = PLOT_TOP;
    tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY, PLOT_BOTTOM_OFFSET);
    tools::chartRight = shell::GRAPH_RIGHT;
}

}  // namespace

tools::ChartBlockSpan HistoryBlockSpan(const Session& s, int16_t block) {
    return tools::ChartBlockRangeOf(kChartSpec.blockRule, ShownBlockTable(s), block);
}

void HistoryBindChart(Session& s) {
    // Kept in the session, so that the table bound below lives as long as the chart.
    s.shownBlockTable = ShownBlockTable(s);
    tools::ChartBinding b;
    b.spec = &kChartSpec;
    b.values = s.history.values;
    b.rowStride = HISTORY_COLUMNS;
    b.captions = CHART_CAPTIONS;
    b.blockTable = s.shownBlockTable;
    // The address and not the number, so the session must stay in place while its chart is bound.
    b.blockNumber = &s.shownBlock;
    tools::ChartBind(s.chart, b);
}

void HistoryDrawDynamics(Session& s) {
    HistoryBindChart(s);
    const shell::GraphLook look{.colors = SERIES_COLORS};
    const shell::GraphParts parts{
        .frame = [&s](shell::GraphPicture&) { GraphFrame(s); },
        .ranges = [](shell::GraphPicture& p) { shell::GraphComputeRanges(p); },
        .axes = [](shell::GraphPicture&) { shell::GraphDrawAxesTurn(kAxesTurn, shell::GraphAreaOfChart()); },
        .lines = [look](shell::GraphPicture& p) { shell::GraphDrawLines(p, look, shell::GraphScale::Own); },
        .legend = [look](shell::GraphPicture& p) { shell::GraphDrawLegend(p, look, kGraphStyle.legend); }};
    shell::ChartDrawDynamics(s.chart, kDynamicsGraph, parts, s.graphDriver);
}

void HistoryDrawBlockGraph(Session& s) {
    HistoryBindChart(s);
    const shell::GraphLook look{.colors = SERIES_COLORS, .lineStyles = s.graphDriver == pc::CGA};
    shell::GraphParts parts = shell::BlockGraphParts(kGraphStyle, look);
    // Replaces the frame that came with the block graph's parts, so both graphs share one layout.
    parts.frame = [&s](shell::GraphPicture&) { GraphFrame(s); };
    shell::ChartDrawIndicators(s.chart, kBlockGraph, parts, s.graphDriver);
}

}  // namespace nelb
