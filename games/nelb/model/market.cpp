/*
 * Runs the market of a block: draws the starting values, then works out a turn from the player's
 * plan. MarketComputeTurn puts the plan into the player's record, sorts the firms by price, lets
 * MarketClear spend the money demand in that order, and derives means, profits and the leader from
 * the fractions sold. The functions share the firms array, whose order changes with the sort, so a
 * firm is looked up by its type and not by its place.
 */
#include "nelb/model/market.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace nelb {

namespace {

constexpr int32_t DEMAND_BASE = 4000;
constexpr int32_t DEMAND_SPREAD = 201;
constexpr int32_t SCALE_BASE = 100;
constexpr int32_t SCALE_SPREAD = 151;
constexpr int32_t PRICE_TENTHS_BASE = 20;
constexpr int32_t PRICE_TENTHS_SPREAD = 41;
constexpr double START_QUANTITY_FACTOR = 0.7;
constexpr double SMALL_PROFIT = 1.0;  // type 4 rounds a profit within +-1 to 0

// A price of PRICE_OUT counts as 0 in the turn's money.
double PriceValue(const CompetingFirm& firm) {
    // The test is for any negative price, so a firm that is out adds 0 to the money and cannot
    // pull the mean price down.
    return firm.price < 0 ? 0.0 : firm.price;
}

}  // namespace

void MarketSetUpBlock(NelbModelState& state, pc::RandomSource& random) {
    random.SeedFromClock();
    const int32_t more = pc::RandomScaled(random, DEMAND_SPREAD);
    const int32_t less = pc::RandomScaled(random, DEMAND_SPREAD);
    state.moneyDemand = static_cast<int16_t>(DEMAND_BASE + more - less);

    FirmOfType(state.firms, STRATEGY_PLAYER).scale = PLAYER_SCALE;
    // From 1, because the player's scale is fixed and not drawn.
    for (int16_t type = 1; type < STRATEGY_COUNT; ++type)
        FirmOfType(state.firms, type).scale =
            static_cast<int16_t>(SCALE_BASE + pc::RandomScaled(random, SCALE_SPREAD));

    random.SeedFromClock();
    // Tenths are drawn as whole numbers and divided by 10.0, so a draw of 15 gives (20 + 15) /
    // 10.0 = 3.5.
    for (int16_t type = 0; type < STRATEGY_COUNT; ++type)
        FirmOfType(state.firms, type).price =
            static_cast<float>((PRICE_TENTHS_BASE + pc::RandomScaled(random, PRICE_TENTHS_SPREAD)) / 10.0);

    for (int16_t type = 1; type < STRATEGY_COUNT; ++type) {
        CompetingFirm& firm = FirmOfType(state.firms, type);
        // Scale 150 at price 4.0 starts with 150 x 4.0 x 0.7 = 420 units. The player gets no
        // quantity here; it comes with the plan.
        firm.quantity =
            static_cast<float>(firm.scale * static_cast<double>(firm.price) * START_QUANTITY_FACTOR);
    }
    // Must follow the loops above, which write the price and quantity of types 1 and 4 as well and
    // would undo an earlier withdrawal.
    FirmLeaveMarket(FirmOfType(state.firms, 1));
    FirmLeaveMarket(FirmOfType(state.firms, 4));
}

// The full double loop with this comparison does sort upwards: prices 3, 1, 2 become 1, 3, 2 when
// i is 1 and 1, 2, 3 when i is 2. A reference to a firm taken before the call may name another
// firm after it.
void MarketSortByPrice(Firms& firms) {
    for (std::size_t i = 0; i < firms.size(); ++i)
        for (std::size_t j = 0; j < firms.size(); ++j)
            if (firms[i].price < firms[j].price) std::swap(firms[i], firms[j]);
}

// Expects ascending prices. With 1000 to spend, 300 units at 2 cost 600 and sell in full; 200
// units at 4 would cost 800, so the 400 left buys 400 / 4 / 200 = 0.5 of them, and 400 is
// returned.
double MarketClear(Firms& firms, double moneyDemand) {
    double remaining = moneyDemand;
    bool served = false;  // a firm was served in part: the money is spent
    for (CompetingFirm& firm : firms) {
        const double price = firm.price;
        const double value = static_cast<double>(firm.quantity) * price;
        if (served || remaining <= 0 || price > remaining) {
            firm.fraction = 0;
            firm.salesPercent = 0;
        } else if (value <= remaining) {
            firm.fraction = 1;
            firm.salesPercent = 100;
            remaining -= value;
        } else {
            // Neither divisor can be 0 here, since price x quantity exceeds a positive remainder.
            const double fraction = remaining / price / firm.quantity;
            firm.fraction = static_cast<float>(fraction);
            firm.salesPercent = static_cast<float>(fraction * 100);
            served = true;
        }
    }
    return remaining;
}

