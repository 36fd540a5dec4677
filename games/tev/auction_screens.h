// The auction's screens: the parcel offer, the trading-day screen, the player's questions, the
// message boxes, the day report, the player's orders (F6) and the price step (F7). The auction
// (auction_run.cpp) reaches them through the model's AuctionPlayer.
#pragma once
#include <cstdint>

#include "tev/model/auction_player.h"
#include "tev/session.h"

namespace tev {

// Windows 2 and 15 with the offer, then the participation or the part-parcel question.
YesNo AuctionOfferParcel(Session& s, const ParcelOffer& offer);

// The questions: ДА, НЕТ, or Abort after a confirmed F9 (the block ended). F4 and F6 are served
// inside, F7 too in the decision; Esc and other keys ask again.
YesNo AuctionAskTakePart(Session& s);
YesNo AuctionAskPartParcel(Session& s);
YesNo AuctionAskOwnFunds(Session& s);
Decision AuctionAskDecision(Session& s, AuctionKind kind);

// The turn box (window 26, left open) and the trading-day screen with the brokers' answers
// (windows 3 and 16), opened or repainted.
void AuctionShowTurnBox(const Session& s);
void AuctionShowDay(Session& s, const TradingDayView& view);
void BrokerShowDecisions(const Brokers& brokers);
// Closes windows 16 and 3.
void AuctionCloseDay();

// The message boxes, each for its time.
void AuctionShowPurchase(const Session& s, const ClientOrder& order, int32_t parcelSize, int32_t price);
void AuctionShowParcelsOver();
void AuctionShowTermExpired();
void AuctionShowSumShort();
void AuctionShowCompetitorWon();
void AuctionShowParcelWithdrawn();

// The day report until Enter (Next) or a confirmed F9 (Abort, the block ended).
DayReportEnd AuctionShowDayReport(Session& s, const DayReport& report);

// F6: the chosen orders, one page each, plan and fact, until Esc.
int16_t OrderShowPlayer(Session& s);

// F7: the price step, 10 to 5000, until Esc.
void AuctionEditPriceStep(Session& s);

}  // namespace tev
