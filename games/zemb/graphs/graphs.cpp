// The indicator graph of the picked history rows over the chosen block, and from its common-scale
// form the dynamics chart's bar and line views.
#include "zemb/graphs/graphs.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "chart.h"
#include "graphics.h"
#include "key_word.h"
#include "pc.h"
#include "video.h"
#include "zemb/game.h"
#include "zemb/profile.h"
#include "zemb/screens.h"

namespace zemb {
namespace {

// Presents the whole table as one flat run, which relies on its rows lying next to each other:
// slot t of row r is at r * HISTORY_SLOTS + t.
shell::GraphValues HistoryValues(Session& s) {
    return {std::span<const float>(s.HistoryTable[0].data(), s.HistoryTable.size() * HISTORY_SLOTS),
            HISTORY_SLOTS, std::nullopt};
}

// The enterprise game's binding of the dynamics chart, with the picked rows in its slots.
void ChartBindEnterprise(Session& s) {
    tools::ChartBinding b;
    b.spec = &kChartSpec;
    b.values = HistoryValues(s).values;
    b.rowStride = HISTORY_SLOTS;
    b.captions = HISTORY_CAPTIONS;
    b.blockTable = s.blockTable;
    // The chosen block and the scale flag are bound by address, so the chart works on the
    // session's own values.
    b.blockNumber = &s.chosenBlock;
    b.commonScaleFlag = &s.commonScaleFlag;
    tools::ChartBind(s.dynamicsChart, b);
    s.dynamicsChart.ChartSlotTable.count = s.graphSeriesList.count;
    // Runs over all slots, not just the used ones, so that no earlier pick remains: with 2 series,
    // slots 0 and 1 get their rows and the others 0.
    for (int k = 0; k < tools::CHART_MAX_SLOTS; ++k) {
        s.dynamicsChart.ChartSlotTable.indicator[static_cast<std::size_t>(k)] =
            k < s.graphSeriesList.count ? s.graphSeriesList.row[static_cast<std::size_t>(k)] : 0;
    }
}

void DrawLegendKeys(Session& s, bool common) {
    const int a = tools::altDisplay;
    const int maxY = tools::screenMaxY;
    // Entries past the series count stay null.
    std::array<const char*, GRAPH_MAX_SERIES> names{};
    for (int k = 0; k < s.graphSeriesList.count; ++k) {
        names[static_cast<std::size_t>(k)] =
            HISTORY_CAPTIONS[static_cast<std::size_t>(s.graphSeriesList.row[static_cast<std::size_t>(k)])];
    }
    GraphDrawLegend(s, names);
    // The alternative display moves the text up: with maxY 349 the title is at 319 when altDisplay
    // is 0 and at 249 when it is 1.
    const int titleY = maxY - 70 * a - 30;
    GraphText(100, titleY, 1, "Динамика деловой игры");
    GraphText(280, titleY, 1, " -  блок N:");
    char number[16];
    std::snprintf(number, sizeof number, "%d", s.chosenBlock);
    GraphText(370, titleY, 4, number);
    // Must agree with the test in ChartDrawIndicators: the arrow keys are offered only where that
    // loop reads them, otherwise any key leaves.
    if (common && !GraphOnCga(s)) {
        const int capY = maxY - 30 * a - 17;
        tools::KeyCapDraw(5, capY, "\x1B", GRAPH_KEY_CAP);
        tools::KeyCapDraw(30, capY, "\x1A", GRAPH_KEY_CAP);
        GraphText(55, capY + 5, 1, "- вид графика");
        tools::KeyCapDraw(200, capY, "ESC", GRAPH_KEY_CAP);
        GraphText(245, capY + 5, 1, "- возврат");
    } else {
        GraphText(100, maxY - 30 * a - 15, 4, "( Для выхода нажмите любую клавишу )");
    }
}

// Needs slots.lastIndex of at least 1, as it divides by it; ChartDrawIndicators checks this. The
// frame is set first because the step is worked out from its width.
void DrawIndicatorGraph(Session& s, const GraphBlockSlots& slots, bool common) {
    if (common) {
        GraphSetFrame(GRAPH_COMMON_LEFT, GRAPH_COMMON_RIGHT);
    } else {
        GraphSetFrame(GRAPH_LEFT, GRAPH_RIGHT);
    }
    // The points stay within the frame whatever step the caller gave.
    const int widest = (tools::chartRight - tools::chartLeft) / slots.lastIndex;
    // The corrected step is kept in the session for later redraws.
    if (s.graphXStep <= 0 || s.graphXStep > widest) s.graphXStep = static_cast<int16_t>(widest);
    pc::cleardevice();
    pc::setbkcolor(7);
    // The dynamics chart reads a first block from slot 0: it shows turn 1 there.
    for (auto& row : s.HistoryTable) row[0] = row[1];
    const shell::GraphValues table = HistoryValues(s);
    // The ranges take the number of slots, the lines below the index of the last one, hence the +
    // 1 only here.
    GraphComputeRanges(s, table, slots.first, slots.lastIndex + 1, common);
    GraphDrawGrid(s, common);
    GraphDrawLines(s, table, slots.first, slots.lastIndex, common);
    DrawLegendKeys(s, common);
}

}  // namespace

// A block's slots run from its table entry + 2 up to the next block's entry, both included. With
// entries 10 and 20, first is 12 and lastIndex is 8, which makes nine points.
GraphBlockSlots GraphBlockSlotsOf(Session& s, int block) {
    GraphBlockSlots slots;
    // The entry after the block is read as well, so it must exist in the table.
    if (block < 1 || block + 1 >= static_cast<int>(s.blockTable.size())) return slots;
    slots.first = s.blockTable[static_cast<std::size_t>(block)] + 2;
    const int last = std::min<int>(s.blockTable[static_cast<std::size_t>(block) + 1], HISTORY_SLOTS - 1);
    if (slots.first < 0 || slots.first >= HISTORY_SLOTS) return {};
    // Turns negative when the block ends before its first slot; ChartDrawIndicators refuses
    // anything below 1.
    slots.lastIndex = last - slots.first;
    return slots;
}

// Draws the graph and then waits. On the common scale, Left and Right open the line and bar views,
// and the loop draws this graph again after them; on separate scales or CGA one key ends it.
void ChartDrawIndicators(Session& s) {
    const GraphBlockSlots slots = GraphBlockSlotsOf(s, s.chosenBlock);
    // A line needs two points and at least one series; checked before graphics mode is entered, so
    // nothing has to be undone.
    if (slots.lastIndex < 1 || s.graphSeriesList.count < 1) return;
    shell::GraphScreenEnter(GRAPH_SCREEN, s.graphDriver);
    for (;;) {
        // Read on each pass, since the dynamics chart holds the flag's address.
        const bool common = s.commonScaleFlag != 0;
        DrawIndicatorGraph(s, slots, common);
        if (!common || GraphOnCga(s)) {
            shell::GraphReadKey();
            break;
        }
        int16_t view = tools::CHART_VIEW_OWN;
        while (view == tools::CHART_VIEW_OWN) {
            // The scan code is in the high byte; keys other than these three keep the loop
            // waiting.
            const int scan = shell::GraphReadKey() >> 8;
            if (scan == ui::SCAN_ESC) view = tools::CHART_VIEW_LEAVE;
            if (scan == ui::SCAN_LEFT) view = tools::CHART_VIEW_LINES;
            if (scan == ui::SCAN_RIGHT) view = tools::CHART_VIEW_BARS;
        }
        if (view == tools::CHART_VIEW_LEAVE) break;
        // Esc in a view comes back to this graph, as does leaving it towards this graph.
        while (view == tools::CHART_VIEW_BARS || view == tools::CHART_VIEW_LINES) {
            ChartBindEnterprise(s);
            if (view == tools::CHART_VIEW_BARS) {
                tools::ChartShowBars(s.dynamicsChart);
            } else {
                tools::ChartShowLines(s.dynamicsChart);
            }
            // Bars and lines can follow each other without this graph in between; any other value
            // ends the inner loop.
            view = s.dynamicsChart.chartNextView;
        }
    }
    shell::GraphScreenLeave(GRAPH_SCREEN);
}

// Takes the picks from the dynamics chart's slots into the session's series list. Binding the
// chart later writes that list back to the same slots.
void GraphShowPicked(Session& s, int16_t commonScale, int16_t xStep) {
    // At most 4 series, which keeps the count below GRAPH_PIE_SET, the mark of the pie's market
    // set.
    const int count = std::clamp<int>(s.dynamicsChart.ChartSlotTable.count, 0, 4);
    s.graphSeriesList.count = 0;
    for (int k = 0; k < count; ++k) {
        const int16_t row = s.dynamicsChart.ChartSlotTable.indicator[static_cast<std::size_t>(k)];
        // Rows outside the table are dropped and the rest close up: picks 3, -1, 7 become rows 3
        // and 7 with a count of 2.
        if (row < 0 || row >= HISTORY_ROWS) continue;
        s.graphSeriesList.row[static_cast<std::size_t>(s.graphSeriesList.count++)] = row;
    }
    s.commonScaleFlag = commonScale != 0 ? 1 : 0;
    // Taken unchecked; DrawIndicatorGraph replaces a step that is zero, negative or too wide.
    s.graphXStep = xStep;
    ChartDrawIndicators(s);
}

}  // namespace zemb
