// The market half of a turn: buyers' money, demand, attractiveness, the competitors' decisions,
// ranking and serving of the buyers, sales and revenue; and the market totals.
#pragma once
#include "random.h"
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"

namespace zemb {

// Weights of technology (W0) and of marketing (W1) in the attractiveness, per market.
constexpr PerMarket<double> TECH_WEIGHT = {0.5, 0.8, 0.2, 0.2, 0.5};
constexpr PerMarket<double> MARKETING_WEIGHT = {0.2, 0.1, 0.1, 0.6, 0.1};
constexpr double PLACED_SCORE = -5.0;  // score of an enterprise already ranked

// Demand level of a market at turn t, before the random addition.
double MarketDemandLevel(const EnterpriseConfig& config, int market, int t);
// The random whole number 0 to 5 added to a demand level (one draw).
int MarketDemandNoise(pc::RandomSource& random);
// Demand multiplier of a good's marketing spend K when the player has no competitors.
double MarketingFactor(int good, double spend);

// Serving order of the enterprises in play by their scores (highest first; ties keep the order
// of the scan).
PerEnterprise<int> MarketRank(const PerEnterprise<double>& scores, int enterprises);

struct MarketOffer {
    double quantity = 0;  // sales plan for this good and market
    double price = 0;
};
// Quantities sold to the buyers of one good in one market, served in the given order until the
// demand or their money is used up.
PerEnterprise<double> MarketServe(double demand, double money, const PerEnterprise<MarketOffer>& offers,
                                  const PerEnterprise<int>& order, int enterprises);

// Step of the turn: money, demand, the competitors' draws, the sale and the player's revenue.
// avgAdv and avgDesign are the averages over all enterprises and goods of advertising and design.
// The draws, in order: each market's demand noise, then the competitors' decisions.
void MarketRunTurn(const EnterpriseConfig& config, EnterpriseState& state, int t, double avgAdv,
                   double avgDesign, pc::RandomSource& random);
// Market totals after the turn: demand, supply, the player's sales and the average prices.
void MarketTotals(const EnterpriseConfig& config, EnterpriseState& state);

}  // namespace zemb
