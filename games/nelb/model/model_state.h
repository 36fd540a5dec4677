// The state of the block in play: the five firms, the market of the turn and the player's figures.
#pragma once
#include <cstdint>

#include "nelb/model/competing_firm.h"

namespace nelb {

constexpr float START_CASH = 2000;

// What the result screen shows of the player for one turn.
struct PlayerFigures {
    float price = 0;
    float quantity = 0;
    float salesPercent = 0;
    float cost = 0;
    float profit = 0;
    float cash = START_CASH;
    float marketShare = 0;
};

struct NelbModelState {
    Firms firms{};  // in the order of the last sorting by price

    // Market.
    int16_t moneyDemand = 0;  // drawn per block
    float remainingDemand = 0;
    float meanPrice = 0;  // of the turn
    float meanQuantity = 0;
    float runSumPrice = 0;  // sums of the turns' means over the block
    float runSumQuantity = 0;
    float runMeanPrice = 0;  // means of the turns' means over the block
    float runMeanQuantity = 0;
    float demandUnits = 0;  // moneyDemand / meanPrice
    float totalOffer = 0;
    int16_t leaderIndex = 0;  // place of the leader in firms
    float leaderPrice = 0;
    float leaderQuantity = 0;
    int16_t imitationStep = 1;  // of type 3

    // Player.
    float planPrice = 0;
    float planQuantity = 0;
    float playerCost = 0;
    float playerProfit = 0;
    float cash = START_CASH;
    float marketShare = 0;   // percent
    PlayerFigures previous;  // the turn before the last one computed

    int16_t turn = 0;  // turns completed in the block
};

// Start values of a block: every figure 0, cash 2000, the firms in the order of types 0 to 4.
void GameInitState(NelbModelState& state);

// The player's figures of the turn just computed.
PlayerFigures PlayerCurrentFigures(const NelbModelState& state);

// A negative cash ends the block; exactly 0 does not.
bool GameIsBankrupt(const NelbModelState& state);

}  // namespace nelb
