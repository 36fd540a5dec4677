// The firm of the manager game: the player's decisions and the state of the last turn. Default
// values are the start values of a block.
#pragma once
#include <array>
#include <cstdint>

namespace firma {

constexpr int MARKET_COUNT = 3;  // markets A, B, C

// Entered on the decision form.
struct ManagerDecision {
    float productionPlan = 60;
    float innovation = 0;   // spending
    float marketing = 100;  // spending
    float capitalInvestment = 140;
    float price = 40;
    float salesPlan = 50;
};

struct ManagerTurnState {
    ManagerDecision decision;
    float capacity = 64;
    float production = 60;
    float sold = 47;
    float stock = 31;
    float costs = 900;
    float unitCost = 15;
    float depreciation = 0;  // shown for the turn
    float innovationEffect = 0;
    float marketingEffect = 100;  // of the start decisions
    float capitalEffect = 140;
    float previousCapitalEffect = 40;  // takes effect in the next turn
    float cumulativeInnovation = 0;    // innovation spent in the block
    float fixedCapital = 1000;         // K
    float newFixedCapital = 890;       // K'
    float labour = 89;                 // L = K' / 10
    float labourCost = 0;
    float storageCost = 264;
    float profit = 343;  // after tax
    float profitTax = 0;
    float cash = 743;
    float assets = 2873;
    float debt = 0;  // money owed when cash is negative
    std::array<float, MARKET_COUNT> demand{2, 22, 23};
    int16_t turnsInBlock = 0;
    int16_t bankrupt = 0;  // the firm went bankrupt in this block
};

// The start values of a block; the bankrupt flag stays (the restart clears it).
void GameInitState(ManagerTurnState& state);

}  // namespace firma
