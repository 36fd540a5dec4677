// The computer firms' price and quantity for the next turn, each by the rules of its type:
// 1 follows the market means, 2 adapts above its cost, 3 imitates the leader, 4 adapts with small
// steps. A firm that leaves the market offers nothing at PRICE_OUT and comes back by its rule.
#pragma once
#include "nelb/model/model_state.h"
#include "random.h"

namespace nelb {

// Caps of the quantities and the prices below which a type leaves the market.
constexpr double FOLLOWER_MAX_QUANTITY = 500;
constexpr double FOLLOWER_MIN_PRICE = 2.5;
constexpr double ADAPTER_MAX_QUANTITY = 300;
constexpr double ADAPTER_COST = 4.5;  // type 2 leaves when the mean price is no higher
constexpr double IMITATOR_MAX_QUANTITY = 600;
constexpr double IMITATOR_MIN_PRICE = 3.0;
constexpr double STEPPER_MAX_QUANTITY = 900;
constexpr double STEPPER_MIN_PRICE = 2.7;

// After the turn has been booked (`turn` counts it) and the bankruptcy check: keeps every
// firm's prevPrice and prevQuantity, then decides for types 1 to 4 in the order of the records.
// Type 2 seeds random from the clock before its draw r(100), type 4 before its loss rule.
void CompetitorsDecide(NelbModelState& state, pc::RandomSource& random);

}  // namespace nelb
