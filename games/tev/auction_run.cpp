// The auction of a turn on the game's screens: the model's procedure with the screens as the
// player.
#include "tev/auction_screens.h"
#include "tev/model/auction.h"
#include "tev/screens.h"
#include "tev/windows.h"
#include "window.h"

namespace tev {
namespace {

// Runs a turn's auction by handing the model's procedure a player whose answers come from the
// screens. Each override forwards to one free screen function, passing the session where that
// function takes it. The player holds the session by reference and lives on the stack of the run
// function, so it must not outlast that call.
class ScreenPlayer final : public AuctionPlayer {
public:
    explicit ScreenPlayer(Session& s) : s_(s) {}

    YesNo OfferParcel(const ParcelOffer& offer) override { return AuctionOfferParcel(s_, offer); }
    void ShowDay(const TradingDayView& view) override { AuctionShowDay(s_, view); }
    Decision AskDecision(AuctionKind kind) override { return AuctionAskDecision(s_, kind); }
    YesNo AskOwnFunds() override { return AuctionAskOwnFunds(s_); }
    void ShowBrokerDecisions(const Brokers& brokers) override { BrokerShowDecisions(brokers); }
    void CloseDay() override { AuctionCloseDay(); }
    void ShowPurchase(const ClientOrder& order, int32_t parcelSize, int32_t price) override {
        AuctionShowPurchase(s_, order, parcelSize, price);
    }
    void ShowParcelsOver(const ClientOrder&) override { AuctionShowParcelsOver(); }
    void ShowTermExpired(const ClientOrder&) override { AuctionShowTermExpired(); }
    void ShowCompetitorWon() override { AuctionShowCompetitorWon(); }
    void ShowParcelWithdrawn() override { AuctionShowParcelWithdrawn(); }
    void ShowSumShort() override { AuctionShowSumShort(); }
    DayReportEnd ShowDayReport(const DayReport& report) override { return AuctionShowDayReport(s_, report); }

private:
    Session& s_;
};

}  // namespace

void AuctionRunAmerican(Session& s) {
    ScreenPlayer player(s);
    // The tev:: qualifier and the three arguments pick the model's overload, so this is no
    // recursion into the one-argument function.
    tev::AuctionRunAmerican(s.model, player, s.Random());
    // A restart from the decision leaves the turn box open.
    ui::WinClose(WIN_TURN_BOX);
}

void AuctionRunDutch(Session& s) {
    ScreenPlayer player(s);
    tev::AuctionRunDutch(s.model, player, s.Random());
    // The day report closes this box itself; the close here covers a run that ends without passing
    // through the report.
    ui::WinClose(WIN_TURN_BOX);
}

}  // namespace tev
