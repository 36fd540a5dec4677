// One turn's auction over the chosen orders: day by day every running order gets its parcels,
// bid on in the American way (the price rises) or the Dutch way (it falls) against the nine
// brokers; filled orders pay commission and premium, expired ones a penalty; each day ends with
// its report and the cash update; when no order runs the turn is recorded.
//
// A turn: OrderMakeAll (model_state.h), the order choice sets `selected`, AuctionRunAmerican or
// AuctionRunDutch. The other functions are the steps of the procedure.
#pragma once
#include <cstdint>

#include "random.h"
#include "tev/model/auction_player.h"
#include "tev/model/model_state.h"

namespace tev {

enum class AuctionOutcome {
    Recorded,       // every order filled or expired; the turn is in the history
    Restarted,      // the player confirmed F9: nothing recorded
    NoOrderChosen,  // nothing selected: nothing done
    HistoryFull,    // no room for the turn (HistoryHasRoom): nothing done
};

// Sets auctionKind and runs the auction from its start to the turn's end.
AuctionOutcome AuctionRunAmerican(TevModelState& state, AuctionPlayer& player, pc::RandomSource& random);
AuctionOutcome AuctionRunDutch(TevModelState& state, AuctionPlayer& player, pc::RandomSource& random);

// Start values: day 1, step 1000, fresh brokers (27 draws), the chosen orders counted as taken
// and fulfilled, the turn's sums 0.
void AuctionStart(TevModelState& state, pc::RandomSource& random);

// The parcels of order i on the current day. American: C, then the count n (3..10); Dutch: n
// (3..6) and per parcel C = 2 x ⌊largest budget / min(size, quantityLeft)⌋. Per parcel the size
// (1..12), the offer, the part-parcel question when the size exceeds the order, the bidding.
// After the last parcel (at once when the order is filled) the parcels-over notice, the reseed
// and the brokers' top-ups. False when the player aborted.
bool AuctionRunOrderParcels(TevModelState& state, AuctionKind kind, int orderIndex, AuctionPlayer& player,
                            pc::RandomSource& random);

// How the bidding of a parcel ended.
enum class ParcelEnd {
    Bought,          // by the player
    TakenByBrokers,  // ЛОТ ПРИОБРЕТЕН КОНКУРЕНТОМ
    Withdrawn,       // ЛОТ СНИМАЕТСЯ С ТОРГА
    Refused,         // ОТКАЗ ОТ ЛОТА
    PlayerLeft,      // the player declined own funds (American): no buyer, no charge
    Aborted,
};

// The bidding of one parcel for order i from J = C x size, ending with CloseDay.
ParcelEnd AuctionBidAmerican(TevModelState& state, int orderIndex, const Parcel& parcel,
                             AuctionPlayer& player);
ParcelEnd AuctionBidDutch(TevModelState& state, int orderIndex, const Parcel& parcel, AuctionPlayer& player);

// The player buys `size` thousand for `price`: paid from the client's sum, the rest from cash
// when own funds back the bid; a filled order gets its payout
// ⌊sumLeft x premiumRate + (sumPlanned - sumLeft) x commissionRate⌋ and leaves the auction.
void AuctionBuyParcel(TevModelState& state, int orderIndex, int32_t size, int32_t price, bool useOwnFunds,
                      AuctionPlayer& player);

// Order i's term ran out: one fulfilled order less, the notice, its penalty, not selected.
void AuctionExpireOrder(TevModelState& state, int orderIndex, AuctionPlayer& player);

// The day's settlement: the payouts and penalties not yet booked go to cash; the figures of the
// day report.
DayReport AuctionSettleDay(TevModelState& state);

// The turn's end: the income against the turn's start cash, the history record, the slot and
// the block's turn count advanced, the block table. False, with nothing changed, without room.
bool AuctionEndTurn(TevModelState& state);

}  // namespace tev
