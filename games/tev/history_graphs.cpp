/*
 * Draws the graph in one pass: stores the scale flag, binds the chart anew, then builds the parts
 * for the viewed block.
 */
#include "tev/history_graphs.h"

#include "cursor.h"
#include "graphics.h"
#include "history_graph_screens.h"
#include "tev/history_binding.h"
#include "tev/profile.h"

namespace tev {

void HistoryDrawGraph(Session& s, int16_t commonScale) {
    s.commonScaleFlag = commonScale;
    HistoryBind(s);
    const bool common = commonScale == 1;
    const shell::GraphLook look{.colors = s.seriesColors, .lineStyles = s.graphDriver == pc::CGA};
    // The last argument is narrower than the one before: commonScale 1 on CGA gives true, then
    // false.
    const shell::GraphParts parts = shell::NumberedGraphParts(kGraphStyle, look, HistoryViewedBlock(s),
                                                              common, common && s.graphDriver != pc::CGA);
    shell::ChartDrawIndicators(s.historyChart, kBlockGraph, parts, s.graphDriver);
    ui::CursorHide();
}

}  // namespace tev
