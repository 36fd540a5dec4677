// Client orders: a client hands the player a sum to buy a quantity of one seller firm's
// securities within a term, for a commission on the money spent and a premium on the money saved,
// under a penalty when the term runs out. Eight new orders each turn; order i is for firm i.
#pragma once
#include <array>
#include <cstdint>

#include "random.h"

namespace tev {

constexpr int ORDER_COUNT = 8;
constexpr int SELLER_COUNT = 8;

struct ClientOrder {
    int16_t number = 0;           // i + 1
    int16_t firm = 0;             // index into sellerNames, always i
    int32_t sumLeft = 0;          // the client's money not yet spent
    int32_t sumPlanned = 0;       // the client's sum at the start
    float premiumRate = 0;        // share of sumLeft paid when the order is filled
    float penaltyRate = 0;        // share of the sum charged when the term runs out
    float commissionRate = 0;     // share of the money spent paid when the order is filled
    int32_t quantityLeft = 0;     // thousands of securities still to buy
    int32_t quantityPlanned = 0;  // thousands ordered, 1 to 10
    int16_t term = 0;             // trading days, 1 to 4; selects the rate bases
    int16_t selected = 0;         // 1 while taken and neither filled nor expired
    int32_t payout = 0;           // commission plus premium, set when filled
};

using Orders = std::array<ClientOrder, ORDER_COUNT>;

// Rate bases by term.
struct OrderType {
    double commissionBase;
    double commissionAddend;
    double penaltyBase;
    int premiumBase;  // per cent
};

constexpr std::array<OrderType, 4> ORDER_TYPES = {{
    {0.08, 0.2, 0.05, 30},
    {0.06, 0.3, 0.10, 20},
    {0.04, 0.4, 0.15, 15},
    {0.02, 0.5, 0.20, 10},
}};

// What a new order's rates depend on: the turns already played in the block and the block's
// totals of orders filled (A) and taken (B) over those turns.
struct OrderRateBasis {
    int16_t turnsInBlock = 0;
    int16_t ordersFilledTotal = 0;
    int16_t ordersTakenTotal = 0;
};

// Fills order i with four draws in this order: the sum per thousand, the quantity, the term and
// the premium. The first turn of a block gets the base rates; a later one
// ⌊(A / B + a) x c x 100⌋ / 100 and ⌊((B - A) / B + 1) x p x 100⌋ / 100, each product stored as a
// 32-bit float before its fraction is cut. With no order taken yet (B = 0) the base rates stand.
void OrderMake(ClientOrder& order, int16_t i, const OrderRateBasis& basis, pc::RandomSource& random);

// Seeds from the clock, then makes orders 0 to 7.
void OrderMakeAll(Orders& orders, const OrderRateBasis& basis, pc::RandomSource& random);

// ⌊sumPlanned x penaltyRate x (quantityLeft / quantityPlanned)⌋: charged when the term runs out.
int32_t OrderPenaltyDue(const ClientOrder& order);

// The fact column of the player's orders screen: commission and premium of a filled order
// (0 while securities are still missing), the penalty of an order no longer selected (0 while it
// runs; a filled order owes none).
int32_t OrderCommissionFact(const ClientOrder& order);
int32_t OrderPremiumFact(const ClientOrder& order);
int32_t OrderPenaltyFact(const ClientOrder& order);

}  // namespace tev
