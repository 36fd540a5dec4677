// The three panels of a finance statement (inflows, costs, balance of capital) in windows 38 to 40:
// the finance screen shows the last turn's, the plan preview the projected ones.
#pragma once

namespace zemb {

struct StatementFigures {
    // inflows
    double workCap = 0, credit = 0, depositReturn = 0, inflows = 0;
    // costs
    double production = 0, transport = 0, reconstruction = 0, rnd = 0, design = 0, advertising = 0,
           storage = 0, amortisation = 0, development = 0, costs = 0;
    // balance of capital
    double revenue = 0, depositInterest = 0, profit = 0, tax = 0, creditService = 0, netProfit = 0,
           depositPut = 0, newWorkCap = 0, fixedAssets = 0, depositLevel = 0, obligations = 0;
};

void StatementShowPanels(const StatementFigures& f);
void StatementClosePanels();

}  // namespace zemb