// Costs grow more slowly than output: 400 units cost about 1532, or 3.83 each, and 900 units about
// 2298, or 2.55 each. The quantity must not be negative, because of the root.
double PlayerCostOf(double quantity) {
    return std::sqrt(quantity) / PLAYER_SCALE * 9960;
}

void MarketComputeTurn(NelbModelState& state) {
    CompetingFirm& planned = FirmOfType(state.firms, STRATEGY_PLAYER);
    planned.price = state.planPrice;
    planned.quantity = state.planQuantity;

    MarketSortByPrice(state.firms);
    // Looked up again because the sort swaps records, so `planned` may now refer to a competitor.
    CompetingFirm& player = FirmOfType(state.firms, STRATEGY_PLAYER);
    state.playerCost = static_cast<float>(PlayerCostOf(player.quantity));

    state.remainingDemand = static_cast<float>(MarketClear(state.firms, state.moneyDemand));
    // MarketClear counts an empty offer as fully served, as its value of 0 always fits the
    // remaining money; without this it would show 100 percent.
    for (CompetingFirm& firm : state.firms)
        if (firm.quantity == 0) firm.salesPercent = 0;

    // Means of the turn. No firm sells nothing only when no quantity is offered at all (the plan
    // entry never lets that through): the means are 0 then, not a division by zero.
    double sold = 0, money = 0, fractions = 0, offer = 0;
    for (const CompetingFirm& firm : state.firms) {
        const double units = static_cast<double>(firm.quantity) * firm.fraction;
        sold += units;
        money += PriceValue(firm) * units;
        fractions += firm.fraction;
        offer += firm.quantity;
    }
    // The turn being computed is not yet in `turn`, so the first one divides by 1.
    const double turns = state.turn + 1.0;
    const double meanPrice = sold > 0 ? money / sold : 0.0;
    state.meanPrice = static_cast<float>(meanPrice);
    state.runSumPrice = static_cast<float>(state.runSumPrice + meanPrice);
    state.runMeanPrice = static_cast<float>(state.runSumPrice / turns);
    state.demandUnits = static_cast<float>(meanPrice > 0 ? state.moneyDemand / meanPrice : 0.0);
    // A firm served in part weighs only by its fraction: 300 of 300 and 100 of 200 sold give 400 /
    // 1.5 = 266.7.
    const double meanQuantity = fractions > 0 ? sold / fractions : 0.0;
    state.meanQuantity = static_cast<float>(meanQuantity);
    state.runSumQuantity = static_cast<float>(state.runSumQuantity + meanQuantity);
    state.runMeanQuantity = static_cast<float>(state.runSumQuantity / turns);

    // Income counts the units sold, while the costs cover the whole quantity produced.
    const double playerProfit =
        static_cast<double>(player.price) * player.quantity * player.fraction - state.playerCost;
    state.playerProfit = static_cast<float>(playerProfit);
    // The loop below skips the player, yet the leader search reads this field.
    player.profit = state.playerProfit;
    state.totalOffer = static_cast<float>(offer);

    for (CompetingFirm& firm : state.firms) {
        if (firm.strategyType == STRATEGY_PLAYER) continue;
        if (firm.quantity == 0) {
            firm.profit = 0;
            firm.salesPercent = 0;
            firm.price = PRICE_OUT;
            continue;
        }
        double profit =
            static_cast<double>(firm.price) * firm.quantity * firm.fraction -
            static_cast<double>(firm.quantity) * UNIT_COST[static_cast<std::size_t>(firm.strategyType)];
        if (firm.strategyType == 4 && profit > -SMALL_PROFIT && profit < SMALL_PROFIT) profit = 0;
        firm.profit = static_cast<float>(profit);
    }

    // The strict comparison leaves a tie with the firm placed first, which is the cheaper one at
    // sorting. The index holds until the next sort.
    std::size_t leader = 0;
    for (std::size_t i = 1; i < state.firms.size(); ++i)
        if (state.firms[i].profit > state.firms[leader].profit) leader = i;
    state.leaderIndex = static_cast<int16_t>(leader);
    state.leaderPrice = state.firms[leader].price;
    state.leaderQuantity = state.firms[leader].quantity;
}

}  // namespace nelb
