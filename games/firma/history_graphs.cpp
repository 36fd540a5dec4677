/*
 * Draws the picked indicators by lending the shell's numbered graph a plot area of this game's
 * own. HistoryDrawGraph stores the scale flag, binds the history for the chart and then passes the
 * parts on. The binding stays on the chart use afterwards, so the table's caller must bind again.
 */
#include "cursor.h"
#include "firma/history.h"
#include "firma/profile.h"
#include "graph_numbered.h"
#include "graph_screen.h"
#include "graphics.h"
#include "history_graph_screens.h"

namespace firma {
namespace {

constexpr int16_t GRAPH_MAX_X = 639;
constexpr int16_t GRAPH_TOP = 10;

}  // namespace

shell::GraphParts HistoryGraphParts(const Session& s, int16_t commonScale) {
    const bool common = commonScale == 1;
    const shell::GraphLook look{.colors = s.seriesColors, .lineStyles = s.graphDriver == pc::CGA};
    shell::GraphParts parts = shell::NumberedGraphParts(kGraphStyle, look, HistoryViewedBlock(s), common,
                                                        common && s.graphDriver != pc::CGA);
    // The capture copies the shell's frame function before the assignment replaces it. The new one
    // runs it first and then sets the plot limits, so these values stand; screenMaxY must precede
    // chartBottom, which is derived from it.
    parts.frame = [frame = parts.frame, driver = s.graphDriver](shell::GraphPicture& p) {
        frame(p);
        tools::screenMaxX = GRAPH_MAX_X;
        tools::screenMaxY = shell::GraphLayoutMaxY(driver);
        tools::chartTop = GRAPH_TOP;
        tools::chartRight = shell::GRAPH_RIGHT;
        tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY);
    };
    return parts;
}

void HistoryDrawGraph(Session& s, int16_t commonScale) {
    s.commonScaleFlag = commonScale;
    HistoryBind(s, HistoryUse::Chart);
    shell::ChartDrawIndicators(s.historyChart, kBlockGraph, HistoryGraphParts(s, commonScale), s.graphDriver);
    ui::CursorHide();
}

}  // namespace firma
