/*
 * Plays one turn, with both public runs sharing a single loop that bids the selected orders'
 * parcels, settles the day and moves to the next until no order is selected. The `selected` flag
 * in state.orders steers it: a filling purchase or an expiry clears it, and the loop reads it
 * afresh. Payouts and penalties gather per order, and the daily settlement books to cash only what
 * earlier days have not. AuctionStart has to come first because it resets the running sums, and
 * AuctionEndTurn last because it takes the turn's income from the settled cash.
 */
#include "tev/model/auction.h"

#include <algorithm>
#include <cstddef>

namespace tev {

namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// The request flag counts even when the answer itself is Yes or No, so a restart set during the
// question still ends the auction.
bool Stopped(const TevModelState& state, YesNo answer) {
    return answer == YesNo::Abort || state.blockRestartRequested != 0;
}

bool AnySelected(const Orders& orders) {
    return std::any_of(orders.begin(), orders.end(), [](const ClientOrder& o) { return o.selected == 1; });
}

AuctionOutcome AuctionRun(TevModelState& state, AuctionKind kind, AuctionPlayer& player,
                          pc::RandomSource& random) {
    // Both refusals come before AuctionStart, so the brokers, the auction state and the random
    // sequence stay untouched.
    if (!AnySelected(state.orders)) return AuctionOutcome::NoOrderChosen;
    if (!HistoryHasRoom(state)) return AuctionOutcome::HistoryFull;
    state.auctionKind = static_cast<int16_t>(kind);
    AuctionStart(state, random);
    AuctionState& auction = state.auction;
    for (;;) {
        auction.dayStartCash = state.cash;
        for (int i = 0; i < ORDER_COUNT; ++i) {
            const ClientOrder& order = state.orders[At(i)];
            // An order with term 2 plays on days 1 and 2. If it is still selected after its day 2
            // parcels, the test below expires it the same day; `order` is a reference, so that
            // test sees a purchase that has just filled it.
            if (order.selected == 1 && order.term >= auction.day) {
                if (!AuctionRunOrderParcels(state, kind, i, player, random)) {
                    return AuctionOutcome::Restarted;
                }
            }
            if (order.selected == 1 && order.term <= auction.day) AuctionExpireOrder(state, i, player);
        }
        const DayReport report = AuctionSettleDay(state);
        if (player.ShowDayReport(report) == DayReportEnd::Abort || state.blockRestartRequested != 0) {
            return AuctionOutcome::Restarted;
        }
        ++auction.day;
        if (!AnySelected(state.orders)) {
            return AuctionEndTurn(state) ? AuctionOutcome::Recorded : AuctionOutcome::HistoryFull;
        }
    }
}

}  // namespace

AuctionOutcome AuctionRunAmerican(TevModelState& state, AuctionPlayer& player, pc::RandomSource& random) {
    return AuctionRun(state, AuctionKind::American, player, random);
}

AuctionOutcome AuctionRunDutch(TevModelState& state, AuctionPlayer& player, pc::RandomSource& random) {
    return AuctionRun(state, AuctionKind::Dutch, player, random);
}

void AuctionStart(TevModelState& state, pc::RandomSource& random) {
    AuctionState& auction = state.auction;
    // The fresh state drops the last turn's penalties and booked totals; this has to precede the
    // values set below.
    auction = AuctionState{};
    BrokerMakeAll(state.brokers, random);
    auction.dayStartCash = state.cash;
    const auto chosen = std::count_if(state.orders.begin(), state.orders.end(),
                                      [](const ClientOrder& o) { return o.selected == 1; });
    // Chosen orders count as fulfilled in advance and only an expiry subtracts, so a purchase
    // needs no counting: 5 chosen and 2 expired leave 3.
    auction.ordersTaken = auction.ordersFulfilled = static_cast<int16_t>(chosen);
}

