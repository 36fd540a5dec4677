// F4: the history table on the shell's paged table, the graphs of picked indicators from it.
#include "firma/history.h"
#include "firma/history_captions.h"
#include "firma/key_lines.h"
#include "firma/profile.h"
#include "firma/topics.h"
#include "help.h"
#include "keys.h"
#include "turn_paged_table.h"

namespace firma {

void HistoryShowTable(Session& s) {
    HistoryBind(s, HistoryUse::Table);
    shell::TurnPagedTableHooks h;
    h.chart = &s.historyChart;
    h.captions = HISTORY_CAPTIONS;
    h.currentBlock = s.model.blockNumber;
    h.chosenBlock = &s.viewedBlock;
    h.drawGraph = [&s](int16_t key) {
        HistoryDrawGraph(s, key == ui::KEY_F7 ? 1 : 0);
        HistoryBind(s, HistoryUse::Table);
    };
    shell::TurnPagedTableShow(kHistoryTable, h);
}

void HistoryShow(Session& s) {
    ui::HelpSetTopic(topic::HISTORY);
    HistoryShowTable(s);
    KeyLegendShow(KeyLine::Form);
}

}  // namespace firma
