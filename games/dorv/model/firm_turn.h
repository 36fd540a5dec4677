// One turn of the firm mode: the hidden demand, the sales, costs, profit and cash, the closing of
// the turn into the history and the bankruptcy test.
#pragma once
#include "dorv/model/firm_history.h"
#include "dorv/model/firm_state.h"
#include "random.h"

namespace dorv {

// Demand of the turn from price, firmTurns, capacityB and demandModel; raises capacityB by 30
// first. The noise 0 .. 30 is one draw from random, seeded from the clock just before it.
void FirmComputeDemand(FirmState& state, pc::RandomSource& random);

enum class FirmTurnOutcome {
    computed,
    historyFull,  // no slot left: nothing computed, nothing drawn; show FIRM_MSG_HISTORY_FULL
};

// The refused turn's message: window 5, a bell, 3000 ms, as the out-of-range message.
extern const char FIRM_MSG_HISTORY_FULL_1[];  // " Таблица истории заполнена."
extern const char FIRM_MSG_HISTORY_FULL_2[];  // " Закончите блок клавишей F9."

// One turn from the entered plan: demand, sales, stock, costs, profit, cash and market share,
// computed once. The results panel shows the state between this and FirmCloseTurn.
FirmTurnOutcome FirmComputeTurn(FirmState& state, pc::RandomSource& random);

// Counts the turn, records its column, estimates the parameters, records again and carries the
// turn over into the previous values. False (and nothing changed) when there is no slot left.
bool FirmCloseTurn(FirmState& state, FirmHistory& history);

enum class FirmTurnEnd {
    solvent,   // prevCash and prevMarketShare were taken for the next turn
    bankrupt,  // cash below 0: the bankruptcy question, then the block's end
};

// The bankruptcy question: SoundFalling, window 5 at (0, 0), help topic "17", the yes/no bar.
extern const char FIRM_MSG_BANKRUPT[];  // " Вы банкрот !!! Повторить игру ?"

// After the turn was shown and closed: the bankruptcy test.
FirmTurnEnd FirmSettleTurn(FirmState& state);

}  // namespace dorv
