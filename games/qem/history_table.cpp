// F4: the month table and the quarter table of a block on the shell's paged table, the graphs of
// picked indicators from either.
#include "chart.h"
#include "keys.h"
#include "qem/history_binding.h"
#include "qem/history_graphs.h"
#include "qem/key_lines.h"
#include "qem/profile.h"
#include "qem/screens.h"
#include "qem/windows.h"
#include "turn_paged_table.h"
#include "window.h"

namespace qem {
namespace {

shell::TurnPagedTableHooks HooksOf(Session& s, HistoryKind kind, int16_t* viewed) {
    const bool months = kind == HistoryKind::Months;
    shell::TurnPagedTableHooks h;
    h.chart = &s.historyChart;
    if (months) {
        h.captions = MONTH_CAPTION;
    } else {
        h.captions = QUARTER_CAPTION;
    }
    h.currentBlock = s.model.history.blockNumber;
    h.chosenBlock = viewed;
    h.drawGraph = [&s, kind](int16_t key) {
        HistoryDrawGraph(s, kind, key == ui::KEY_F7 ? 1 : 0);
        HistoryBind(s, kind, HistoryUse::Table);
    };
    return h;
}

}  // namespace

int16_t HistoryShowQuarters(Session& s) {
    // The quarter table starts on the month table's block; a block chosen here is its own.
    const int16_t monthBlock = s.viewedBlock;
    HistoryBind(s, HistoryKind::Quarters, HistoryUse::Table);
    shell::TurnPagedTableHooks h = HooksOf(s, HistoryKind::Quarters, &s.viewedBlock);
    h.firstBlock = monthBlock;
    h.endKey = [](int16_t key) {
        if (key != ui::KEY_PGUP) return false;
        ui::WinClear(WIN_HISTORY);
        return true;
    };
    const int16_t key = shell::TurnPagedTableShow(kQuarterTable, h);
    s.viewedBlock = monthBlock;
    return key == ui::KEY_PGUP ? 0 : 1;
}

void HistoryShowTable(Session& s) {
    HistoryBind(s, HistoryKind::Months, HistoryUse::Table);
    shell::TurnPagedTableHooks h = HooksOf(s, HistoryKind::Months, &s.viewedBlock);
    h.endKey = [&s](int16_t key) {
        if (key != ui::KEY_PGDN) return false;
        ui::WinClear(WIN_HISTORY);
        if (HistoryShowQuarters(s) == 1) return true;
        HistoryBind(s, HistoryKind::Months, HistoryUse::Table);
        shell::TurnPagedTableShowAgain(kMonthTable, MONTH_CAPTION, s.viewedBlock);
        return false;
    };
    shell::TurnPagedTableShow(kMonthTable, h);
}

}  // namespace qem
