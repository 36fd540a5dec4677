// One month of the accounting game's enterprise: production function, production, demand of the
// three markets, sales and stock, costs, taxes, profit, the cash check and the operations' amounts.
#pragma once
#include "qem/model/business_operations.h"
#include "qem/model/month_state.h"
#include "random.h"
#include "shell/model/model_message.h"

namespace qem {

constexpr double DEPRECIATION_RATE = 0.12;
constexpr double UNIT_PRODUCTION_COST = 15;

enum class MonthOutcome {
    computed,       // show MSG_MONTH_COMPUTED; K has become K'
    cashShort,      // show MSG_CASH_SHORT and open the plan screen again
    noHistorySlot,  // show MSG_MONTH_HISTORY_FULL (from GameComputeMonth only)
};

// Message box of the game (window 7).
constexpr shell::ModelMessage MSG_MONTH_COMPUTED = {"           Расчет произведен ", "", 1000, false};
constexpr shell::ModelMessage MSG_CASH_SHORT = {" НЕ ХВАТАЕТ СРЕДСТВ .  ИЗМЕНИТЕ ПЛАН !", "", 1200, false};

// The demand of market 0 .. 2 at a price in month n of the block (months computed before it), with
// the market's shift; never below 0.
double MarketDemand(int market, double price, int n, double shift);

// One pass of the model over the plan in the state. settlementDebit is the debit balance of the
// settlement account (51), which becomes the model's cash in the first month of a quarter.
// cashShort: the stock and the cash are put back, postingPending is cleared; every other value
// of the pass stays (the operative panel shows it), K is unchanged and the amounts are not set.
// computed: K = K', the amounts of the 25 operations are set. The caller counts the month.
MonthOutcome MonthCompute(AccountingMonthState& month, const TaxRates& taxes, const DemandShift& shift,
                          float settlementDebit, BusinessOperations& operations);

// One demand shift drawn for market 0 .. 2: seeds random from the clock, then one draw r gives
// A = 10 - [21 r / 32768] whole units, B = (100 - [201 r / 32768]) / 10 or
// C = (1000 - [2001 r / 32768]) / 100. The start-up draws the three in this order on the program's
// source.
float DemandShiftDraw(int market, pc::RandomSource& random);

}  // namespace qem
