// The turn's results: the demand over the panel of the turn beside the turn before it.
#include <array>
#include <cstdio>

#include "dorv/firm_screens.h"
#include "dorv/model/firm_turn.h"
#include "dorv/windows.h"
#include "window.h"
#include "window_text.h"

namespace dorv {
namespace {

// Draws the demand of the turn in one window and a ten-row panel in another, where a figure stands
// beside its value of the turn before. Rows 1 to 9 come from a table of printf formats and
// FirmState member pointers, so one loop prints them all. No economic figure is worked out here:
// FirmState must already hold the finished turn. Closing the turn is the last step, after all the
// reading and drawing.
constexpr uint8_t DEMAND_ATTR = 0x1E;  // bright yellow on blue
constexpr uint8_t PANEL_ATTR = 0x5E;   // bright yellow on magenta
constexpr int16_t PANEL_COL = 2;

// The two formats are printed end to end into one line. Each must take exactly one floating value,
// and a literal percent sign has to be doubled, as in the market share row.
struct PanelRow {
    const char* current;
    const char* previous;
    float FirmState::*value;
    float FirmState::*prevValue;
};

// Rows 1 .. 9; row 0 counts the turns.
constexpr std::array<PanelRow, 9> PANEL_ROWS = {{
    {"Цена продукции         :%8.1f", "%9.1f ", &FirmState::price, &FirmState::prevPrice},
    {"Производство продукции :%8.1f", "%9.1f ", &FirmState::output, &FirmState::prevOutput},
    {"На складе              :%8.0f", "%9.0f ", &FirmState::stockEnd, &FirmState::prevStockEnd},
    {"Сбыт продукции         :%8.0f", "%9.0f ", &FirmState::sales, &FirmState::prevSales},
    {"Процент реализации     :%8.1f", "%9.1f ", &FirmState::realisationPercent,
     &FirmState::prevRealisationPercent},
    {"Затраты                :%8.1f", "%9.1f ", &FirmState::costs, &FirmState::prevCosts},
    {"Прибыль                :%8.1f", "%9.1f ", &FirmState::profit, &FirmState::prevProfit},
    {"Наличность             :%8.1f", "%9.1f ", &FirmState::cash, &FirmState::prevCash},
    {"Доля рынка, %%          :%8.1f", "%9.1f ", &FirmState::marketShare, &FirmState::prevMarketShare},
}};

}  // namespace

void FirmShowTurnResults(Session& s) {
    FirmState& f = s.model.firm;
    char text[96];
    ui::WinOpen(WIN_TURN_DEMAND);
    std::snprintf(text, sizeof text, "СПРОС :  %3.0f ", static_cast<double>(f.demand));
    ui::WinPutsAttrAt(WIN_TURN_DEMAND, 10, 1, text, DEMAND_ATTR);

    // The cash, share, sales and realisation of the turn were computed once, with the turn.
    ui::WinOpen(WIN_TURN_RESULTS);
    // The turn being shown is numbered firmTurns + 1: with firmTurns at 3 the row reads 4 beside
    // 3.
    std::snprintf(text, sizeof text, "Партия игры            :%8d%9d ", f.firmTurns + 1, f.firmTurns);
    ui::WinPutsAttrAt(WIN_TURN_RESULTS, PANEL_COL, 0, text, PANEL_ATTR);
    for (std::size_t i = 0; i < PANEL_ROWS.size(); ++i) {
        const PanelRow& row = PANEL_ROWS[i];
        const int n = std::snprintf(text, sizeof text, row.current, static_cast<double>(f.*row.value));
        // snprintf returns the length the text needed, so the second half is added only if the
        // first fitted whole; otherwise text + n would point past the buffer.
        if (n > 0 && static_cast<std::size_t>(n) < sizeof text) {
            std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), row.previous,
                          static_cast<double>(f.*row.prevValue));
        }
        ui::WinPutsAttrAt(WIN_TURN_RESULTS, PANEL_COL, static_cast<int>(i) + 1, text, PANEL_ATTR);
    }
    // Stays after the drawing, because the rows need the current and previous values as they were
    // before the close.
    FirmCloseTurn(f, s.model.firmHistory);
}

}  // namespace dorv
