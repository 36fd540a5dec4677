// The plan bar: production, finance, marketing forms and the plan preview.
#include "bar_menu.h"
#include "zemb/game.h"
#include "zemb/play/plan.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {

// Runs the plan bar, whose items open the three editing forms and the preview through callbacks on
// the same session. The bar works on the session's hMenuItem by pointer, so its position outlives
// the call. Only the preview sets cursor to false.
void PlanMenu(Session& s) {
    const shell::BarItem items[] = {
        {.topic = topic::PRODUCTION_PLAN, .open = [&s] { EditProductionPlan(s); }},
        {.topic = topic::FINANCE_PLAN, .open = [&s] { EditFinancePlan(s); }},
        {.topic = topic::MARKETING_PLAN, .open = [&s] { EditMarketingPlan(s); }},
        {.topic = topic::PLAN_PREVIEW, .open = [&s] { ShowPlanPreview(s); }, .cursor = false}};
    shell::BarMenuRun({.menu = MENU_PLAN_BAR, .item = &s.hMenuItem, .items = items, .keyLine = [] {
                           KeyLegendShow(KeyLine::Screen);
                       }});
}

}  // namespace zemb
