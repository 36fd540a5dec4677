// The projected finance statement of the current plan, shown before a turn is computed.
#pragma once
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"

namespace zemb {

struct PlanPreview {
    // inflows
    double workCap = 0;  // working capital the next turn starts from
    double credit = 0;   // sum of the takes
    double depositReturn = 0;
    double inflows = 0;
    // costs
    double production = 0;
    double transport = 0;
    double reconstruction = 0;
    double rnd = 0;
    double design = 0;
    double advertising = 0;
    double storage = 0;
    double amortisation = 0;
    double development = 0;
    double costs = 0;
    // balance
    double revenue = 0;  // as if every unit of the sales plan were sold
    double depositInterest = 0;
    double profit = 0;
    double tax = 0;
    double creditService = 0;  // sum of the repayments
    double netProfit = 0;
    double depositPut = 0;
    double newWorkCap = 0;
    double fixedAssets = 0;
    double depositLevel = 0;
    double obligations = 0;  // what is owed to the bank after the turn
    double balance = 0;      // inflows less costs
};

// The statement of the plan for the turn after turnsPlayed.
PlanPreview PlanComputePreview(const EnterpriseConfig& config, const EnterpriseState& state, int turnsPlayed);
// Keeps what the preview leaves for the next computation and the deposit field: the sums of the
// takes and repayments and the projected balance.
void PlanKeepPreview(const PlanPreview& preview, EnterpriseState& state);

}  // namespace zemb
