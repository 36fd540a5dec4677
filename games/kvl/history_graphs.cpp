// The graphs of the picked indicators: the chart bound to the history, and the one-window and
// multi-view graphs drawn with the shell's parts in the game's frames.
#include <algorithm>

#include "graphics.h"
#include "history_graph_parts.h"
#include "history_graph_screens.h"
#include "kvl/profile.h"
#include "kvl/statistics.h"
#include "video.h"

namespace kvl {
namespace {

constexpr int16_t PLOT_LEFT = 25, PLOT_TOP = 10;
// This is 30 more than the gap GameSetChartGeometry leaves: at a width limit of 639 the plot ends
// at 459 instead of 489.
constexpr int16_t DYNAMICS_RIGHT_GAP = 180;  // the one-window graph's legend room
constexpr int16_t DYNAMICS_BOTTOM_GAP = 50;  // as at start-up
// The multi-view graph has a fixed width and does not follow the session's graphicsMaxX; only its
// bottom depends on the screen.
constexpr int16_t VIEWS_MAX_X = 639, VIEWS_LEFT = 70, VIEWS_RIGHT = 489, VIEWS_BOTTOM_GAP = 68;
constexpr const char* VALUE_LABELS = "%8.0f";

// HistoryChartBinding hands each table over as one flat run starting at row 0. Padding between the
// rows would shift every row after the first, so the build stops if there is any.
static_assert(sizeof(InvestmentHistory::HistoryTable) == sizeof(float) * HISTORY_ROWS * HISTORY_COLUMNS);
static_assert(sizeof(InvestmentHistory::rowNames) == HISTORY_ROWS * HISTORY_CAPTION_SIZE);

// The view table's entries around the shown block: the chart's rule (from the entry + 1, up to one
// before the next entry) then reads the shown block's columns.
void WriteViewBlockTable(Session& s) {
    // If block 2 holds columns 5 to 9, entry 2 becomes 4 and entry 3 becomes 10, and the chart
    // reads from 4 + 1 up to 10 - 1. An empty block gives a range that ends before it starts. The
    // rest of the table is zeroed, so nothing remains of a block shown earlier. The number is
    // clamped just as in HistoryBlockColumns, so both speak of the same block.
    const BlockColumns c = HistoryBlockColumns(s, s.shownBlock);
    const auto b = static_cast<std::size_t>(std::clamp<int>(s.shownBlock, 1, BLOCK_TABLE_SIZE - 1));
    s.viewBlockTable.fill(0);
    s.viewBlockTable[b] = static_cast<int16_t>(c.first - 1);
    s.viewBlockTable[b + 1] = static_cast<int16_t>(c.first + c.count);
}

// With altDisplay at 0 and a limit of 349, the gap of 50 gives 299 and the gap of 68 gives 281.
int16_t Bottom(int16_t maxY, int16_t gap) {
    return static_cast<int16_t>(maxY - 100 * tools::altDisplay - gap);
}

// The look is captured by value, because the local is gone by the time the parts are called. The
// session is captured by reference and must outlive them.
shell::GraphParts DynamicsParts(Session& s) {
    const shell::GraphLook look = HistoryGraphLook(s);
    return {.frame =
                [&s](shell::GraphPicture&) {
                    // The chart holds the shown block's number by address, so the table is written
                    // again with each frame to match a number that has changed since. The plot's
                    // limits are globals shared with the other graph, so each frame sets all of
                    // them.
                    WriteViewBlockTable(s);
                    tools::screenMaxX = s.graphicsMaxX;
                    tools::screenMaxY = s.graphicsMaxY;
                    tools::chartLeft = PLOT_LEFT;
                    tools::chartTop = PLOT_TOP;
                    tools::chartBottom = Bottom(s.graphicsMaxY, DYNAMICS_BOTTOM_GAP);
                    tools::chartRight = static_cast<int16_t>(s.graphicsMaxX - DYNAMICS_RIGHT_GAP);
                },
            .ranges = [](shell::GraphPicture& p) { shell::GraphComputeRanges(p); },
            .axes = [](shell::GraphPicture&) { shell::GraphDrawAxes(kGraphAxes); },
            .lines =
                [look](shell::GraphPicture& p) {
                    shell::GraphDrawLines(p, look, shell::GraphScale::Own, shell::GraphTurnStep::PerTurn);
                },
            .legend = [look](shell::GraphPicture& p) { shell::GraphDrawLegend(p, look, kDynamicsLegend); }};
}

// Unlike the one-window graph, the lines share one common scale, so the value labels beside the
// axis hold for all of them. The wider left margin, 70 instead of 25, makes room for those labels.
shell::GraphParts IndicatorsParts(Session& s) {
    const shell::GraphLook look = HistoryGraphLook(s);
    return {
        .frame =
            [&s](shell::GraphPicture&) {
                WriteViewBlockTable(s);
                tools::screenMaxX = VIEWS_MAX_X;
                tools::screenMaxY = s.graphicsMaxY;
                tools::chartLeft = VIEWS_LEFT;
                tools::chartRight = VIEWS_RIGHT;
                tools::chartTop = PLOT_TOP;
                tools::chartBottom = Bottom(s.graphicsMaxY, VIEWS_BOTTOM_GAP);
            },
        .ranges = [](shell::GraphPicture& p) { shell::GraphComputeRangesGaps(p); },
        .axes =
            [](shell::GraphPicture& p) {
                shell::GraphDrawAxes(kGraphAxes);
                shell::GraphDrawValueLabels(kGraphAxes, p.common, VALUE_LABELS);
            },
        .lines =
            [look](shell::GraphPicture& p) {
                shell::GraphDrawLines(p, look, shell::GraphScale::Common, shell::GraphTurnStep::PerTurn);
            },
        .legend = [look](shell::GraphPicture& p) { shell::GraphDrawLegendInt(p, look, kGraphLegendInt); }};
}

}  // namespace

// The values and captions are views into the session's history, not copies: the session must stay
// in place while the chart is bound. The row stride lets the chart find row r at r *
// HISTORY_COLUMNS in the flat run.
tools::ChartBinding HistoryChartBinding(Session& s) {
    const InvestmentHistory& h = s.model.history;
    WriteViewBlockTable(s);
    tools::ChartBinding b;
    b.spec = &kChartSpec;
    b.values = std::span<const float>(h.HistoryTable[0].data(), HISTORY_ROWS * HISTORY_COLUMNS);
    b.rowStride = HISTORY_COLUMNS;
    b.captionRecords = std::span<const char>(h.rowNames[0].data(), HISTORY_ROWS * HISTORY_CAPTION_SIZE);
    b.blockTable = s.viewBlockTable;
    b.blockNumber = &s.shownBlock;
    b.commonScaleFlag = &s.commonScaleFlag;
    return b;
}

// The high-resolution CGA mode set at start-up has only two colours, so there the lines are told
// apart by their style.
shell::GraphLook HistoryGraphLook(const Session& s) {
    return {.colors = s.lineColors, .lineStyles = s.graphicsDriver == pc::CGA, .lineStyleBase = 1};
}

// Both graphs use the same chart object, so it is bound afresh before each drawing.
void ChartDrawDynamics(Session& s) {
    tools::ChartBind(s.dynamicsChart, HistoryChartBinding(s));
    shell::ChartDrawDynamics(s.dynamicsChart, kDynamicsGraph, DynamicsParts(s), s.graphicsDriver);
}

void ChartDrawIndicators(Session& s) {
    tools::ChartBind(s.dynamicsChart, HistoryChartBinding(s));
    shell::ChartDrawIndicators(s.dynamicsChart, kBlockGraph, IndicatorsParts(s), s.graphicsDriver);
}

}  // namespace kvl
