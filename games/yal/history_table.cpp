#include "yal/history_table.h"

namespace yal {

void HistoryShowTable(Session& s) {
    s.model.engine.shownBlock = s.model.engine.blockCount;
}

}  // namespace yal
