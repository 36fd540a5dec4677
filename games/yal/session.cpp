/*
 * Builds the report from the game's results record and puts the session back to its starting
 * values.
 */
#include "yal/session.h"

#include "yal/profile.h"

namespace yal {

Session::Session() : report(kResults) {}

// Leaves random and the generator behind it alone, so a test's source stays in place.
void Session::Reset() {
    model.market = SecuritiesMarket{};
    model.engine = TurnState{};
    model.history = SecuritiesHistory{};
    graphDriver = 0;
    restartResult = 0;
    lastKey = 0;
    seriesColors = SERIES_COLORS;
    marketKind = MarketKind::shares;
    operationRow = 0;
    tradeQuantity = 0;
    menuItem = 0;
    chart = HistoryChartState{};
    dynamicsChart.Reset();
    report = shell::ResultsReport(kResults);
}

}  // namespace yal
