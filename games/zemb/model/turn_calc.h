// One turn of the enterprise game: plan checks, costs, credits, deposit, tax, capital, capacity and
// unit costs around the markets.
#pragma once
#include "random.h"
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"

namespace zemb {

enum class TurnCode {
    ok,
    salesPlan,    // the sales plan of a good exceeds its stock plus production
    capacity,     // first turn: production above the capacity
    notFinanced,  // costs above the inflows
    deposit,      // what is left after the costs does not cover the deposit put
    blockFull,    // every turn of the block has been played
};

struct TurnMessage {
    const char* text;  // code page 866
    int ms;            // how long it is shown
};

constexpr TurnMessage MSG_SALES_PLAN = {"          Измените план сбыта", 1000};
constexpr TurnMessage MSG_CAPACITY = {"   План выпуска превышает мощность ! ", 1000};
constexpr TurnMessage MSG_NOT_FINANCED = {"      План не обеспечен финансами", 1000};
constexpr TurnMessage MSG_DEPOSIT = {"      Измените депозитный вклад  ", 1000};
constexpr TurnMessage MSG_BLOCK_FULL = {" Сыграны все 12 партий блока. Нажмите F9", 2000};
constexpr TurnMessage MSG_OVERDUE = {"  Не возвращен кредит. Ставка удвоена !", 2000};
constexpr TurnMessage MSG_OPENING_NOT_FINANCED = {"  Увеличьте начальный оборотный капитал", 2000};

// The message of a rejected turn ({"", 0} for ok).
TurnMessage TurnCodeMessage(TurnCode code);

struct TurnResult {
    TurnCode code = TurnCode::ok;
    bool overdueNotice = false;  // show MSG_OVERDUE: a credit taken by the player became overdue
};

constexpr double STORAGE_COST_PER_UNIT = 4.3;  // a turn's storage of a unit of stock

// Computes turn t (turnsPlayed, counting this turn: 1 to MAX_TURNS), the markets drawing from
// random. A rejected turn leaves the state as it was and draws nothing.
TurnResult GameComputeTurn(const EnterpriseConfig& config, EnterpriseState& state, int t,
                           pc::RandomSource& random);

// The opening state of a block, computed as turn 1. The first turn is computed at t = 1 again and
// starts from working capital slot 1, so the opening's initial credit is handed to that slot and
// bears interest from the first turn on.
TurnResult GameComputeOpening(const EnterpriseConfig& config, EnterpriseState& state,
                              pc::RandomSource& random);

// The first good (0 to 2) whose sales plan over the markets exceeds its stock plus production,
// -1 when none does.
int PlanFirstOversoldGood(const EnterpriseConfig& config, const EnterpriseState& state);

// (1 + inflation / 100) to the power n.
double InflationFactor(const EnterpriseConfig& config, int n);
// Transport cost of the player's sales plan in a market at turn t.
double TransportCost(const EnterpriseConfig& config, const EnterpriseState& state, int market, int t);

}  // namespace zemb
