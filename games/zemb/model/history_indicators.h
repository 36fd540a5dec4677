// The indicators a turn leaves for the history table and the block market table.
#pragma once
#include <array>

#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"

namespace zemb {

constexpr int HISTORY_ROWS = 58;
constexpr int HISTORY_CAPTION_LEN = 24;
extern const std::array<const char*, HISTORY_ROWS> HISTORY_CAPTIONS;  // code page 866

// Row numbers of the history table.
enum HistoryRow {
    ROW_PRODUCTION = 0,      // + good
    ROW_AMORTISATION = 3,    // + good
    ROW_DEVELOPMENT = 6,     // + good
    ROW_RECONSTRUCTION = 9,  // + good
    ROW_BORROWED = 12,
    ROW_DEPOSIT = 13,
    ROW_RND = 14,
    ROW_DESIGN = 15,
    ROW_ADVERTISING = 16,
    ROW_PLAYER_PRICE = 17,  // + good
    ROW_DEMAND = 20,        // + good
    ROW_SUPPLY = 23,        // + good
    ROW_PLAYER_SOLD = 26,   // + good
    ROW_MARKET_PRICE = 29,  // + good
    ROW_INFLOWS = 32,
    ROW_COSTS = 33,
    ROW_PROFITABILITY = 34,
    ROW_REVENUE = 35,
    ROW_PROFIT = 36,
    ROW_TAX = 37,
    ROW_NET_PROFIT = 38,
    ROW_NEW_WORK_CAP = 39,
    ROW_FIXED_ASSETS = 40,
    ROW_CREDIT_SERVICE = 41,
    ROW_DEPOSIT_INTEREST = 42,
    ROW_CAPACITY = 43,       // + good
    ROW_FIXED_CAPITAL = 46,  // + good
    ROW_STAFF = 49,          // + good
    ROW_UNIT_COST = 52,      // + good
    ROW_STOCK = 55,          // + good
};

// The 58 indicators of the turn just computed (turnsPlayed as in that computation).
std::array<float, HISTORY_ROWS> HistoryIndicators(const EnterpriseConfig& config,
                                                  const EnterpriseState& state, int turnsPlayed);

// The block market table's column of a turn: row = indicator x 15 + good x 5 + market, with the
// indicators demand, supply, the player's sales and the average price.
constexpr int MARKET_INDICATORS = 4;
constexpr int MARKET_TABLE_ROWS = MARKET_INDICATORS * GOODS * MAX_MARKETS;
std::array<float, MARKET_TABLE_ROWS> BlockMarketIndicators(const EnterpriseConfig& config,
                                                           const EnterpriseState& state);

// The player's average price of a good over the markets in play with a positive price (0 if none).
double PlayerAveragePrice(const EnterpriseConfig& config, const EnterpriseState& state, int good);

}  // namespace zemb
