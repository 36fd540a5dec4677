// Estimates of the forecast parameters from the block's history: demand elasticity A1, supply
// elasticity A2, market capacity B1 and unit cost Sb.
#pragma once
#include "dorv/model/firm_history.h"
#include "dorv/model/firm_state.h"

namespace dorv {

// Reads the block's columns up to the one just recorded at turnSlot and sets the seven estimates;
// writes the slope and its freshness into the new column (and may mark the previous turn's carried
// slope fresh). firmTurns and turnsInBlock count the new turn.
void FirmEstimateParameters(FirmState& state, FirmHistory& history);

}  // namespace dorv
