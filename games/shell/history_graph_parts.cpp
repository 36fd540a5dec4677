/*
 * Builds the two sets of shared parts as small closures, each handed the same picture when the
 * screen draws. Results pass between them through that picture and the chart's global plot edges.
 * The ranges part therefore has to run before the parts that read its ranges.
 */
#include "history_graph_parts.h"

namespace shell {

GraphParts DynamicsGraphParts(const HistoryGraphStyle& style, const GraphLook& look) {
    return {.frame = [](GraphPicture&) { tools::chartRight = GRAPH_RIGHT; },
            .ranges = [](GraphPicture& p) { GraphComputeRanges(p); },
            .axes = [&style](GraphPicture&) { GraphDrawAxes(style.axes); },
            .lines = [look](GraphPicture& p) { GraphDrawLines(p, look, GraphScale::Own); },
            .legend = [&style, look](GraphPicture& p) { GraphDrawLegend(p, look, style.legend); }};
}

GraphParts BlockGraphParts(const HistoryGraphStyle& style, const GraphLook& look) {
    // An empty frame is skipped by the drawing loop; the axes part sets both edges itself, before
    // it draws.
    return {.frame = {},
            .ranges = [](GraphPicture& p) { GraphComputeRangesGaps(p); },
            .axes =
                [&style](GraphPicture& p) {
                    tools::chartRight = GRAPH_RIGHT;
                    tools::chartLeft = GRAPH_COMMON_LEFT;
                    GraphDrawAxes(style.blockAxes);
                    // Needs p.common, which the ranges part has filled by now.
                    GraphDrawValueLabels(style.blockAxes, p.common, style.valueLabels);
                },
            .lines = [look](GraphPicture& p) { GraphDrawLines(p, look, GraphScale::Common); },
            .legend = [&style, look](GraphPicture& p) { GraphDrawLegendInt(p, look, style.legendInt); }};
}

}  // namespace shell
