/*
 * Resets the firm by assigning a default-constructed state, with the bankrupt flag carried across.
 */
#include "firma/model/manager_state.h"

namespace firma {

void GameInitState(ManagerTurnState& state) {
    const int16_t bankrupt = state.bankrupt;
    state = ManagerTurnState{};
    state.bankrupt = bankrupt;
}

}  // namespace firma
