/*
 * Draws the viewed block's graph by storing the scale flag in the session, binding the chart for
 * graph use, and passing the built parts to the shell. The chart is left bound that way, so the
 * table that asked for the graph binds its own use again afterwards.
 */
#include "qem/history_graphs.h"

#include "cursor.h"
#include "graphics.h"
#include "history_graph_screens.h"
#include "qem/profile.h"

namespace qem {

void HistoryDrawGraph(Session& s, HistoryKind kind, int16_t commonScale) {
    s.commonScaleFlag = commonScale;
    HistoryBind(s, kind, HistoryUse::Chart);
    const bool common = commonScale == 1;
    const shell::GraphLook look{.colors = s.seriesColors, .lineStyles = s.graphDriver == pc::CGA};
    const shell::GraphParts parts =
        shell::NumberedGraphParts(kind == HistoryKind::Months ? kMonthGraph : kQuarterGraph, look,
                                  HistoryViewedBlock(s, kind), common, common && s.graphDriver != pc::CGA);
    shell::ChartDrawIndicators(s.historyChart, kBlockGraph, parts, s.graphDriver);
    ui::CursorHide();
}

}  // namespace qem
