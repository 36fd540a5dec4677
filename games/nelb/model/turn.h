// One turn of the block in play: the market with the player's plan, the booking of the player's
// results and of the history column, and after the bankruptcy check the competitors' decisions.
//
// Block start: GameInitState, HistoryRecordTurn (the starting column), the information question,
// MarketSetUpBlock, the plan. Each turn: GamePlayTurn, the result screens, GameIsBankrupt,
// GameEndTurn.
#pragma once
#include "nelb/model/history.h"
#include "nelb/model/model_state.h"
#include "random.h"

namespace nelb {

enum class TurnOutcome {
    Played,
    HistoryFull,  // no column left: nothing computed (caller: HISTORY_FULL_LINES, back to the wait)
};

// MarketComputeTurn with the plan, then the booking: cash += playerProfit, the player's market
// share, the turn counted and its history column written. Refused before anything changes when
// the history is full. The result window's "Партия игры" then shows `turn` (this turn) and
// `turn` - 1, and its previous column is state.previous.
TurnOutcome GamePlayTurn(NelbModelState& state, CompetitionHistory& history);

// After the bankruptcy check: this turn's figures become the previous ones, then the competitors
// decide their next price and quantity.
void GameEndTurn(NelbModelState& state, pc::RandomSource& random);

}  // namespace nelb
