// The bidding for one parcel, American and Dutch, and the player's purchase.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "tev/model/auction.h"

namespace tev {

namespace {

bool Stopped(const TevModelState& state, Decision decision) {
    return decision == Decision::Abort || state.blockRestartRequested != 0;
}

bool Stopped(const TevModelState& state, YesNo answer) {
    return answer == YesNo::Abort || state.blockRestartRequested != 0;
}

// The order and the brokers go in by reference, so the view is meant for the call at hand and
// shows their present values.
TradingDayView DayView(const TevModelState& state, const ClientOrder& order, const Parcel& parcel,
                       int32_t price) {
    return {order, state.auction.day,  parcel.number, parcel.size,
            price, parcel.priceFactor, state.cash,    state.brokers};
}

// The client's sum and, when own funds back the bid, the player's cash.
int64_t Funds(const TevModelState& state, const ClientOrder& order, bool useOwnFunds) {
    // The sum is formed in 64 bits so that two large amounts cannot overflow. Negative cash lowers
    // the funds.
    return static_cast<int64_t>(order.sumLeft) + (useOwnFunds ? state.cash : 0);
}

// Each round asks the brokers, then the player, and raises the price by the step unless something
// ended the parcel. Consent to own funds lasts for the remaining rounds, so the question is
// answered with Yes at most once per parcel.
ParcelEnd BidAmerican(TevModelState& state, ClientOrder& order, int orderIndex, const Parcel& parcel,
                      AuctionPlayer& player) {
    int32_t price = parcel.unitPrice * parcel.size;
    bool useOwnFunds = false;
    for (;;) {
        // The brokers answer before the screen is drawn, so the player decides with their answers
        // at this very price in view.
        const int staying = BrokerEvaluateAll(state.brokers, price, parcel.size, order.firm);
        player.ShowDay(DayView(state, order, parcel, price));
        const Decision decision = player.AskDecision(AuctionKind::American);
        if (Stopped(state, decision)) return ParcelEnd::Aborted;

        if (decision == Decision::Refuse) {
            BrokerFirstBiddersPay(state.brokers, price);
            return ParcelEnd::Refused;
        }
        if (decision == Decision::NotTakePart) {
            // Without the player, no staying broker means withdrawal with no charge and a single
            // one wins at this price; two or more bid on at a higher one.
            if (staying == 0) {
                player.ShowParcelWithdrawn();
                return ParcelEnd::Withdrawn;
            }
            if (staying == 1) {
                player.ShowCompetitorWon();
                BrokerFirstBiddersPay(state.brokers, price);
                return ParcelEnd::TakenByBrokers;
            }
        } else {
            // The part-parcel factor raises only what the player pays; the brokers are judged and
            // charged at the plain price.
            const int32_t offer = AuctionPlayerPrice(price, parcel.priceFactor);
            // Not even cash and sum together pay: the cash is taken without a question (and the
            // test below ends the parcel).
            if (Funds(state, order, true) < offer && !useOwnFunds && state.cash > 0) useOwnFunds = true;
            // With 4000 left of the client's sum, 3000 in cash and an offer of 5100, the sum alone
            // falls short and the player is asked; Yes makes 7000 available.
            if (order.sumLeft < offer && !useOwnFunds && state.cash > 0) {
                const YesNo answer = player.AskOwnFunds();
                if (Stopped(state, answer)) return ParcelEnd::Aborted;
                if (answer != YesNo::Yes) return ParcelEnd::PlayerLeft;
                useOwnFunds = true;
            }
            if (Funds(state, order, useOwnFunds) >= offer && staying == 0) {
                AuctionBuyParcel(state, orderIndex, parcel.size, offer, useOwnFunds, player);
                return ParcelEnd::Bought;
            }
            // Two cases remain short of money: cash is already committed and still does not
            // suffice, or there is no cash to add to the client's sum.
            const bool cannotPay = (useOwnFunds && Funds(state, order, true) < offer) ||
                                   (state.cash <= 0 && order.sumLeft < offer);
            if (cannotPay) {
                if (staying == 0) {
                    player.ShowParcelWithdrawn();
                } else {
                    player.ShowCompetitorWon();
                }
                BrokerFirstBiddersPay(state.brokers, price);
                return staying == 0 ? ParcelEnd::Withdrawn : ParcelEnd::TakenByBrokers;
            }
        }
        // Reached when the player can pay but a broker still stays, or when the player stands
        // aside and several brokers remain.
        price += state.auction.priceStep;
    }
}

// The price starts high and falls by the step on each wait. From 3000 with a step of 1000 the
// player can take at 3000, 2000 or 1000; the next wait reaches 0 and withdraws the parcel.
ParcelEnd BidDutch(TevModelState& state, ClientOrder& order, int orderIndex, const Parcel& parcel,
                   AuctionPlayer& player) {
    int32_t price = parcel.unitPrice * parcel.size;
    bool useOwnFunds = false;
    for (;;) {
        const int32_t offer = AuctionPlayerPrice(price, parcel.priceFactor);
        const int staying = BrokerEvaluateAll(state.brokers, price, parcel.size, order.firm);
        player.ShowDay(DayView(state, order, parcel, price));
        const Decision decision = player.AskDecision(AuctionKind::Dutch);
        if (Stopped(state, decision)) return ParcelEnd::Aborted;

        if (decision == Decision::Refuse) {
            BrokerFirstBiddersPay(state.brokers, price);
            return ParcelEnd::Refused;
        }
        if (decision == Decision::TakePart) {
            // The question comes only when cash would close the gap. With a sum of 4000, cash of
            // 500 and an offer of 5100 it is skipped, and the shortage notice follows.
            if (!useOwnFunds && state.cash > 0 && order.sumLeft < offer &&
                offer <= Funds(state, order, true)) {
                const YesNo answer = player.AskOwnFunds();
                if (Stopped(state, answer)) return ParcelEnd::Aborted;
                useOwnFunds = answer == YesNo::Yes;
            }
            if (Funds(state, order, useOwnFunds) >= offer && staying == 0) {
                AuctionBuyParcel(state, orderIndex, parcel.size, offer, useOwnFunds, player);
                return ParcelEnd::Bought;
            }
            player.ShowSumShort();
            // The price stays the same, so the consent is dropped and a new attempt asks again.
            useOwnFunds = false;
            continue;  // the same price again
        }
        // Wait: the price falls by the step. It never reaches 0: there the parcel is withdrawn
        // before the brokers look at it, and nobody pays.
        price -= state.auction.priceStep;
        if (price <= 0) {
            player.ShowParcelWithdrawn();
            return ParcelEnd::Withdrawn;
        }
        // The brokers get the lowered price first: one taker is enough to end the parcel before
        // the player is asked again.
        const int takers = BrokerEvaluateAll(state.brokers, price, parcel.size, order.firm);
        player.ShowBrokerDecisions(state.brokers);
        if (takers > 0) {
            player.ShowCompetitorWon();
            BrokerAllBiddersPay(state.brokers, price);
            return ParcelEnd::TakenByBrokers;
        }
    }
}

}  // namespace

ParcelEnd AuctionBidAmerican(TevModelState& state, int orderIndex, const Parcel& parcel,
                             AuctionPlayer& player) {
    ClientOrder& order = state.orders[static_cast<std::size_t>(orderIndex)];
    const ParcelEnd end = BidAmerican(state, order, orderIndex, parcel, player);
    // Every ending of the bidding, an abort included, passes through this one call, so the returns
    // inside BidAmerican need not close the screen.
    player.CloseDay();
    return end;
}

ParcelEnd AuctionBidDutch(TevModelState& state, int orderIndex, const Parcel& parcel, AuctionPlayer& player) {
    ClientOrder& order = state.orders[static_cast<std::size_t>(orderIndex)];
    const ParcelEnd end = BidDutch(state, order, orderIndex, parcel, player);
    player.CloseDay();
    return end;
}

void AuctionBuyParcel(TevModelState& state, int orderIndex, int32_t size, int32_t price, bool useOwnFunds,
                      AuctionPlayer& player) {
    ClientOrder& order = state.orders[static_cast<std::size_t>(orderIndex)];
    // The notice comes before the amounts change, so it receives the order as it stood before the
    // purchase.
    player.ShowPurchase(order, size, price);
    order.quantityLeft -= size;
    order.sumLeft -= price;
    // A negative sumLeft is the part the client could not cover. With 4000 left and a price of
    // 5100 it is -1100: cash falls by 1100, playerContribution rises by 1100 and the sum returns
    // to 0.
    if (useOwnFunds && order.sumLeft < 0) {
        state.cash += order.sumLeft;
        state.auction.playerContribution -= order.sumLeft;
        order.sumLeft = 0;
    }
    if (order.quantityLeft <= 0) {
        // With 10000 planned, 2000 left, a premium rate of 0.5 and a commission rate of 0.25, the
        // payout is 1000 + 2000 = 3000. It reaches cash only in AuctionSettleDay, whereas own
        // funds were taken at once above.
        order.payout = static_cast<int32_t>(
            std::floor(order.sumLeft * static_cast<double>(order.premiumRate) +
                       (order.sumPlanned - order.sumLeft) * static_cast<double>(order.commissionRate)));
        order.selected = 0;
    }
}

}  // namespace tev
