#include "graph_ranges.h"

namespace shell {
namespace {

GraphValues BoundValues() {
    const tools::ChartBinding& bound = tools::ChartBound();
    const tools::ChartGameSpec& spec = tools::ChartSpec();
    GraphValues table{bound.values, bound.rowStride, std::nullopt};
    if (spec.hasMarker) table.marker = static_cast<float>(spec.marker);
    return table;
}

}  // namespace

void GraphComputeRanges(GraphPicture& picture) {
    tools::ChartComputeBlockRange();
    picture.block = {tools::chartFirstColumn, tools::chartTurnCount};
    const GraphValues table = BoundValues();
    const int height = tools::chartBottom - tools::chartTop;
    for (int s = 0; s < GraphSeriesCount(); ++s) {
        picture.ranges[static_cast<std::size_t>(s)] =
            GraphSeriesRange(table, tools::ChartSlotTable.indicator[static_cast<std::size_t>(s)],
                             picture.block.first, picture.block.count, height);
    }
}

void GraphComputeRangesGaps(GraphPicture& picture) {
    GraphComputeRanges(picture);
    const auto n = static_cast<std::size_t>(GraphSeriesCount());
    picture.common = GraphCommonRange(std::span(picture.ranges).first(n), tools::chartTop, tools::chartBottom,
                                      BoundValues().marker, GraphCommonRule::TenForZero);
}

}  // namespace shell
