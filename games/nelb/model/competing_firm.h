// The five sellers of the market: the player's firm (type 0) and the computer firms of types 1 to 4.
#pragma once
#include <array>
#include <cstdint>

namespace nelb {

constexpr int FIRM_COUNT = 5;
constexpr int16_t STRATEGY_PLAYER = 0;
constexpr int16_t STRATEGY_COUNT = 5;  // types 0 to 4

// Price of a firm that stays out of the market this turn; also the history's missing value.
constexpr float PRICE_OUT = -1.0f;

// By type: the adaptation coefficient (the player's is not used) and the unit cost of a computer
// firm (the player's costs are not per unit).
constexpr std::array<float, STRATEGY_COUNT> ADAPT_COEF = {0.1f, 0.3f, 0.5f, 0.2f, 0.05f};
constexpr std::array<double, STRATEGY_COUNT> UNIT_COST = {0.0, 2.5, 4.5, 3.0, 2.7};
constexpr int16_t PLAYER_SCALE = 130;

struct CompetingFirm {
    int16_t strategyType = STRATEGY_PLAYER;
    float adaptCoef = 0;
    int16_t scale = 0;  // size of the firm, for its starting quantity
    float price = 0;    // PRICE_OUT: out of the market this turn
    float quantity = 0;
    float fraction = 0;  // share of the quantity sold, 0..1
    float salesPercent = 0;
    float profit = 0;
    float prevPrice = 0;  // price and quantity of the turn just computed
    float prevQuantity = 0;
};

using Firms = std::array<CompetingFirm, FIRM_COUNT>;

// The firm of a strategy type wherever the sorting has put it.
CompetingFirm& FirmOfType(Firms& firms, int16_t type);
const CompetingFirm& FirmOfType(const Firms& firms, int16_t type);

// Out of the market: nothing offered at the price PRICE_OUT.
void FirmLeaveMarket(CompetingFirm& firm);

}  // namespace nelb
