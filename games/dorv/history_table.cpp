// The firm history on the shell's paged table: the demand model of the block over it, the one-window
// and block graphs from it.
#include <algorithm>

#include "dorv/firm_screens.h"
#include "dorv/history_graphs.h"
#include "dorv/profile.h"
#include "dorv/windows.h"
#include "keys.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace dorv {
namespace {

constexpr const char* LINEAR_LINE = "     ЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА";
constexpr const char* NONLINEAR_LINE = "    НЕЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА";
constexpr unsigned NO_HISTORY_MS = 1500;

// The model of the shown block's first turn, in its window over the table.
void ShowModelLine(const Session& s) {
    const tools::ChartBlockSpan span =
        tools::ChartBlockRangeOf(kChartSpec.blockRule, s.model.firm.blockTable, s.chosenBlock);
    const float model =
        FirmHistoryAt(s.model.firmHistory, FIRM_ROW_MODEL, std::clamp(span.first, 0, FIRM_LAST_SLOT));
    ui::WinClose(WIN_MODEL_TITLE);
    ui::WinOpen(WIN_MODEL_TITLE);
    ui::WinPutsAt(WIN_MODEL_TITLE, 0, 0, model == DEMAND_LINEAR ? LINEAR_LINE : NONLINEAR_LINE);
}

}  // namespace

void HistoryShowTable(Session& s) {
    tools::ChartBind(s.dynamicsChart, FirmHistoryBinding(s));
    const shell::TurnPagedTableHooks hooks{
        .chart = &s.dynamicsChart,
        .captions = FIRM_CAPTIONS,
        .currentBlock = s.model.firm.currentBlock,
        .chosenBlock = &s.chosenBlock,
        .showBlock = [&s] { ShowModelLine(s); },
        .leave = [] { ui::WinClose(WIN_MODEL_TITLE); },
        .emptyBlock = ShowNoHistory,
        .drawGraph =
            [&s](int16_t key) {
                if (key == ui::KEY_F6) {
                    HistoryDrawDynamics(s, FirmHistoryBinding(s));
                } else {
                    HistoryDrawBlockGraph(s, FirmHistoryBinding(s));
                }
            },
    };
    shell::TurnPagedTableShow(kHistoryTable, hooks);
}

void ShowNoHistory() {
    ui::WinOpenExploding(WIN_NO_HISTORY);
    ui::WinPutsAt(WIN_NO_HISTORY, 0, 1, "     В истории нет информации");
    pc::delay(NO_HISTORY_MS);
    ui::WinClose(WIN_NO_HISTORY);
}

}  // namespace dorv
