#include "nelb/history_keys.h"

#include "chart.h"
#include "graph_picture.h"
#include "indicator_picker.h"
#include "nelb/history_captions.h"
#include "nelb/history_graphs.h"
#include "nelb/key_lines.h"
#include "nelb/pie_chart.h"
#include "nelb/profile.h"
#include "nelb/windows.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace nelb {
namespace {

constexpr uint32_t NOTICE_MS = 1000;

void ShowTooFewTurns() {
    ui::WinOpenExploding(WIN_GRAPH_NOTICE);
    ui::WinPutsAt(WIN_GRAPH_NOTICE, 0, 1, "  Недостаточно точек для графика ");
    pc::delay(NOTICE_MS);
    ui::WinClose(WIN_GRAPH_NOTICE);
}

}  // namespace

void HistoryGraphKey(Session& s, HistoryGraph graph) {
    const tools::ChartBlockSpan block = HistoryBlockSpan(s, s.shownBlock);
    if (block.count < 2) {
        ShowTooFewTurns();
        return;
    }
    KeyLegendShow(KeyLine::IndicatorPicker);
    const shell::IndicatorPicker& picker = graph == HistoryGraph::Dynamics ? kPicker : kBlockPicker;
    if (!shell::ChartPickIndicators(picker, CAPTION_X, CAPTION_Y, TABLE_CAPTIONS)) return;
    tools::chartRight = shell::GRAPH_RIGHT;
    tools::chartTurnStep = static_cast<int16_t>((shell::GRAPH_RIGHT - tools::chartLeft) / (block.count - 1));
    if (graph == HistoryGraph::Dynamics) {
        HistoryDrawDynamics(s);
    } else {
        HistoryDrawBlockGraph(s);
    }
}

void HistoryPieKey(Session& s) {
    KeyLegendShow(KeyLine::PieChooser);
    if (PieChooseSeries(s, CAPTION_X, CAPTION_Y) != 0) return;
    tools::chartRight = shell::GRAPH_RIGHT;
    PieDrawTurn(s);
}

}  // namespace nelb
