// Buying and selling on the exchange: the checks of a quantity and what an accepted trade changes.
#pragma once
#include "yal/model/market_state.h"
#include "yal/model/window_message.h"

namespace yal {

enum class MarketKind { shares = 0, bonds = 1 };  // the shown market (marketKind)
enum class TradeSide { buy, sell };

enum class TradeOutcome {
    accepted,
    badQuantity,  // below 0
    notOffered,   // buying more than the exchange offers
    noCash,       // buying for more than the cash
    notHeld,      // selling more than the player holds
    noDemand,     // selling more than the exchange wants
};

// A refusal's message goes to window 8; after it the same row is entered again.
constexpr WindowMessage MSG_REPEAT_ENTRY_BUY = {"     Повторите ввод  ", AT_CURSOR, 2500};
constexpr WindowMessage MSG_REPEAT_ENTRY_SELL = {"     Повторите ввод  ", AT_CURSOR, 5000};
constexpr WindowMessage MSG_SHARES_NOT_OFFERED = {" Такого числа акций нет в продаже!", 3, 2500};
constexpr WindowMessage MSG_SHARES_NO_CASH = {"   У Вас не хватает наличности!", 3, 2500};
constexpr WindowMessage MSG_BONDS_NOT_OFFERED = {"Такого числа облигаций нет в продаже!", 2, 2500};
constexpr WindowMessage MSG_BONDS_NO_CASH = {"    У Вас не хватает наличности!", 3, 2500};
constexpr WindowMessage MSG_SHARES_NOT_HELD = {"   Такого числа акций у Вас нет!", 2, 2500};
constexpr WindowMessage MSG_SHARES_NO_DEMAND = {"    Спрос на акции меньше указанного", 0, 2500};
constexpr WindowMessage MSG_BONDS_NOT_HELD = {" Такого числа облигаций у Вас нет!", 2, 2500};
constexpr WindowMessage MSG_BONDS_NO_DEMAND = {"Спрос на облигации меньше указанного!", 2, 2500};

// Player buys quantity shares or bonds of a company at the current price. Checks in order: below 0,
// above the offer, a cost above the cash (a cost equal to the cash is accepted). Accepted: cash less
// the cost, holding and purchase counter up, offer down; a quantity of 0 counts as a purchase.
// A refused trade changes nothing.
TradeOutcome TradeBuy(SecuritiesMarket& market, int player, MarketKind kind, int company, int quantity);

// Player sells: below 0, above the holding, above the demand. Accepted: holding and demand down, cash
// plus the proceeds, sale counter up; a quantity of 0 counts as a sale.
TradeOutcome TradeSell(SecuritiesMarket& market, int player, MarketKind kind, int company, int quantity);

// The message of a refusal; {nullptr, 0, 0} for accepted.
WindowMessage TradeRefusalMessage(TradeSide side, MarketKind kind, TradeOutcome outcome);

}  // namespace yal
