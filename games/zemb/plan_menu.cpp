// The plan bar: production, finance, marketing forms and the plan preview.
#include "cursor.h"
#include "game.h"
#include "menu.h"
#include "plan.h"
#include "screens.h"
#include "topics.h"

namespace zemb {

// Serves the plan bar until the result is something other than an item: that becomes -1, reaches
// the default case and closes the bar. The shared hMenuItem is zeroed on entry and on leaving, so
// neither this bar nor the next one starts from an old position.
void PlanMenu() {
    hMenuItem = 0;
    for (;;) {
        KeyLegendShow(KeyLine::Screen);
        const ui::MenuResult chosen = ui::HMenuRun(MENU_PLAN_BAR);
        switch (chosen.IsItem() ? chosen.item : -1) {
            case 0:
                GameSetTopic(topic::PRODUCTION_PLAN);
                ui::CursorShow();
                EditProductionPlan();
                break;
            case 1:
                GameSetTopic(topic::FINANCE_PLAN);
                ui::CursorShow();
                EditFinancePlan();
                break;
            case 2:
                GameSetTopic(topic::MARKETING_PLAN);
                ui::CursorShow();
                EditMarketingPlan();
                break;
            case 3:
                GameSetTopic(topic::PLAN_PREVIEW);
                ShowPlanPreview();
                break;
            default:
                hMenuItem = 0;
                ui::HMenuClose(MENU_PLAN_BAR);
                return;
        }
        // The three forms need the text cursor for typing, so it is hidden again before the bar
        // returns. The preview passes here too, though it didn't ask for the cursor.
        ui::CursorHide();
    }
}

}  // namespace zemb
