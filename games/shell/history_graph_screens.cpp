/*
 * Runs the two history graphs from entering graphics to returning to text. The one-window graph
 * draws once and waits for a key. The block graph loops, and chartNextView carries the decision:
 * the key read here sets it first, then it is read again after each chart view to learn where to
 * go.
 */
#include "history_graph_screens.h"

#include "chart.h"
#include "graphics.h"
#include "key_word.h"
#include "keys.h"
#include "video.h"

namespace shell {
namespace {

void Draw(const GraphParts& parts, GraphPicture& picture) {
    for (const GraphPart* part : {&parts.frame, &parts.ranges, &parts.axes, &parts.lines, &parts.legend}) {
        // A part may be left empty; calling an empty std::function would throw.
        if (*part) (*part)(picture);
    }
}

bool ViewsOffered(const tools::ChartState& chart, const BlockGraph& graph, int driver) {
    if (driver == pc::CGA) return false;
    if (graph.views == GraphViews::Always) return true;
    // A game may bind no flag; that counts as no common scale, so no views are offered.
    const int16_t* flag = chart.binding.commonScaleFlag;
    return flag != nullptr && *flag == 1;
}

// Raw keys until Esc, Left or Right: the view to open, or CHART_VIEW_LEAVE.
int16_t ReadViewKey() {
    ui::KeyBufferFlush();
    for (;;) {
        const int code = ui::ConsoleCodeOf(ui::KeyWordRead());
        if (code == ui::KEY_ESC) return tools::CHART_VIEW_LEAVE;
        if (code == ui::SCAN_LEFT) return tools::CHART_VIEW_LINES;
        if (code == ui::SCAN_RIGHT) return tools::CHART_VIEW_BARS;
    }
}

}  // namespace

void ChartDrawDynamics(tools::ChartState& chart, const DynamicsGraph& graph, const GraphParts& parts,
                       int driver) {
    GraphScreenEnter(graph.screen, driver);
    GraphPicture picture{.chart = chart};
    Draw(parts, picture);
    // The picture was drawn on the hidden page and appears complete with this switch.
    if (graph.screen.page == GraphPage::Behind) pc::setvisualpage(1 - tools::altDisplay);
    ui::KeyWordRead(graph.flushBeforeKey);
    GraphScreenLeave(graph.screen);
}

void ChartDrawIndicators(tools::ChartState& chart, const BlockGraph& graph, const GraphParts& parts,
                         int driver) {
    GraphScreenEnter(graph.screen, driver);
    for (;;) {
        chart.chartNextView = tools::CHART_VIEW_OWN;
        pc::cleardevice();
        pc::setbkcolor(graph.screen.background);
        // A fresh picture for each pass, so no ranges from the previous drawing remain.
        GraphPicture picture{.chart = chart};
        Draw(parts, picture);
        if (!ViewsOffered(chart, graph, driver)) {
            ui::KeyWordRead(true);
            break;
        }
        int16_t view = ReadViewKey();
        chart.chartNextView = view;
        while (view == tools::CHART_VIEW_LINES || view == tools::CHART_VIEW_BARS) {
            if (view == tools::CHART_VIEW_LINES) {
                tools::ChartShowLines(chart);
            } else {
                tools::ChartShowBars(chart);
            }
            // The view just closed may name the other one, which keeps this loop going without
            // redrawing the block graph.
            view = chart.chartNextView;
        }
        // CHART_VIEW_OWN goes round to redraw; Esc, here or in a view, ends the screen.
        if (view != tools::CHART_VIEW_OWN) break;
    }
    GraphScreenLeave(graph.screen);
}

}  // namespace shell
