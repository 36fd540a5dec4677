// One forecast: the market refused, the price process with its notices, or the equilibrium's panel
// and its record in the forecast history.
#include <cstdio>

#include "cursor.h"
#include "dorv/forecast_screens.h"
#include "dorv/model/price_search.h"
#include "dorv/price_display.h"
#include "dorv/windows.h"
#include "pc.h"
#include "video.h"
#include "window.h"
#include "window_text.h"

namespace dorv {
namespace {

// Computes one forecast from the entry at f.index and shows either its result or a notice saying
// why there is none. An impossible market is refused before the price process runs; the process
// then reports through s.processResult and leaves price and deals in the entry. Only a forecast
// that passes these tests is recorded. The failing paths first save the typed parameters, since
// the next pass would overwrite them.
constexpr uint8_t NOTICE_ATTR = 0x4B;         // light cyan on red
constexpr uint8_t NOTICE_BRIGHT_ATTR = 0x4E;  // yellow on red
constexpr uint8_t RESULT_ATTR = 0x5E;         // yellow on magenta
constexpr unsigned NOTICE_MS = 4000;

// Removes the result panel first, so an earlier forecast's figures do not stay beside a failure,
// then blocks for four seconds.
void ShowNotice(const char* first, const char* second, const char* bright) {
    ui::WinClose(WIN_FORECAST_RESULT);
    ui::WinOpenExploding(WIN_FORECAST_NOTICE);
    ui::WinClear(WIN_FORECAST_NOTICE);
    ui::WinPutsAttrAt(WIN_FORECAST_NOTICE, 0, 0, first, NOTICE_ATTR);
    ui::WinPutsAttrAt(WIN_FORECAST_NOTICE, 0, 1, second, NOTICE_ATTR);
    ui::WinPutsAttrAt(WIN_FORECAST_NOTICE, 0, 2, bright, NOTICE_BRIGHT_ATTR);
    pc::delay(NOTICE_MS);
    ui::WinClose(WIN_FORECAST_NOTICE);
}

// A failed forecast keeps its parameters for the next pass, which copies entry k - 1 into k.
void KeepParameters(ForecastState& f) {
    // At index 1 the next pass copies nothing, so the parameters simply stay where they are.
    if (f.index == 1) return;
    const ForecastEntry& e = f.table[static_cast<std::size_t>(f.index)];
    ForecastEntry& before = f.table[static_cast<std::size_t>(f.index - 1)];
    before.a1 = e.a1;
    before.a2 = e.a2;
    before.b1 = e.b1;
}

void ShowResultRow(int row, const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    ui::WinGotoXY(WIN_FORECAST_RESULT, 0, static_cast<int16_t>(row));
    // The row is cleared first, so a shorter text leaves no tail of the previous one.
    ui::WinClearEol(WIN_FORECAST_RESULT);
    ui::WinPutsAttrAt(WIN_FORECAST_RESULT, 0, row, text, RESULT_ATTR);
}

}  // namespace

void ForecastComputeTurn(Session& s) {
    ForecastState& f = s.model.forecast;
    ForecastEntry& e = f.table[static_cast<std::size_t>(f.index)];
    const PriceMarket market{e.a1, e.a2, e.b1, f.sb, s.model.firm.demandModel};
    // Reset before the tests, so a failed forecast leaves 0 and not the profit of the one before.
    f.profit = 0;
    if (!ForecastMarketPossible(market)) {
        ShowNotice("   Сумма денежных средств покупателя", "          меньше себестоимости      ",
                   "   ДОРВАЛЬ НЕВОЗМОЖНО ! ");
        KeepParameters(f);
        return;
    }
    // Both variants must leave the same outcome in the session, because the code below does not
    // ask which one ran.
    if (tools::altDisplay) {
        PriceProcessShow480(s);
    } else {
        PriceProcessShow(s);
    }
    ui::CursorHide();
    if (s.processResult == PROCESS_DIVERGED) {
        ShowNotice("     Равновесный метод НЕ СХОДИТСЯ !", "              используйте      ",
                   "        РАСЧЕТ  ( НЕРАВНОВЕСНЫЙ ) ");
        KeepParameters(f);
        return;
    }
    if (s.processResult == PROCESS_BROKEN_OFF) {
        ShowNotice("       Процесс     установления ", "         равновесной   цены     ",
                   "            БЫЛ  ПРЕРВАН ! ");
        KeepParameters(f);
        return;
    }
    f.profit = static_cast<float>(ForecastProfit(market, e.price, e.deals));
    ui::WinOpenExploding(WIN_FORECAST_RESULT);
    ShowResultRow(0, "  цена равновесия   : %7.1f", static_cast<double>(e.price));
    // Printed apart from ShowResultRow, which takes a double, because the number of deals is shown
    // as an integer.
    char deals[48];
    std::snprintf(deals, sizeof deals, "  количество сделок : %7d", static_cast<int>(e.deals));
    ui::WinGotoXY(WIN_FORECAST_RESULT, 0, 1);
    ui::WinClearEol(WIN_FORECAST_RESULT);
    ui::WinPutsAttrAt(WIN_FORECAST_RESULT, 0, 1, deals, RESULT_ATTR);
    ShowResultRow(2, "  прибыль           : %7.1f", static_cast<double>(f.profit));
    // Comes after f.profit is set, so that the finished figures are in place for the record.
    ForecastRecord(f, s.model.firm.demandModel);
}

}  // namespace dorv
