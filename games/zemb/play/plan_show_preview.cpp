// The projected finance statement of the plan, before the turn is computed.
#include "keyreader.h"
#include "keys.h"
#include "window.h"
#include "zemb/game.h"
#include "zemb/model/plan_preview.h"
#include "zemb/play/plan.h"
#include "zemb/play/statement_panels.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {

// Computes the plan's projected statement from the configuration, the state and the turns played,
// and hands the result to PlanKeepPreview together with the state. The figures are then copied one
// by one into the record that the shared statement panels draw. After that it waits for keys: F4
// visits the history table and Esc closes the panels and the backdrop.
void ShowPlanPreview(Session& s) {
    const PlanPreview p = PlanComputePreview(s.config, s.state, s.turnsPlayed);
    PlanKeepPreview(p, s.state);
    ui::WinOpen(WIN_BACKDROP);
    StatementFigures f;
    f.workCap = p.workCap;
    f.credit = p.credit;
    f.depositReturn = p.depositReturn;
    f.inflows = p.inflows;
    f.production = p.production;
    f.transport = p.transport;
    f.reconstruction = p.reconstruction;
    f.rnd = p.rnd;
    f.design = p.design;
    f.advertising = p.advertising;
    f.storage = p.storage;
    f.amortisation = p.amortisation;
    f.development = p.development;
    f.costs = p.costs;
    f.revenue = p.revenue;
    f.depositInterest = p.depositInterest;
    f.profit = p.profit;
    f.tax = p.tax;
    f.creditService = p.creditService;
    f.netProfit = p.netProfit;
    f.depositPut = p.depositPut;
    f.newWorkCap = p.newWorkCap;
    f.fixedAssets = p.fixedAssets;
    f.depositLevel = p.depositLevel;
    f.obligations = p.obligations;
    StatementShowPanels(f);
    for (;;) {
        // Shown again on every pass, so the legend is restored after the history table.
        KeyLegendShow(KeyLine::InfoScreen);
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_F4) {
            // The topic is switched for the visit and set back afterwards.
            GameSetTopic(topic::HISTORY);
            HistoryShowTable(s);
            GameSetTopic(topic::PLAN_PREVIEW);
        }
    }
    StatementClosePanels();
    ui::WinClose(WIN_BACKDROP);
}

}  // namespace zemb
