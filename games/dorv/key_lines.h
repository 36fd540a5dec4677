// The key-line contexts of the market-equilibrium game: the screens, the calculator and the
// framework paint them through KeyLegendShow.
#pragma once
#include <cstdint>

namespace dorv {

enum class KeyLine : int16_t {
    ForecastTop = 0,            // row 0 of the forecast mode, all four parameters valid
    Forecast = 1,               // the forecast mode
    ForecastTopIncomplete = 2,  // row 0 of the forecast mode, parameters incomplete
    Firm = 3,                   // the firm mode
    FirmBetweenTurns = 4,       // row 0 between turns
    PlanAfterFirstTurn = 5,     // row 0 of the plan screen after the block's first turn
    ForecastHistory = 6,
    BlockChooser = 7,
    IndicatorPicker = 8,
    StartMenu = 9,  // the start menu and the demand-model menu
    PlanBeforeFirstTurn = 11,
    Calculator = 13,
    FirmHistory = 15,
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints the line of a context at row 0 or 24; a context without a line paints nothing.
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace dorv
