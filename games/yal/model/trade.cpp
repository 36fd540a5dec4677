/*
 * Checks and carries out the players' trades, and picks the message for a refusal. PositionOf maps
 * a market kind and company to one set of fields, so buying and selling share the same code for
 * shares and bonds. Each check runs before the first write, which is what leaves the market
 * untouched on refusal.
 */
#include "yal/model/trade.h"

#include <cstdint>
#include <limits>

namespace yal {

namespace {

// References into the market, so writing to them changes the portfolio and company directly; price
// is a copy. It must not outlive the market it was made from.
struct Position {
    int16_t& held;
    int16_t& demand;
    int16_t& offer;
    int16_t& purchases;
    int16_t& sales;
    float price;
};

Position PositionOf(SecuritiesMarket& market, int player, MarketKind kind, int company) {
    CompanyState& c = market.companies[company];
    PlayerPortfolio& p = market.players[player];
    if (kind == MarketKind::shares)
        return {p.sharesHeld[company], c.shareDemand, c.shareOffer,
                c.sharePurchases,      c.shareSales,  c.sharePrice};
    return {p.bondsHeld[company], c.bondDemand, c.bondOffer, c.bondPurchases, c.bondSales, c.bondPrice};
}

// A trade counter only tells whether there was a trade; it stops at its largest value.
void CountTrade(int16_t& counter) {
    // Wrapping to a negative value would make TradeFactor, which tests for at least 1, see no
    // trade.
    if (counter < std::numeric_limits<int16_t>::max()) ++counter;
}

}  // namespace

TradeOutcome TradeBuy(SecuritiesMarket& market, int player, MarketKind kind, int company, int quantity) {
    Position pos = PositionOf(market, player, kind, company);
    PlayerPortfolio& p = market.players[player];
    const double cost = static_cast<double>(quantity) * pos.price;
    // Must come first: a negative quantity would pass both later checks and then add cash and
    // offer.
    if (quantity < 0) return TradeOutcome::badQuantity;
    if (quantity > pos.offer) return TradeOutcome::notOffered;
    // With 500 in cash and a price of 82, 6 shares cost 492 and pass, while 7 cost 574 and are
    // refused.
    if (cost > p.cash) return TradeOutcome::noCash;
    p.cash = static_cast<float>(p.cash - cost);
    pos.held = static_cast<int16_t>(pos.held + quantity);
    pos.offer = static_cast<int16_t>(pos.offer - quantity);
    CountTrade(pos.purchases);
    return TradeOutcome::accepted;
}

TradeOutcome TradeSell(SecuritiesMarket& market, int player, MarketKind kind, int company, int quantity) {
    Position pos = PositionOf(market, player, kind, company);
    PlayerPortfolio& p = market.players[player];
    if (quantity < 0) return TradeOutcome::badQuantity;
    // Tested before the demand, so a quantity above both limits is reported as not held.
    if (quantity > pos.held) return TradeOutcome::notHeld;
    if (quantity > pos.demand) return TradeOutcome::noDemand;
    pos.held = static_cast<int16_t>(pos.held - quantity);
    pos.demand = static_cast<int16_t>(pos.demand - quantity);
    p.cash = static_cast<float>(p.cash + static_cast<double>(quantity) * pos.price);
    CountTrade(pos.sales);
    return TradeOutcome::accepted;
}

WindowMessage TradeRefusalMessage(TradeSide side, MarketKind kind, TradeOutcome outcome) {
    const bool shares = kind == MarketKind::shares;
    switch (outcome) {
        case TradeOutcome::accepted:
            break;
        case TradeOutcome::badQuantity:
            return side == TradeSide::buy ? MSG_REPEAT_ENTRY_BUY : MSG_REPEAT_ENTRY_SELL;
        case TradeOutcome::notOffered:
            return shares ? MSG_SHARES_NOT_OFFERED : MSG_BONDS_NOT_OFFERED;
        case TradeOutcome::noCash:
            return shares ? MSG_SHARES_NO_CASH : MSG_BONDS_NO_CASH;
        case TradeOutcome::notHeld:
            return shares ? MSG_SHARES_NOT_HELD : MSG_BONDS_NOT_HELD;
        case TradeOutcome::noDemand:
            return shares ? MSG_SHARES_NO_DEMAND : MSG_BONDS_NO_DEMAND;
    }
    // Reached for accepted; callers can tell it from a refusal by the null text.
    return {nullptr, 0, 0};
}

}  // namespace yal
