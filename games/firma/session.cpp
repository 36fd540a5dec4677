/*
 * Gives the program-wide state its starting values; the constructor just binds the report to its
 * settings, and Reset builds the first block in a fresh model.
 */
#include "firma/session.h"

#include "firma/profile.h"

namespace firma {

Session::Session() : report(kResults) {}

void Session::Reset() {
    model = ManagerModelState{};
    GameStartBlock(model);
    graphDriver = 0;
    graphMode = 0;
    formRow = FormRow::ProductionPlan;
    exitActive = 0;
    report = shell::ResultsReport(kResults);
    viewedBlock = 1;
    commonScaleFlag = 0;
    seriesColors = SERIES_COLORS;
    tableBlocks = {};
    chartBlocks = {};
    historyChart.Reset();
}

}  // namespace firma
