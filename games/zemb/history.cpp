// History table: turn recording and the F4 table.
#include "game.h"
#include "screens.h"

namespace zemb {

void HistoryRecordTurn() {
    if (lastSlot < 0 || lastSlot >= HISTORY_SLOTS) return;
    const auto values = HistoryIndicators(config, state, turnsPlayed);
    for (int row = 0; row < HISTORY_ROWS; ++row) HistoryTable[row][lastSlot] = values[row];
    if (turnsPlayed < 1 || turnsPlayed >= TURN_SLOTS) return;
    const auto markets = BlockMarketIndicators(config, state);
    for (int row = 0; row < MARKET_TABLE_ROWS; ++row) BlockMarketTable[row][turnsPlayed] = markets[row];
}

// Placeholder until the history screens are built.
void HistoryShowTable() {
    GameNotReady();
}

}  // namespace zemb
