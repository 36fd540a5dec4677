// The nine computer brokers of an auction, three of each kind (kind 1 first), each with a budget
// and two seller firms it does not buy; their stay rule at a parcel price decides every parcel.
#pragma once
#include <array>
#include <cstdint>

#include "random.h"

namespace tev {

constexpr int BROKER_KINDS = 3;
constexpr int BROKERS_PER_KIND = 3;
constexpr int BROKER_COUNT = BROKER_KINDS * BROKERS_PER_KIND;

struct Broker {
    int32_t budget = 0;
    int16_t inBidding = 0;  // 1 when it stays at the price last tested
    int16_t dislikedFirm1 = 0;
    int16_t dislikedFirm2 = 0;  // may equal dislikedFirm1
};

// Broker b (0..8, shown as b + 1) is of kind b / 3 + 1.
using Brokers = std::array<Broker, BROKER_COUNT>;

constexpr int BrokerKindOf(int index) {
    return index / BROKERS_PER_KIND + 1;
}

// A budget top-up: below `below` the broker gets base + ⌊range x r / 32768⌋.
struct BrokerTopUpStep {
    int32_t below;
    int32_t base;
    int32_t range;
};

struct BrokerKindRule {
    int32_t budgetBase;  // start budget base + ⌊range x r / 32768⌋
    int32_t budgetRange;
    double shareSmall;   // of the budget for a parcel of 1 or 2 thousand
    double shareMiddle;  // for 3 to 5 thousand; 6 and more may take the whole budget
    uint8_t buysAnyway;  // disliked firms bought all the same, one bit per firm
    std::array<BrokerTopUpStep, 2> topUps;
};

constexpr uint8_t FirmBit(int firm) {
    return static_cast<uint8_t>(1u << firm);
}

constexpr std::array<BrokerKindRule, BROKER_KINDS> BROKER_KIND_RULES = {{
    {12000, 9000, 0.5, 0.9, FirmBit(4) | FirmBit(6), {{{7000, 5000, 7000}, {11000, 4000, 6000}}}},
    {19000, 9000, 0.45, 0.85, FirmBit(1), {{{11000, 6000, 8000}, {15000, 5000, 7000}}}},
    {24000,
     7000,
     0.4,
     0.8,
     FirmBit(0) | FirmBit(2) | FirmBit(5),
     {{{15000, 7000, 9000}, {19000, 6000, 8000}}}},
}};

// In the bidding, the two disliked firms, then the budget, drawn last.
void BrokerInit(Broker& broker, int kind, pc::RandomSource& random);

// Three brokers of kind 1, three of kind 2, three of kind 3.
void BrokerMakeAll(Brokers& brokers, pc::RandomSource& random);

// Sets inBidding for the parcel price j (money for the whole parcel) of a parcel of `size`
// thousand securities of `firm`: a disliked firm out of the kind's exceptions is refused; else
// the broker stays when ⌊budget x k1⌋ >= j, or for 3 thousand and more ⌊budget x k2⌋ >= j, or for
// 6 thousand and more budget >= j (the budget taken as a 32-bit float).
void BrokerStays(Broker& broker, int kind, int32_t price, int32_t size, int16_t firm);

// "The brokers evaluate J": the stay rule of every broker, kind 1 first; returns how many stay.
int BrokerEvaluateAll(Brokers& brokers, int32_t price, int32_t size, int16_t firm);

// The first staying broker of each kind pays the price: at most three pay, one per kind.
void BrokerFirstBiddersPay(Brokers& brokers, int32_t price);

// Every staying broker pays the price.
void BrokerAllBiddersPay(Brokers& brokers, int32_t price);

// A part parcel the player refused in the American auction: every broker whose budget is at
// least ⌊s / 2⌋ pays ⌊s / 3⌋, s being the parcel's offered start price.
void BrokerChargePartRefusal(Brokers& brokers, int32_t startPrice);

// The largest budget of the nine, 0 when all are below.
int32_t BrokerLargestBudget(const Brokers& brokers);

// The top-ups when an order's parcels are over: for each broker, kind 1 first, the kind's two
// tests in order, the second on the budget after the first. The caller reseeds first.
void BrokerTopUp(Brokers& brokers, pc::RandomSource& random);

}  // namespace tev
