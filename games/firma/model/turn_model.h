// One turn of the manager game's firm: effects, the sales-plan check, capital and capacity,
// production, demand of the three markets, sales, costs, profit, tax, cash, assets, bankruptcy.
#pragma once
#include "firma/model/manager_state.h"
#include "shell/model/model_message.h"

namespace firma {

constexpr double DEPRECIATION_RATE = 0.12;
constexpr double STORAGE_COST_PER_UNIT = 8.5;
constexpr double PROFIT_TAX_RATE = 0.3;

enum class TurnOutcome {
    computed,          // the turn is counted and stored
    salesPlanTooHigh,  // refused: MSG_SALES_PLAN_TOO_HIGH; only the effects and the innovation sum changed
    bankrupt,          // debt above the assets: the turn is counted and stored once, the block stops
    bankruptAgain,     // F2 after the bankruptcy: no model step, the bankruptcy messages again
    noHistorySlot,     // refused before anything changed: MSG_TURN_HISTORY_FULL
};

struct TurnResult {
    TurnOutcome outcome = TurnOutcome::computed;
    bool capacityCut = false;  // production was cut to capacity: MSG_PLAN_ABOVE_CAPACITY first
};

// Message box (window 3), the cursor hidden while it shows.
constexpr shell::ModelMessage MSG_SALES_PLAN_TOO_HIGH = {"      ПЛАН СБЫТА ЗАВЫШЕН !", "", 1500, false};
constexpr shell::ModelMessage MSG_PLAN_ABOVE_CAPACITY = {"ПЛАН БОЛЬШЕ МОЩНОСТИ !", "", 1500, false};
// Bankruptcy: MSG_BANKRUPT, cleared, then the held-out line of BankruptcyHeldOutFormat with
// turnsInBlock while the turn heading shows TURN_HEADING_FORMAT (blue on cyan); 1500 ms, then both
// close.
constexpr shell::ModelMessage MSG_BANKRUPT = {" ВЫ БАНКРОТ !", "", 1500, false};
constexpr int BANKRUPT_HELD_OUT_MS = 1500;
constexpr const char* TURN_HEADING_FORMAT = " партия : %2d ";

// "ВЫ ПРОДЕРЖАЛИСЬ %d ПАРТИЮ" for 1, "... ПАРТИИ" for 2 to 4, "... ПАРТИЙ" otherwise.
const char* BankruptcyHeldOutFormat(int turnsInBlock);

// The sales plan above stock + min(production plan, capacity) + 0.5, or a negative stock: the
// form warns on entry and the turn is refused.
bool SalesPlanExceeds(const ManagerTurnState& state);

// Demand of market 0 .. 2 for the turn's effects and price in turn n of the block (turns computed
// before it): 0 without marketing, never below 0.
double MarketDemand(int market, double price, double marketingEffect, double innovationEffect, int n);

// The model step over state.decision: computed, salesPlanTooHigh or bankrupt. Counts nothing; a
// bankrupt firm keeps the state of the turn (K stays, depreciation is not set).
TurnResult TurnCompute(ManagerTurnState& state);

}  // namespace firma
