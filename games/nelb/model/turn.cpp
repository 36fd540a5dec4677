/*
 * Plays a turn in two halves, between which the caller can show results and check for bankruptcy.
 * GamePlayTurn computes the market and books it; GameEndTurn saves the figures and lets the
 * competitors decide.
 */
#include "nelb/model/turn.h"

#include "nelb/model/competitors.h"
#include "nelb/model/market.h"

namespace nelb {

namespace {

void GameBookTurn(NelbModelState& state, CompetitionHistory& history) {
    const CompetingFirm& player = FirmOfType(state.firms, STRATEGY_PLAYER);
    state.cash = static_cast<float>(static_cast<double>(state.cash) + state.playerProfit);
    // 300 units sold against a demand of 1600 units give 18.75 percent.
    state.marketShare = state.demandUnits == 0
                            ? 0.0f
                            : static_cast<float>(static_cast<double>(player.quantity) * player.fraction *
                                                 100 / state.demandUnits);
    // Counted before the history call, which gets the state with the new number.
    ++state.turn;
    HistoryCountTurn(history, state);
}

}  // namespace

TurnOutcome GamePlayTurn(NelbModelState& state, CompetitionHistory& history) {
    if (!HistoryHasRoom(history)) return TurnOutcome::HistoryFull;
    MarketComputeTurn(state);
    GameBookTurn(state, history);
    return TurnOutcome::Played;
}

void GameEndTurn(NelbModelState& state, pc::RandomSource& random) {
    state.previous = PlayerCurrentFigures(state);
    CompetitorsDecide(state, random);
}

}  // namespace nelb
