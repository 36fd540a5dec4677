// The market of a block: its set-up, and each turn the sorting of the five sellers by price, the
// clearing of the money demand in that order, the turn's means, profits and leader.
#pragma once
#include "nelb/model/model_state.h"
#include "random.h"

namespace nelb {

// Money demand 4000 + r(201) - r(201), the computer firms' sizes, the five starting prices and
// the computer firms' quantities; types 1 and 4 stay out of the first turn. Expects the firms in
// the order of types 0 to 4 (GameInitState). Seeds random from the clock before the demand and again
// before the prices.
void MarketSetUpBlock(NelbModelState& state, pc::RandomSource& random);

// Ascending order of price by exchanges of whole records; equal prices may change places.
void MarketSortByPrice(Firms& firms);

// Spends the money demand on the sorted firms: fraction and salesPercent of each; returns the
// money left before the first firm that could not be served in full.
double MarketClear(Firms& firms, double moneyDemand);

// The turn with the player's plan (planPrice, planQuantity): sorting, the player's costs,
// clearing, means, profits, leader. `turn` still counts the turns before this one.
void MarketComputeTurn(NelbModelState& state);

// The player's production costs for a quantity: its square root / 130 x 9960.
double PlayerCostOf(double quantity);

}  // namespace nelb
