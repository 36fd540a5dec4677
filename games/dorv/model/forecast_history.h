// The forecast mode's state: the entries of one visit, the forecast history by slot and its blocks.
#pragma once
#include <array>
#include <cstdint>

namespace dorv {

// One forecast's parameters and, once found, its equilibrium.
struct ForecastEntry {
    float a1 = 0;
    float a2 = 0;
    float b1 = 0;
    float price = 0;
    int16_t deals = 0;
};

// A visit makes at most 99 forecasts; its entries run from 1, the last one past them still typed into.
constexpr int FORECAST_VISIT_MAX = 99;
constexpr int FORECAST_TABLE_SIZE = FORECAST_VISIT_MAX + 2;

// Rows of a forecast's column.
constexpr int FORECAST_ROW_A1 = 0;
constexpr int FORECAST_ROW_A2 = 1;
constexpr int FORECAST_ROW_B1 = 2;
constexpr int FORECAST_ROW_SB = 3;
constexpr int FORECAST_ROW_PRICE = 4;
constexpr int FORECAST_ROW_DEALS = 5;
constexpr int FORECAST_ROW_PROFIT = 6;
constexpr int FORECAST_ROW_MODEL = 7;  // 0 linear, 1 nonlinear demand
constexpr int FORECAST_HISTORY_ROWS = 8;
constexpr int FORECAST_SHOWN_ROWS = 7;

// Slot 0 is never written; forecasts lie in slots 1 .. FORECAST_LAST_SLOT. Every block after the
// first takes two slots at least, so no reachable block number runs past the block table.
constexpr int FORECAST_HISTORY_SLOTS = 500;
constexpr int FORECAST_LAST_SLOT = FORECAST_HISTORY_SLOTS - 1;
constexpr int FORECAST_BLOCK_TABLE_SIZE = FORECAST_HISTORY_SLOTS / 2 + 3;

struct ForecastState {
    std::array<ForecastEntry, FORECAST_TABLE_SIZE> table{};  // ForecastTable
    float sb = 0;                                            // Sb: one for all entries
    float profit = 0;                                        // forecastProfit of the last forecast
    // The entry typed into, from 1; 0 at program start and after block 1 was discarded: no forecast
    // block recorded.
    int16_t index = 0;
    int16_t slot = 0;   // forecastSlot: the last recorded forecast over all blocks
    int16_t block = 1;  // forecastBlock
    // FT[b] by block b from 1: FT[1] = 0; FT[b + 1] the slot of block b's last forecast (rule B).
    std::array<int16_t, FORECAST_BLOCK_TABLE_SIZE> blockTable{};
    std::array<int16_t, FORECAST_BLOCK_TABLE_SIZE> inBlock{};  // forecastsInBlock
    // Row k, slot s at values[k * FORECAST_HISTORY_SLOTS + s].
    std::array<float, FORECAST_HISTORY_ROWS * FORECAST_HISTORY_SLOTS> values{};
};

float& ForecastHistoryAt(ForecastState& state, int row, int slot);
float ForecastHistoryAt(const ForecastState& state, int row, int slot);

// Whether the entry in play can become a forecast: room in the visit's table, a slot and a block
// table entry left. When not, F2 and F8 are refused with FORECAST_MSG_FULL.
bool ForecastHasRoom(const ForecastState& state);
extern const char FORECAST_MSG_FULL_1[];  // " Таблица прогнозов заполнена."
extern const char FORECAST_MSG_FULL_2[];  // " Закончите блок: F9 или F7."

// The entry in play found its equilibrium (price, deals, profit set): counted, recorded into the
// next slot with Sb and the demand model, and the next entry opened.
void ForecastRecord(ForecastState& state, int16_t demandModel);

// The block's end; both do nothing (false) when the block holds no forecast.
// Saved: the next block opens after one empty slot, its table entry set at once.
bool ForecastBlockSave(ForecastState& state);
// Discarded: its slots are given back; block 1 leaves no forecast block recorded (index 0).
bool ForecastBlockDiscard(ForecastState& state);

}  // namespace dorv
