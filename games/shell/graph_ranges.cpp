/*
 * Fills a picture with what the later parts draw from: the shown block and a range per picked
 * series. The chart works out the block first, and its first column and turn count then bound the
 * scan of each series. The common-scale variant runs the same pass and merges the results.
 */
#include "graph_ranges.h"

namespace shell {
namespace {

GraphValues BoundValues(const tools::ChartState& chart) {
    const tools::ChartBinding& bound = chart.binding;
    const tools::ChartGameSpec& spec = tools::ChartSpec(chart);
    GraphValues table{bound.values, bound.rowStride, std::nullopt};
    // The marker stays nullopt when the game's spec has none.
    if (spec.hasMarker) table.marker = static_cast<float>(spec.marker);
    return table;
}

}  // namespace

void GraphComputeRanges(GraphPicture& picture) {
    tools::ChartState& chart = picture.chart;
    tools::ChartComputeBlockRange(chart);
    picture.block = {chart.chartFirstColumn, chart.chartTurnCount};
    const GraphValues table = BoundValues(chart);
    const int height = tools::chartBottom - tools::chartTop;
    for (int s = 0; s < GraphSeriesCount(chart); ++s) {
        picture.ranges[static_cast<std::size_t>(s)] =
            GraphSeriesRange(table, chart.ChartSlotTable.indicator[static_cast<std::size_t>(s)],
                             picture.block.first, picture.block.count, height);
    }
}

void GraphComputeRangesGaps(GraphPicture& picture) {
    GraphComputeRanges(picture);
    // Entries of the fixed-size array past the picked series have not been computed, so only the
    // first n are merged.
    const auto n = static_cast<std::size_t>(GraphSeriesCount(picture.chart));
    picture.common = GraphCommonRange(std::span(picture.ranges).first(n), tools::chartTop, tools::chartBottom,
                                      BoundValues(picture.chart).marker, GraphCommonRule::TenForZero);
}

}  // namespace shell
