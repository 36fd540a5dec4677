// Buying and selling: order of the checks, their messages and what an accepted trade changes.
#include "yal/model/trade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace yal {
namespace {

// A table of single trades is run through TradeBuy and TradeSell, each row on a fresh market from
// Market(), so no row depends on an earlier one. The calls return an outcome and change the market
// in place, and the test compares cash, holding, demand, offer and the trade counters with the
// row. Two further tests cover the upper limit of a counter and the window message
// TradeRefusalMessage gives for a side, a kind and an outcome.
constexpr int SATURN = 1;
// Index 1 is the second player; index 0 stays idle, so a write to the wrong portfolio shows up as
// a changed cash.
constexpr int PLAYER = 1;

// САТУРН: shares at 75, 5 offered, 3 wanted; bonds at 87, 3 offered, 5 wanted. The player holds 4
// shares and 2 bonds and has 375 in cash.
SecuritiesMarket Market() {
    // Only САТУРН and one player are set here. The rest keeps its default values, and the trade
    // counters must start at 0 for the counter checks below to hold.
    SecuritiesMarket m;
    CompanyState& c = m.companies[SATURN];
    c.sharePrice = 75;
    c.shareOffer = 5;
    c.shareDemand = 3;
    c.bondPrice = 87;
    c.bondOffer = 3;
    c.bondDemand = 5;
    m.players[PLAYER].cash = 375;
    m.players[PLAYER].sharesHeld[SATURN] = 4;
    m.players[PLAYER].bondsHeld[SATURN] = 2;
    return m;
}

// One trade and the state expected after it. The last three numbers belong to the traded kind, so
// 4, 3, 5 means untouched for shares and 2, 5, 3 untouched for bonds.
struct TradeCase {
    TradeSide side;
    MarketKind kind;
    int quantity;
    float cash;  // the player's cash before the trade
    TradeOutcome outcome;
    float cashAfter;
    int heldAfter, demandAfter, offerAfter;
};

constexpr auto BUY = TradeSide::buy;
constexpr auto SELL = TradeSide::sell;
constexpr auto SHARES = MarketKind::shares;
constexpr auto BONDS = MarketKind::bonds;

TEST(Trade, ChecksInOrderAndAcceptedEffects) {
    // Refused rows repeat the starting numbers, because a refusal must change nothing. A purchase
    // lowers the offer and leaves the demand, a sale the reverse: 2 shares bought leave 5 - 2 = 3
    // offered and 375 - 2 x 75 = 225 in cash.
    const TradeCase cases[] = {
        // Buying: below 0, then the offer, then the cash.
        {BUY, SHARES, -1, 375, TradeOutcome::badQuantity, 375, 4, 3, 5},
        {BUY, SHARES, 6, 10, TradeOutcome::notOffered, 10, 4, 3, 5},  // the offer is looked at first
        {BUY, SHARES, 5, 374.5f, TradeOutcome::noCash, 374.5f, 4, 3, 5},
        {BUY, SHARES, 5, 375, TradeOutcome::accepted, 0, 9, 3, 0},  // 5 x 75 is exactly the cash
        {BUY, SHARES, 2, 375, TradeOutcome::accepted, 225, 6, 3, 3},
        {BUY, SHARES, 0, 375, TradeOutcome::accepted, 375, 4, 3, 5},
        {BUY, BONDS, 4, 375, TradeOutcome::notOffered, 375, 2, 5, 3},
        {BUY, BONDS, 3, 260, TradeOutcome::noCash, 260, 2, 5, 3},  // 3 x 87 = 261
        {BUY, BONDS, 3, 375, TradeOutcome::accepted, 114, 5, 5, 0},
        // Selling: below 0, then the holding, then the demand.
        {SELL, SHARES, -2, 375, TradeOutcome::badQuantity, 375, 4, 3, 5},
        {SELL, SHARES, 5, 375, TradeOutcome::notHeld, 375, 4, 3, 5},  // above both: the holding first
        {SELL, SHARES, 4, 375, TradeOutcome::noDemand, 375, 4, 3, 5},
        {SELL, SHARES, 3, 375, TradeOutcome::accepted, 600, 1, 0, 5},  // 375 + 3 x 75
        {SELL, SHARES, 0, 375, TradeOutcome::accepted, 375, 4, 3, 5},
        {SELL, BONDS, 3, 375, TradeOutcome::notHeld, 375, 2, 5, 3},
        {SELL, BONDS, 2, 0, TradeOutcome::accepted, 174, 0, 3, 3},  // 2 x 87
    };
    for (const TradeCase& t : cases) {
        SCOPED_TRACE(testing::Message()
                     << (t.side == BUY ? "buy " : "sell ") << (t.kind == SHARES ? "shares " : "bonds ")
                     << t.quantity << " with " << t.cash);
        SecuritiesMarket m = Market();
        m.players[PLAYER].cash = t.cash;
        // Copied after the row's cash is set, so a difference from it can only come from the
        // trade.
        const SecuritiesMarket before = m;
        const TradeOutcome outcome = t.side == BUY ? TradeBuy(m, PLAYER, t.kind, SATURN, t.quantity)
                                                   : TradeSell(m, PLAYER, t.kind, SATURN, t.quantity);
        EXPECT_EQ(outcome, t.outcome);
        const CompanyState& c = m.companies[SATURN];
        const PlayerPortfolio& p = m.players[PLAYER];
        const bool shares = t.kind == SHARES;
        EXPECT_FLOAT_EQ(p.cash, t.cashAfter);
        EXPECT_EQ(shares ? p.sharesHeld[SATURN] : p.bondsHeld[SATURN], t.heldAfter);
        EXPECT_EQ(shares ? c.shareDemand : c.bondDemand, t.demandAfter);
        EXPECT_EQ(shares ? c.shareOffer : c.bondOffer, t.offerAfter);
        // An accepted trade, of 0 too, is counted on its own side of its own market only.
        const int counted = t.outcome == TradeOutcome::accepted ? 1 : 0;
        const int16_t purchases = shares ? c.sharePurchases : c.bondPurchases;
        const int16_t sales = shares ? c.shareSales : c.bondSales;
        // The counters count trades, not pieces: buying 5 shares adds 1 just as buying 2 does.
        EXPECT_EQ(purchases, t.side == BUY ? counted : 0);
        EXPECT_EQ(sales, t.side == SELL ? counted : 0);
        // A share trade must not mark the bonds as traded, nor the reverse, since the price update
        // picks its factor from these counters.
        EXPECT_EQ(shares ? c.bondPurchases + c.bondSales : c.sharePurchases + c.shareSales, 0);
        // The other player and the other companies are untouched.
        EXPECT_EQ(m.players[0].cash, before.players[0].cash);
        EXPECT_EQ(m.companies[0].shareOffer, before.companies[0].shareOffer);
    }
}

// The counter is an int16_t already at 32767, and one more would not fit. A purchase of 0 is used
// because it is accepted and counted without needing any offer or cash.
TEST(Trade, CounterStopsAtItsLargestValue) {
    SecuritiesMarket m = Market();
    m.companies[SATURN].bondPurchases = INT16_MAX;
    EXPECT_EQ(TradeBuy(m, PLAYER, BONDS, SATURN, 0), TradeOutcome::accepted);
    EXPECT_EQ(m.companies[SATURN].bondPurchases, INT16_MAX);
}

// The text is compared whole, leading and trailing spaces included, so the padding is part of what
// is fixed here. ms is how long the message is to stay.
struct MessageCase {
    TradeSide side;
    MarketKind kind;
    TradeOutcome outcome;
    const char* text;
    int column, ms;
};

// Two sides, two kinds and three refusals for each give the twelve rows. Wording, column and time
// differ between rows that look alike, for example 2500 ms for a bad quantity when buying and 5000
// when selling, so the rows cannot be merged.
TEST(Trade, RefusalMessages) {
    const MessageCase cases[] = {
        {BUY, SHARES, TradeOutcome::badQuantity, "     Повторите ввод  ", AT_CURSOR, 2500},
        {BUY, SHARES, TradeOutcome::notOffered, " Такого числа акций нет в продаже!", 3, 2500},
        {BUY, SHARES, TradeOutcome::noCash, "   У Вас не хватает наличности!", 3, 2500},
        {BUY, BONDS, TradeOutcome::badQuantity, "     Повторите ввод  ", AT_CURSOR, 2500},
        {BUY, BONDS, TradeOutcome::notOffered, "Такого числа облигаций нет в продаже!", 2, 2500},
        {BUY, BONDS, TradeOutcome::noCash, "    У Вас не хватает наличности!", 3, 2500},
        {SELL, SHARES, TradeOutcome::badQuantity, "     Повторите ввод  ", AT_CURSOR, 5000},
        {SELL, SHARES, TradeOutcome::notHeld, "   Такого числа акций у Вас нет!", 2, 2500},
        {SELL, SHARES, TradeOutcome::noDemand, "    Спрос на акции меньше указанного", 0, 2500},
        {SELL, BONDS, TradeOutcome::badQuantity, "     Повторите ввод  ", AT_CURSOR, 5000},
        {SELL, BONDS, TradeOutcome::notHeld, " Такого числа облигаций у Вас нет!", 2, 2500},
        {SELL, BONDS, TradeOutcome::noDemand, "Спрос на облигации меньше указанного!", 2, 2500},
    };
    for (const MessageCase& t : cases) {
        const WindowMessage m = TradeRefusalMessage(t.side, t.kind, t.outcome);
        // ASSERT ends the test at the first combination without a text, before its contents are
        // compared.
        ASSERT_NE(m.text, nullptr);
        EXPECT_STREQ(m.text, t.text);
        EXPECT_EQ(m.column, t.column) << t.text;
        EXPECT_EQ(m.ms, t.ms) << t.text;
    }
    // A null text is how an accepted trade says that there is nothing to show.
    EXPECT_EQ(TradeRefusalMessage(BUY, SHARES, TradeOutcome::accepted).text, nullptr);
}

}  // namespace
}  // namespace yal
