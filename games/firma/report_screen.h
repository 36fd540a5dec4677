// The main screen: the operative report (window 0) with the indicators of the last computed turn
// and their change, the markets' demand (window 9), the decision form (window 5) and the turn
// heading (window 8).
#pragma once
#include "firma/session.h"

namespace firma {

// History rows 0 - 15 are the report's rows; the assets are the last of them.
constexpr int REPORT_HISTORY_ROWS = 16;
constexpr int ASSETS_ROW = 15;
// Report row (interior row of window 0) of history rows 0 - 15.
constexpr int ReportRowOf(int historyRow) {
    return historyRow < 8 ? historyRow + 2 : historyRow < 12 ? historyRow + 3 : historyRow + 4;
}
constexpr int REPORT_VALUE_COL = 24;
constexpr int REPORT_WIDE_COL = 20;  // assets above WIDE_ASSETS
constexpr double WIDE_ASSETS = 999999;
constexpr int DEMAND_VALUE_COL = 12;

// Change of a history row against the slot before: 0 while no turn is computed in the block.
double ReportChange(const ManagerModelState& model, int historyRow);

// The fixed texts of the report, the demand panel and the form, and the decision values.
void GameDrawReportFrame(Session& session);
// The values and their changes in the report and the demand panel.
void GameShowReport(const Session& session);
// " начало игры " before the block's first turn, then " партия : %2d ".
void GameShowTurnHeading(const Session& session);

// The main screen afresh: the desktop, the windows (the form opening as it explodes), the report,
// the key line of the form and the turn heading.
void GameOpenScreen(Session& session);

}  // namespace firma
