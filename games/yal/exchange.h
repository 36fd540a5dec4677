// The exchange: a player's move, the share and bond markets, buying and selling, and the panels
// that show the profits and the portfolios.
#pragma once
#include <cstdint>

#include "yal/session.h"

namespace yal {

// One player's move (the player is currentPlayer); after the second player's move the exchange
// sets its new prices.
void ExchangeRunMove(Session& s);
// The market menu and the table of the market chosen.
void ExchangeShowMarket(Session& s);
// The buy or sell menu of the market shown.
void ExchangeChooseOperation(Session& s);
// The quantity entry and the operation, for currentPlayer.
void ExchangeBuy(Session& s);
void ExchangeSell(Session& s);

// Row 0 of the market window: the profits of the last completed turn.
void ExchangeShowProfits(const Session& s);
// The bank rate, demand, offer and prices of the market shown.
void ExchangeShowMarketTable(const Session& s);
// Its demand and offer rows only.
void ExchangeShowCounts(const Session& s);
// A player's holdings, cash and incomes in that player's window (6 or 7).
void ExchangeShowPortfolios(const Session& s, int player);

constexpr int NO_PLAYER = -1;
// The two portfolio headers on their windows' top borders, the active player's (or none) bright.
void PlayerHeaderShow(int activePlayer);

}  // namespace yal
