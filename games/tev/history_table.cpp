// F4: the turns of a block on the shell's paged table, the kind of each turn above its
// indicators; another block, and the graphs of picked indicators.
#include <cstdio>

#include "keys.h"
#include "screen.h"
#include "tev/history_binding.h"
#include "tev/history_graphs.h"
#include "tev/profile.h"
#include "tev/screens.h"
#include "tev/windows.h"
#include "turn_paged_table.h"

namespace tev {
namespace {

constexpr int16_t TITLE_COL = 13;
constexpr uint8_t TITLE_ATTR = 0x1E;

// The title over the one the window drew, and the viewed block's number into its gap.
void ShowTitle(const Session& s) {
    ui::ScrPutText(TITLE_COL, 0, HISTORY_TITLE, TITLE_ATTR);
    char number[8];
    std::snprintf(number, sizeof number, "%d", s.viewedBlock);
    ui::ScrPutText(kHistoryTable.blockNumber.col, kHistoryTable.blockNumber.row, number,
                   kHistoryTable.blockNumberAttr);
}

// Row 0: the kind of the turn's auction, American above 0.
const char* KindText(std::size_t row, float value) {
    if (row != static_cast<std::size_t>(ROW_KIND)) return nullptr;
    return value > 0 ? "       А" : "       Г";
}

}  // namespace

void HistoryShowTable(Session& s) {
    s.viewedBlock = s.model.blockNumber;
    HistoryBind(s);
    shell::TurnPagedTableHooks h;
    h.chart = &s.historyChart;
    h.captions = HISTORY_CAPTIONS;
    h.currentBlock = s.model.blockNumber;
    h.chosenBlock = &s.viewedBlock;
    h.showBlock = [&s] { ShowTitle(s); };
    h.valueText = KindText;
    h.drawGraph = [&s](int16_t key) { HistoryDrawGraph(s, key == ui::KEY_F7 ? 1 : 0); };
    shell::TurnPagedTableShow(kHistoryTable, h);
    s.viewedBlock = s.model.blockNumber;
}

}  // namespace tev
