// The plan bar: production, finance, marketing forms and the plan preview.
#include "cursor.h"
#include "game.h"
#include "menu.h"
#include "plan.h"
#include "screens.h"

namespace zemb {

void PlanMenu() {
    hMenuItem = 0;
    for (;;) {
        KeyLegendShow(1);
        const int item = ui::HMenuRun(MENU_PLAN_BAR);
        switch (item) {
            case 0:
                GameSetTopic(" 23     ");
                ui::CursorShow();
                EditProductionPlan();
                break;
            case 1:
                GameSetTopic(" 24     ");
                ui::CursorShow();
                EditFinancePlan();
                break;
            case 2:
                GameSetTopic(" 25     ");
                ui::CursorShow();
                EditMarketingPlan();
                break;
            case 3:
                GameSetTopic(" plan   ");
                ShowPlanPreview();
                break;
            default:
                hMenuItem = 0;
                ui::HMenuClose(MENU_PLAN_BAR);
                return;
        }
        ui::CursorHide();
    }
}

}  // namespace zemb
