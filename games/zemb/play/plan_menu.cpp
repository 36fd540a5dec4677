// The plan bar: production, finance, marketing forms and the plan preview.
#include "bar_menu.h"
#include "zemb/game.h"
#include "zemb/play/plan.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {

void PlanMenu() {
    static const shell::BarItem items[] = {
        {.topic = topic::PRODUCTION_PLAN, .open = EditProductionPlan},
        {.topic = topic::FINANCE_PLAN, .open = EditFinancePlan},
        {.topic = topic::MARKETING_PLAN, .open = EditMarketingPlan},
        {.topic = topic::PLAN_PREVIEW, .open = ShowPlanPreview, .cursor = false}};
    shell::BarMenuRun({.menu = MENU_PLAN_BAR, .item = &hMenuItem, .items = items, .keyLine = [] {
                           KeyLegendShow(KeyLine::Screen);
                       }});
}

}  // namespace zemb