bool AuctionRunOrderParcels(TevModelState& state, AuctionKind kind, int orderIndex, AuctionPlayer& player,
                            pc::RandomSource& random) {
    ClientOrder& order = state.orders[At(orderIndex)];
    const bool american = kind == AuctionKind::American;
    const int16_t day = state.auction.day;
    int32_t unitPrice = 0;
    if (american) unitPrice = 100 + pc::RandomScaled(random, 900);
    const int16_t count = static_cast<int16_t>(3 + pc::RandomScaled(random, american ? 8 : 4));

    for (int16_t number = 1;;) {
        Parcel parcel{number, 1 + pc::RandomScaled(random, 12), unitPrice, 1.0f};
        if (!american) {
            // The divisor is the part the order can use, at least 1 to avoid dividing by zero.
            // With a largest budget of 10000, size 8 and 3 left, the unit price is 2 x 3333 = 6666
            // and the parcel is offered at 53328.
            const int32_t divisor = std::max(1, std::min(parcel.size, order.quantityLeft));
            parcel.unitPrice = 2 * (BrokerLargestBudget(state.brokers) / divisor);
        }
        const int32_t startPrice = parcel.unitPrice * parcel.size;
        YesNo answer =
            player.OfferParcel({order, day, number, parcel.size, startPrice, ParcelQuestion::TakePart});
        if (Stopped(state, answer)) return false;
        bool bid = answer == YesNo::Yes;
        if (bid && order.quantityLeft < parcel.size) {
            answer =
                player.OfferParcel({order, day, number, parcel.size, startPrice, ParcelQuestion::PartParcel});
            if (Stopped(state, answer)) return false;
            if (answer == YesNo::Yes) {
                parcel.priceFactor = PART_PARCEL_FACTOR;
                // The cut size also lowers the start of the bidding: a parcel of 10 at 500 is
                // offered at 5000, but with 4 left it starts at 2000. Buying it brings
                // quantityLeft to exactly 0.
                parcel.size = order.quantityLeft;
            } else {
                bid = false;
                if (american) {
                    // The brokers charge for the refused part; no reseed or top-ups follow.
                    BrokerChargePartRefusal(state.brokers, startPrice);
                    // The continue below skips the draw at the loop's end, so the next parcel's
                    // price is drawn here.
                    unitPrice = 100 + pc::RandomScaled(random, 900);
                    if (++number > count) {
                        player.ShowParcelsOver(order);
                        return true;
                    }
                    continue;
                }
            }
        }
        if (bid) {
            const ParcelEnd end = american ? AuctionBidAmerican(state, orderIndex, parcel, player)
                                           : AuctionBidDutch(state, orderIndex, parcel, player);
            if (end == ParcelEnd::Aborted) return false;
            // The increment below then passes count, so a filled order leaves by the same exit as
            // a last parcel.
            if (order.selected == 0) number = count;  // filled: its parcels are over
        }
        if (american) unitPrice = 100 + pc::RandomScaled(random, 900);
        if (++number > count) {
            player.ShowParcelsOver(order);
            random.SeedFromClock();
            BrokerTopUp(state.brokers, random);
            return true;
        }
    }
}

void AuctionExpireOrder(TevModelState& state, int orderIndex, AuctionPlayer& player) {
    ClientOrder& order = state.orders[At(orderIndex)];
    --state.auction.ordersFulfilled;
    player.ShowTermExpired(order);
    // The penalty is only noted here; AuctionSettleDay takes it from cash later the same day.
    state.auction.orderPenalty[At(orderIndex)] = OrderPenaltyDue(order);
    order.selected = 0;
}

// Adds up the whole turn's payouts and penalties and books the difference from the totals already
// reported. If payouts stood at 5000 yesterday and stand at 8000 today, the revenue is 3000.
// Filled orders are the fulfilled count less those running: 5 taken, 1 expired and 2 running give
// 4 - 2 = 2.
DayReport AuctionSettleDay(TevModelState& state) {
    AuctionState& auction = state.auction;
    int32_t payouts = 0;
    int32_t penalties = 0;
    int16_t running = 0;
    for (int i = 0; i < ORDER_COUNT; ++i) {
        payouts += state.orders[At(i)].payout;
        penalties += auction.orderPenalty[At(i)];
        running = static_cast<int16_t>(running + (state.orders[At(i)].selected == 1 ? 1 : 0));
    }
    const int32_t revenue = payouts - auction.payoutsReported;
    const int32_t charged = penalties - auction.penaltiesReported;
    state.cash += revenue - charged;
    auction.payoutsReported = payouts;
    auction.penaltiesReported = penalties;
    return {auction.day,
            auction.ordersTaken,
            running,
            static_cast<int16_t>(auction.ordersFulfilled - running),
            revenue,
            charged,
            auction.dayStartCash,
            state.cash};
}

bool AuctionEndTurn(TevModelState& state) {
    if (!HistoryHasRoom(state)) return false;
    // The income needs the old turnStartCash, and HistoryRecordTurn needs the old turnIndex and
    // turnsInBlock, so these are advanced only afterwards.
    state.auction.turnIncome = state.cash - state.turnStartCash;
    state.turnStartCash = state.cash;
    HistoryRecordTurn(state);
    ++state.turnIndex;
    ++state.turnsInBlock;
    // The next block's entry holds the slot after the last recorded turn: once slots 0 to 2 are
    // filled in block 1, entry 2 is 3. BlockEndReplayed finds a block's first slot from it.
    state.blockTable[At(state.blockNumber + 1)] = state.turnIndex;
    return true;
}

}  // namespace tev
