// A month: the plan screen, then the model, until the month is computed or the plan is left.
#include "qem/game.h"
#include "qem/key_lines.h"

namespace qem {

bool GameComputeTurn(Session& s) {
    for (;;) {
        KeyLegendShow(KeyLine::Plan);
        if (PlanEnterMonth(s) != 0) return false;
        switch (GameComputeMonth(s.model)) {
            case MonthOutcome::computed:
                GameShowMessage(MSG_MONTH_COMPUTED);
                return true;
            case MonthOutcome::cashShort:
                GameShowMessage(MSG_CASH_SHORT);
                break;  // the plan screen again, with the plan as chosen
            case MonthOutcome::noHistorySlot:
                GameShowMessage(MSG_MONTH_HISTORY_FULL);
                return false;
        }
    }
}

}  // namespace qem
