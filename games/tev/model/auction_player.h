// The player's side of the auction: the answers the procedure asks for and the notices it shows,
// in the order it shows them. The screens implement it with the game's dialogs and message
// boxes; a test scripts it.
//
// A confirmed F9 in a question or in the day report: the screen side runs its restart question
// and the block's end (BlockEndSaved or BlockEndReplayed), sets blockRestartRequested and answers
// Abort; the procedure then returns at once without recording the turn, after CloseDay when a
// trading-day screen is open. F4, F6 and F7 are served inside the questions; F7 writes
// TevModelState::auction.priceStep (AuctionPriceStepAccept), read after each decision.
#pragma once
#include <cstdint>

#include "tev/model/auction_state.h"
#include "tev/model/broker.h"
#include "tev/model/client_order.h"

namespace tev {

enum class YesNo { Yes, No, Abort };

// In the American menu УЧАСТВУЮ, НЕ УЧАСТВУЮ, ОТКАЗ ОТ ЛОТА; in the Dutch menu НЕ УЧАСТВУЮ first.
enum class Decision {
    TakePart,     // American: bid at this price; Dutch: take the parcel at this price
    NotTakePart,  // American: let the brokers bid on; Dutch: wait for a lower price
    Refuse,       // refuse the parcel: each kind's first staying broker pays the price
    Abort,
};

enum class DayReportEnd { Next, Abort };

enum class ParcelQuestion {
    TakePart,    // "Участвуете в торге ?" (window 15 with the opening effect)
    PartParcel,  // the parcel exceeds the order: buy a part at 2 % more?
};

// The parcel offer: the order's header and the parcel with its start price C x size.
struct ParcelOffer {
    const ClientOrder& order;
    int16_t day;
    int16_t parcelNumber;
    int32_t parcelSize;  // thousands, as offered (before a part parcel is cut)
    int32_t startPrice;
    ParcelQuestion question;
};

// One call of the bidding: the trading-day screen and the brokers' answers at the price J.
struct TradingDayView {
    const ClientOrder& order;
    int16_t day;
    int16_t parcelNumber;
    int32_t parcelSize;   // thousands
    int32_t parcelPrice;  // J, shown "( без 2 % )" when priceFactor > 1
    float priceFactor;
    int32_t cash;  // shown as a debt when negative
    const Brokers& brokers;
};

// The day report's figures; cash is already updated.
struct DayReport {
    int16_t day;
    int16_t ordersTaken;
    int16_t ordersLeft;    // still selected
    int16_t ordersFilled;  // so far this turn
    int32_t revenue;       // payouts booked today
    int32_t penalties;     // penalties booked today
    int32_t dayStartCash;
    int32_t cash;  // at the day's end
};

class AuctionPlayer {
public:
    // The parcel offer and its question (windows 2 and 15, then 7 or 4).
    virtual YesNo OfferParcel(const ParcelOffer& offer) = 0;
    // The trading-day screen with the turn box and the competitors' decisions (windows 26, 3, 16),
    // opened (or repainted) at each call of the bidding.
    virtual void ShowDay(const TradingDayView& view) = 0;
    // The player's decision (window 11, menu 4 American or 6 Dutch).
    virtual Decision AskDecision(AuctionKind kind) = 0;
    // "Будете использовать собственные средства ?" (window 13, menu 5).
    virtual YesNo AskOwnFunds() = 0;
    // The brokers' answers after a Dutch wait at the new price, the day screen left as it is.
    virtual void ShowBrokerDecisions(const Brokers& brokers) = 0;
    // The bidding of a parcel ended: close the trading-day windows.
    virtual void CloseDay() = 0;

    // Message boxes, each waiting its time (auction_texts.h).
    virtual void ShowPurchase(const ClientOrder& order, int32_t parcelSize, int32_t price) = 0;
    virtual void ShowParcelsOver(const ClientOrder& order) = 0;
    virtual void ShowTermExpired(const ClientOrder& order) = 0;
    virtual void ShowCompetitorWon() = 0;
    virtual void ShowParcelWithdrawn() = 0;
    virtual void ShowSumShort() = 0;

    // The day report (windows 26 and 6) until Enter; F4 and F6 are served inside.
    virtual DayReportEnd ShowDayReport(const DayReport& report) = 0;

protected:
    ~AuctionPlayer() = default;
};

}  // namespace tev
