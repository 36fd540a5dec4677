// The company model and the exchange's price update.
#pragma once
#include "random.h"
#include "yal/model/market_state.h"

namespace yal {

// Start of a turn: seeds random from the clock, then each company's demand and offer counts, drawn by
// whether its profit rose since the previous turn start (4 draws a company, companies in order).
void MarketDrawCounts(SecuritiesMarket& market, pc::RandomSource& random);

// The turn's dividend and coupon income of both players, from holdings and the last dividends.
void PlayersComputeIncome(SecuritiesMarket& market);
// Adds each player's income to its cash and sets the incomes to 0.
void PlayersCreditIncome(SecuritiesMarket& market);

// Profits, dividends and totalProfit of turn turnNumber (1 for a block's first turn): seeds random
// from the clock, then one draw a company, companies in order. Adds to totalProfit.
void ExchangeComputeProfits(SecuritiesMarket& market, int turnNumber, pc::RandomSource& random);

// The bank rate set from the change of the total profit since the last change: |d| x 0.01 + 10,
// d the difference cut toward zero to a whole number and then to its low 16 bits, signed.
double BankRateFromProfitChange(double difference);

// The exchange's update after the second player's move of turn turnNumber: profits and dividends, the
// bank rate and the bond prices from it on turns 3, 6, 9, ..., then share and bond prices by this
// move's trades. The caller shows the profits afterwards.
void ExchangeUpdatePrices(SecuritiesMarket& market, int turnNumber, pc::RandomSource& random);

}  // namespace yal
