/*
 * Makes the turn's orders from random draws and the block's record, then works out what an order
 * pays or costs. Amounts are floored to whole money, and the conversions to 32-bit float are part
 * of the result: dropping one can shift a rate by a hundredth or an amount by one.
 */
#include "tev/model/client_order.h"

#include <cmath>

namespace tev {

namespace {

// ⌊product⌋ / 100 with the product kept as a 32-bit float first.
float RateCutToHundredths(double product) {
    // The rounding to float can lift a product onto the next whole number: 7.99999999 becomes 8
    // and gives 0.08, where flooring the double would give 0.07.
    const float stored = static_cast<float>(product);
    return static_cast<float>(std::floor(stored) / 100.0);
}

}  // namespace

void OrderMake(ClientOrder& order, int16_t i, const OrderRateBasis& basis, pc::RandomSource& random) {
    // Starts from a blank order, so no payout or sum of the previous turn survives in the slot.
    order = ClientOrder{};
    order.number = static_cast<int16_t>(i + 1);
    order.firm = i;

    const int32_t base = 20000 + 1000 * pc::RandomScaled(random, 11);
    const int32_t quantity = pc::RandomScaled(random, 10) + 1;
    order.quantityLeft = order.quantityPlanned = quantity;
    // Base runs from 20000 to 30000 in steps of 1000; quantity 5 at base 23000 gives a sum of
    // 11500.
    order.sumLeft = order.sumPlanned = quantity * base / 10;

    order.term = static_cast<int16_t>(pc::RandomScaled(random, 4) + 1);
    const OrderType& type = ORDER_TYPES[static_cast<std::size_t>(order.term - 1)];
    // Also keeps the divisions by taken below from meeting a zero.
    if (basis.turnsInBlock == 0 || basis.ordersTakenTotal <= 0) {
        order.commissionRate = static_cast<float>(type.commissionBase);
        order.penaltyRate = static_cast<float>(type.penaltyBase);
    } else {
        const double filled = static_cast<float>(basis.ordersFilledTotal);
        const double taken = static_cast<float>(basis.ordersTakenTotal);
        // Term 1 with 3 of 4 orders filled: (0.75 + 0.2) x 0.08 x 100 = 7.6 is cut to a commission
        // of 0.07, and 1.25 x 0.05 x 100 = 6.25 to a penalty of 0.06.
        order.commissionRate =
            RateCutToHundredths((filled / taken + type.commissionAddend) * type.commissionBase * 100);
        order.penaltyRate = RateCutToHundredths(((taken - filled) / taken + 1) * type.penaltyBase * 100);
    }

    order.premiumRate = static_cast<float>((pc::RandomScaled(random, 11) + type.premiumBase) / 100.0);
    order.selected = 0;
}

void OrderMakeAll(Orders& orders, const OrderRateBasis& basis, pc::RandomSource& random) {
    random.SeedFromClock();
    for (int16_t i = 0; i < ORDER_COUNT; ++i)
        OrderMake(orders[static_cast<std::size_t>(i)], i, basis, random);
}

int32_t OrderPenaltyDue(const ClientOrder& order) {
    // With 4 of 10 thousand left, a sum of 10000 and a rate of 0.05, the penalty is 200.
    const double share = static_cast<double>(static_cast<float>(order.quantityLeft)) /
                         static_cast<float>(order.quantityPlanned);
    return static_cast<int32_t>(
        std::floor(order.sumPlanned * static_cast<double>(order.penaltyRate) * share));
}

int32_t OrderCommissionFact(const ClientOrder& order) {
    if (order.quantityLeft > 0) return 0;
    return static_cast<int32_t>(
        std::floor(static_cast<double>(order.commissionRate) * (order.sumPlanned - order.sumLeft)));
}

int32_t OrderPremiumFact(const ClientOrder& order) {
    if (order.quantityLeft > 0) return 0;
    return static_cast<int32_t>(std::floor(static_cast<double>(order.premiumRate) * order.sumLeft));
}

int32_t OrderPenaltyFact(const ClientOrder& order) {
    // A filled order needs no test of its own: its quantityLeft of 0 makes the penalty 0.
    return order.selected ? 0 : OrderPenaltyDue(order);
}

}  // namespace tev
