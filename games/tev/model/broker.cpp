/*
 * Draws the nine brokers, tests which of them stay at a price and moves their budgets.
 * BrokerEvaluateAll leaves its verdict in each broker's inBidding, and the two bidder payments
 * read that flag, so the price to be paid has to be evaluated before either is called. The
 * part-refusal charge and the top-up look at budgets alone and ignore the flag.
 */
#include "tev/model/broker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tev {

namespace {

// Kinds count from 1 and the table from 0, so kind has to be 1 to 3; there is no range check.
const BrokerKindRule& RuleOf(int kind) {
    return BROKER_KIND_RULES[static_cast<std::size_t>(kind - 1)];
}

}  // namespace

void BrokerInit(Broker& broker, int kind, pc::RandomSource& random) {
    const BrokerKindRule& rule = RuleOf(kind);
    broker.inBidding = 1;
    // Each draw has its own statement, which fixes the order in which the random numbers are used
    // up.
    broker.dislikedFirm1 = static_cast<int16_t>(pc::RandomScaled(random, 8));
    broker.dislikedFirm2 = static_cast<int16_t>(pc::RandomScaled(random, 8));
    broker.budget = rule.budgetBase + pc::RandomScaled(random, rule.budgetRange);
}

void BrokerMakeAll(Brokers& brokers, pc::RandomSource& random) {
    for (int b = 0; b < BROKER_COUNT; ++b)
        BrokerInit(brokers[static_cast<std::size_t>(b)], BrokerKindOf(b), random);
}

void BrokerStays(Broker& broker, int kind, int32_t price, int32_t size, int16_t firm) {
    const BrokerKindRule& rule = RuleOf(kind);
    const bool disliked = firm == broker.dislikedFirm1 || firm == broker.dislikedFirm2;
    // The range test comes first because a shift by a negative firm number is undefined and the
    // mask has just eight bits.
    const bool boughtAnyway = firm >= 0 && firm < 8 && (rule.buysAnyway & FirmBit(firm)) != 0;
    if (disliked && !boughtAnyway) {
        broker.inBidding = 0;
        return;
    }
    const double budget = static_cast<float>(broker.budget);
    // Kind 1 with a budget of 12000 goes up to 6000 for size 2, 10800 for size 3 and 12000 for
    // size 6, so at a price of 7000 it leaves a parcel of 2 but stays for one of 3.
    const bool stays = std::floor(budget * rule.shareSmall) >= price ||
                       (size >= 3 && std::floor(budget * rule.shareMiddle) >= price) ||
                       (size >= 6 && broker.budget >= price);
    broker.inBidding = stays ? 1 : 0;
}

int BrokerEvaluateAll(Brokers& brokers, int32_t price, int32_t size, int16_t firm) {
    int staying = 0;
    for (int b = 0; b < BROKER_COUNT; ++b) {
        Broker& broker = brokers[static_cast<std::size_t>(b)];
        BrokerStays(broker, BrokerKindOf(b), price, size, firm);
        staying += broker.inBidding;
    }
    return staying;
}

void BrokerFirstBiddersPay(Brokers& brokers, int32_t price) {
    for (int kind = 0; kind < BROKER_KINDS; ++kind) {
        for (int k = 0; k < BROKERS_PER_KIND; ++k) {
            Broker& broker = brokers[static_cast<std::size_t>(kind * BROKERS_PER_KIND + k)];
            if (broker.inBidding == 1) {
                broker.budget -= price;
                // Ends the search within this kind; the next kind still gets its own payer.
                break;
            }
        }
    }
}

void BrokerAllBiddersPay(Brokers& brokers, int32_t price) {
    for (Broker& broker : brokers) {
        if (broker.inBidding == 1) broker.budget -= price;
    }
}

void BrokerChargePartRefusal(Brokers& brokers, int32_t startPrice) {
    for (Broker& broker : brokers) {
        // A start price of 1000 takes 333 from budgets of 500 and more. The third is never above
        // the half just tested, so this charge can't push a budget below zero.
        if (broker.budget >= startPrice / 2) broker.budget -= startPrice / 3;
    }
}

int32_t BrokerLargestBudget(const Brokers& brokers) {
    int32_t largest = 0;
    for (const Broker& broker : brokers) largest = std::max(largest, broker.budget);
    return largest;
}

void BrokerTopUp(Brokers& brokers, pc::RandomSource& random) {
    for (int b = 0; b < BROKER_COUNT; ++b) {
        Broker& broker = brokers[static_cast<std::size_t>(b)];
        for (const BrokerTopUpStep& step : RuleOf(BrokerKindOf(b)).topUps) {
            // A kind 1 broker at 2000 gets at least 5000 from the first step; if that leaves it
            // below 11000, the second step adds at least 4000 more. A failed test draws no number,
            // so the budgets decide how many draws are used.
            if (broker.budget < step.below) broker.budget += step.base + pc::RandomScaled(random, step.range);
        }
    }
}

}  // namespace tev
