// "НАПРАВЛЕНИЯ ИНВЕСТИЦИЙ": the heading with the turn, and the capital balance.
#include <array>
#include <cstdio>

#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "kvl/game.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/topics.h"
#include "menu.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr const char* HEADING = "НАПРАВЛЕНИЯ ИНВЕСТИЦИЙ";
constexpr const char* BALANCE_TITLE = " БАЛАНС КАПИТАЛОВ ";
constexpr int CAPTION_COL = 3;
constexpr int VALUE_COL = 31;
// Black on light grey, used for the figures alone; the captions keep the window's own attribute.
constexpr uint8_t VALUE_ATTR = 0x70;

// A width of 15 with one decimal right-aligns the figures, so their decimal points line up from
// row to row.
constexpr const char* ROUBLES = "%15.1f руб.";
constexpr const char* AT_RATE = "%15.1f руб. по тек. курсу";

struct BalanceRow {
    const char* caption;
    const char* format;
};
// Row k is printed with entry k of the values array in MainScreenShow. Adding or moving a row here
// needs the same change there, or captions and figures no longer match.
constexpr std::array<BalanceRow, 9> BALANCE_ROWS = {{
    {"РАСЧЕТНЫЙ СЧЕТ            :", ROUBLES},
    {"(в т.ч. дивиденды)        :", ROUBLES},
    {"ВАЛЮТНЫЙ СЧЕТ             :", AT_RATE},
    {"ДЕПОЗИТНЫЙ СЧЕТ           :", ROUBLES},
    {"ЦЕННЫЕ БУМАГИ             :", AT_RATE},
    {"ЛИКВИДНОСТЬ               :", ROUBLES},
    {"ЗАДОЛЖЕННОСТЬ ПО ССУДАМ   :", ROUBLES},
    {"ЗАДОЛЖЕННОСТЬ ПО КРЕДИТАМ :", "%15.1f руб"},
    {"ИТОГО АКТИВОВ             :", ROUBLES},
}};

// A value in its own attribute at a window position.
void PrintValue(int16_t window, int col, int row, const char* format, double value) {
    // Held by reference: the attribute is changed in the window's slot for one print and then put
    // back, so later text in that window is unaffected.
    ui::WindowSlot& w = ui::WindowAt(window);
    const uint8_t attr = w.textAttr;
    w.textAttr = VALUE_ATTR;
    ui::WinPrintAt(window, col, row, format, value);
    w.textAttr = attr;
}

}  // namespace

// Can be called again while the screen is up: a window already open is kept, and the heading, turn
// and figures are written over the old ones.
void MainScreenShow(Session& s) {
    PortfolioState& p = s.model.portfolio;
    ui::topRowInUse = 1;
    if (!ui::WindowIsOpen(WIN_HEADING)) ui::WinOpen(WIN_HEADING);
    ui::HelpSetTopic(topic::MAIN);
    ui::ScrPutText(20, 2, HEADING, 0x1F);
    char turn[16];
    // The turn is counted from 0 in the state and shown from 1, so turn 0 reads as 1.
    std::snprintf(turn, sizeof turn, "ПАРТИЯ : %3d", p.turn + 1);
    ui::ScrPutText(50, 2, turn, 0x4E);
    ui::CursorHide();

    if (!ui::WindowIsOpen(WIN_BALANCE)) ui::WinOpen(WIN_BALANCE);
    ui::ScrPutText(30, 11, BALANCE_TITLE, 0x74);
    // Must come before the array below, which copies the figures out of p; values stored later
    // would not reach the screen.
    PortfolioStoreValues(p);
    const std::array<double, 9> values = {
        p.currentAccount, p.dividends,       p.currencyValue,
        p.deposit,        p.securitiesValue, PortfolioLiquidity(p),
        p.clientLoans,    p.bankDebt,        PortfolioTotalAssets(p),
    };
    for (std::size_t row = 0; row < BALANCE_ROWS.size(); ++row) {
        const int r = static_cast<int>(row);
        ui::WinPutsAt(WIN_BALANCE, CAPTION_COL, r, BALANCE_ROWS[row].caption);
        PrintValue(WIN_BALANCE, VALUE_COL, r, BALANCE_ROWS[row].format, values[row]);
    }
}

// Takes down the main menu too, which MainScreenShow does not open itself.
void MainScreenClose() {
    ui::VMenuClose(MENU_MAIN);
    ui::WinClose(WIN_HEADING);
    ui::WinClose(WIN_BALANCE);
}

}  // namespace kvl
