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

shell::GraphValues HistoryValues() {
    return {std::span<const float>(HistoryTable[0].data(), HistoryTable.size() * HISTORY_SLOTS),
            HISTORY_SLOTS, std::nullopt};
}

// The enterprise game's binding of the dynamics chart, with the picked rows in its slots.
void ChartBindEnterprise() {
    tools::ChartBinding b;
    b.spec = &kChartSpec;
    b.values = HistoryValues().values;
    b.rowStride = HISTORY_SLOTS;
    b.captions = HISTORY_CAPTIONS;
    b.blockTable = blockTable;
    b.blockNumber = &chosenBlock;
    b.commonScaleFlag = &commonScaleFlag;
    tools::ChartBind(b);
    tools::ChartSlotTable.count = graphSeriesList.count;
    for (int s = 0; s < tools::CHART_MAX_SLOTS; ++s) {
        tools::ChartSlotTable.indicator[static_cast<std::size_t>(s)] =
            s < graphSeriesList.count ? graphSeriesList.row[static_cast<std::size_t>(s)] : 0;
    }
}

void DrawLegendKeys(bool common) {
    const int a = tools::altDisplay;
    const int maxY = tools::screenMaxY;
    std::array<const char*, GRAPH_MAX_SERIES> names{};
    for (int s = 0; s < graphSeriesList.count; ++s) {
        names[static_cast<std::size_t>(s)] =
            HISTORY_CAPTIONS[static_cast<std::size_t>(graphSeriesList.row[static_cast<std::size_t>(s)])];
    }
    GraphDrawLegend(names);
    const int titleY = maxY - 70 * a - 30;
    GraphText(100, titleY, 1, "Динамика деловой игры");
    GraphText(280, titleY, 1, " -  блок N:");
    char number[16];
    std::snprintf(number, sizeof number, "%d", chosenBlock);
    GraphText(370, titleY, 4, number);
    if (common && !GraphOnCga()) {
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

void DrawIndicatorGraph(const GraphBlockSlots& slots, bool common) {
    if (common) {
        GraphSetFrame(GRAPH_COMMON_LEFT, GRAPH_COMMON_RIGHT);
    } else {
        GraphSetFrame(GRAPH_LEFT, GRAPH_RIGHT);
    }
    // The points stay within the frame whatever step the caller gave.
    const int widest = (tools::chartRight - tools::chartLeft) / slots.lastIndex;
    if (graphXStep <= 0 || graphXStep > widest) graphXStep = static_cast<int16_t>(widest);
    pc::cleardevice();
    pc::setbkcolor(7);
    // The dynamics chart reads a first block from slot 0: it shows turn 1 there.
    for (auto& row : HistoryTable) row[0] = row[1];
    const shell::GraphValues table = HistoryValues();
    GraphComputeRanges(table, slots.first, slots.lastIndex + 1, common);
    GraphDrawGrid(common);
    GraphDrawLines(table, slots.first, slots.lastIndex, common);
    DrawLegendKeys(common);
}

}  // namespace

GraphBlockSlots GraphBlockSlotsOf(int block) {
    GraphBlockSlots s;
    if (block < 1 || block + 1 >= static_cast<int>(blockTable.size())) return s;
    s.first = blockTable[static_cast<std::size_t>(block)] + 2;
    const int last = std::min<int>(blockTable[static_cast<std::size_t>(block) + 1], HISTORY_SLOTS - 1);
    if (s.first < 0 || s.first >= HISTORY_SLOTS) return {};
    s.lastIndex = last - s.first;
    return s;
}

void ChartDrawIndicators() {
    const GraphBlockSlots slots = GraphBlockSlotsOf(chosenBlock);
    if (slots.lastIndex < 1 || graphSeriesList.count < 1) return;
    shell::GraphScreenEnter(GRAPH_SCREEN, graphDriver);
    for (;;) {
        const bool common = commonScaleFlag != 0;
        DrawIndicatorGraph(slots, common);
        if (!common || GraphOnCga()) {
            shell::GraphReadKey();
            break;
        }
        int16_t view = tools::CHART_VIEW_OWN;
        while (view == tools::CHART_VIEW_OWN) {
            const int scan = shell::GraphReadKey() >> 8;
            if (scan == ui::SCAN_ESC) view = tools::CHART_VIEW_LEAVE;
            if (scan == ui::SCAN_LEFT) view = tools::CHART_VIEW_LINES;
            if (scan == ui::SCAN_RIGHT) view = tools::CHART_VIEW_BARS;
        }
        if (view == tools::CHART_VIEW_LEAVE) break;
        // Esc in a view comes back to this graph, as does leaving it towards this graph.
        while (view == tools::CHART_VIEW_BARS || view == tools::CHART_VIEW_LINES) {
            ChartBindEnterprise();
            if (view == tools::CHART_VIEW_BARS) {
                tools::ChartShowBars();
            } else {
                tools::ChartShowLines();
            }
            view = tools::chartNextView;
        }
    }
    shell::GraphScreenLeave(GRAPH_SCREEN);
}

void GraphShowPicked(int16_t commonScale, int16_t xStep) {
    const int count = std::clamp<int>(tools::ChartSlotTable.count, 0, 4);
    graphSeriesList.count = 0;
    for (int s = 0; s < count; ++s) {
        const int16_t row = tools::ChartSlotTable.indicator[static_cast<std::size_t>(s)];
        if (row < 0 || row >= HISTORY_ROWS) continue;
        graphSeriesList.row[static_cast<std::size_t>(graphSeriesList.count++)] = row;
    }
    commonScaleFlag = commonScale != 0 ? 1 : 0;
    graphXStep = xStep;
    ChartDrawIndicators();
}

}  // namespace zemb
