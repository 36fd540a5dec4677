/*
 * Resets the state for a new block, gathers the player's figures from the firm's record and the
 * state, and tests for bankruptcy.
 */
#include "nelb/model/model_state.h"

#include <cstddef>

namespace nelb {

void GameInitState(NelbModelState& state) {
    state = NelbModelState{};
    for (std::size_t i = 0; i < state.firms.size(); ++i) {
        // The type stays with the record when sorting moves it, so FirmOfType can still find the
        // firm.
        state.firms[i].strategyType = static_cast<int16_t>(i);
        state.firms[i].adaptCoef = ADAPT_COEF[i];
    }
}

PlayerFigures PlayerCurrentFigures(const NelbModelState& state) {
    const CompetingFirm& player = FirmOfType(state.firms, STRATEGY_PLAYER);
    return {player.price,       player.quantity, player.salesPercent, state.playerCost,
            state.playerProfit, state.cash,      state.marketShare};
}

bool GameIsBankrupt(const NelbModelState& state) {
    return state.cash < 0;
}

}  // namespace nelb
