/*
 * Ties each report to its entry in kResults and puts the session back to its start values.
 */
#include "klint/session.h"

#include "klint/profile.h"

namespace klint {

Session::Session() : researchReport(kResults, 0), planReport(kResults, 1) {}

// The random source and its generator are not touched, so a source set by a test stays in place
// and draws continue from where they were.
void Session::Reset() {
    model.costValue = COST_VALUE_DEFAULT;
    model.research = ResearchRun{};
    model.researchHistory = ResearchHistory{};
    model.plan = PlanSheet{};
    model.planHistory = PlanHistory{};
    gameMode = GameMode::MainMenu;
    graphDriver = 0;
    graphMode = 0;
    graphArea = GraphArea{};
    menuItem = 0;
    viewedBlock = 1;
    historyChart.Reset();
    // The indices must match those in the constructor.
    researchReport = shell::ResultsReport(kResults, 0);
    planReport = shell::ResultsReport(kResults, 1);
    programDir.clear();
}

}  // namespace klint
