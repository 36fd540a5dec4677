// The state of a game in progress: the plans, the enterprise's finance and assets, the markets.
#pragma once
#include <array>
#include <cstdint>

#include "zemb/model/enterprise_config.h"

namespace zemb {

constexpr int MAX_TURNS = 12;                 // turns a block holds after its opening state
constexpr int TURN_SLOTS = MAX_TURNS + 1;     // fixed capital and capacity: slot 0 the start, slot t turn t
constexpr int CAPITAL_SLOTS = MAX_TURNS + 2;  // working capital: slot t is read by turn t, t + 1 written

// Turns after its take before a medium- or long-term credit may be repaid.
constexpr int16_t REPAY_WAIT_MEDIUM = 3, REPAY_WAIT_LONG = 6;

template <typename T>
using PerEnterprise = std::array<T, MAX_ENTERPRISES>;
using GoodMarket = PerGood<PerMarket<float>>;  // [good][market]

// Index 0 of a per-enterprise table is the player, 1 to 3 the computer competitors.
struct EnterpriseState {
    // --- plan ---
    PerEnterprise<PerGood<float>> prodPlan{};  // competitors' rows are drawn by the market step
    PerGood<float> amortPlan{};
    PerGood<float> devPlan{};    // development
    PerGood<float> reconPlan{};  // reconstruction as entered
    PerEnterprise<PerGood<float>> recon{};
    PerEnterprise<PerGood<float>> rnd{};  // R&D; row 0 is the player's plan
    PerGood<float> design{};              // the player's design per good
    GoodMarket adv{};                     // the player's advertising per good and market
    PerEnterprise<GoodMarket> price{};
    PerEnterprise<GoodMarket> salesPlan{};  // quantity shipped to each market
    PerKind<float> creditTake{};
    PerKind<float> creditRepay{};
    float depositPut = 0;
    float depositWithdraw = 0;
    int16_t salesPlanChecked = 0;  // set by the marketing form when a sales quantity is entered

    // --- per enterprise ---
    PerEnterprise<float> designTotal{};
    PerEnterprise<PerMarket<float>> advMkt{};  // advertising per market
    PerEnterprise<float> advTotal{};
    PerEnterprise<PerGood<float>> stock{};
    PerEnterprise<GoodMarket> sold{};
    PerEnterprise<PerMarket<float>> soldMkt{};

    // --- production assets (the player) ---
    PerGood<std::array<float, TURN_SLOTS>> fixCap{};  // [good][slot]
    PerGood<std::array<float, TURN_SLOTS>> cap{};     // [good][slot]; turn t produces within slot t - 1
    PerGood<float> staff{};
    PerGood<float> unitCost{};

    // --- finance (the player) ---
    std::array<float, CAPITAL_SLOTS> workCap{};  // working capital; slot 1 is the initial one
    float curWorkCap = 0;
    PerKind<float> debt{};
    float borrowed = 0;  // borrowed capital
    float creditTakenTotal = 0;
    float repaidTotal = 0;
    float creditService = 0;
    float maxCredit = 0;
    float deposit = 0;
    float depositInterest = 0;
    float totalInflows = 0;
    float totalCosts = 0;
    float fixedCosts = 0;
    float prodCost = 0;
    float storageCost = 0;
    PerMarket<float> transCost{};
    float transTotal = 0;
    GoodMarket revenue{};
    PerMarket<float> revenueMkt{};
    float revenueTotal = 0;
    float profit = 0;
    float tax = 0;
    float netProfit = 0;
    float newWorkCap = 0;
    float fixedAssets = 0;
    float reconTotal = 0;
    float rndTotal = 0;
    float amortTotal = 0;
    float devTotal = 0;

    // --- credit bookkeeping ---
    int16_t creditKind = CREDIT_LONG;  // kind of the current credit
    int16_t creditTakenTurn = 0;       // turnsPlayed when it was taken
    int16_t earliestRepayTurn = 0;     // medium- and long-term credits
    float overdueFlag = 0;             // 1.0 while a credit is overdue
    float overdueNotice = 0;           // 1.0 after a credit was taken, until the overdue message is shown

    // --- last-turn copies and the projection of the next turn ---
    float lastCreditTaken = 0;
    float lastDepositPut = 0;
    float lastDepositWithdrawn = 0;
    float lastDeposit = 0;
    float projectedCosts = 0;
    float projectedBalance = 0;

    // --- markets of the last turn ---
    PerMarket<float> demandLevel{};
    GoodMarket demand{};
    GoodMarket money{};  // buyers' money
    PerEnterprise<PerGood<float>> tech{};
    PerEnterprise<GoodMarket> attract{};
    GoodMarket supply{};
    GoodMarket avgPrice{};
    PerGood<float> totalDemand{};
    PerGood<float> totalSupply{};
    PerGood<float> playerSold{};
    PerGood<float> marketAvgPrice{};
};

// Clears the turn totals, the takes and repayments, the debts and the player's stock.
void ResetTurnTotals(EnterpriseState& state);
// Initial plan and market state of all enterprises.
void GameInitState(EnterpriseState& state);
// The start values a configuration gives: the initial credit as a take, working capital, deposit,
// fixed capital, capacity and staff of slot 0, unit costs, stocks, production and sales plans.
void ConfigApplyStart(const EnterpriseConfig& config, EnterpriseState& state, int turnsPlayed);
// A block's state before its opening computation: a fresh state, the configuration's start
// values and the initial plan.
void GameStartBlock(const EnterpriseConfig& config, EnterpriseState& state, int turnsPlayed);

}  // namespace zemb
