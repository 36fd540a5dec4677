// The plan screens: the forms on which the player sets the enterprise's decisions before a turn,
// and the projected finance statement of the plan.
#pragma once
#include <cstdint>

namespace zemb {

struct Session;

void EditProductionPlan(Session& s);
void EditFinancePlan(Session& s);
void EditMarketingPlan(Session& s);
void ShowPlanPreview(Session& s);

// Messages of the plan forms (window 7).
constexpr const char* MSG_OVER_CAPACITY = "   План выпуска превышает мощность ! ";
constexpr const char* MSG_ONE_CREDIT = " В партии можно взять только один кредит";
constexpr const char* MSG_REPAY_REFUSED = "  Согласно условиям кредит не принимается";
constexpr const char* MSG_COSTS_OVER_INFLOWS = "    Затраты превышают поступления ";
constexpr const char* MSG_SALES_OVER_STOCK = "По товару   план сбыта превышает наличие";
constexpr int MSG_SALES_OVER_STOCK_GAP = 10;  // where the good's number goes

}  // namespace zemb
