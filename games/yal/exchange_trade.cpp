/*
 * Runs the quantity window for buying and selling, which differ only in the side passed on. Each
 * pass reads one field and then either moves to another row, serves a game key or makes a trade on
 * the current row. The window stays open after a trade, so several can be made in one visit; Esc
 * or a requested reset ends it. The current row and quantity are kept in the session.
 */
#include <array>
#include <cstdio>
#include <cstdlib>

#include "cursor.h"
#include "editor.h"
#include "game.h"
#include "help.h"
#include "keys.h"
#include "window.h"
#include "window_text.h"
#include "yal/exchange.h"
#include "yal/history_table.h"
#include "yal/topics.h"

namespace yal {
namespace {

constexpr uint8_t ENTRY_ATTR = 0x30;
constexpr uint8_t FIELD_ATTR = 0x74;
// The field covers columns 10 to 15 and four digits fill 11 to 14, leaving a blank at each side.
constexpr int FIELD_COL = 10;   // blanked from here, six columns
constexpr int INPUT_COL = 11;   // where the number is typed
constexpr int TRADED_COL = 17;  // the quantity last traded in the row
constexpr int16_t QUANTITY_DIGITS = 4;

// In company index order: the row of the window is also the company number given to the trade.
constexpr std::array<const char*, COMPANY_COUNT> COMPANY_NAMES = {"ЮПИТЕР", "САТУРН", "ВЕНЕРА", "МАРС  "};

void ShowTraded(int row, int quantity) {
    char text[8];
    std::snprintf(text, sizeof text, "%3d", quantity);
    ui::WinPutsAttrAt(WIN_QUANTITY, TRADED_COL, row, text, ENTRY_ATTR);
}

// The quantity typed into the row's field: the editor's result (a key handed back, 13 for Enter on
// an empty field, a number otherwise) and the number.
struct Entry {
    int16_t result;
    int quantity;
};

// The field's colour marks the active row while typing. Afterwards it is blanked in the window's
// own colour, so the typed number does not stay on the screen.
Entry ReadQuantity(int row) {
    ui::WinPutsAttrAt(WIN_QUANTITY, FIELD_COL, row, "      ", FIELD_ATTR);
    ui::WinGotoXY(WIN_QUANTITY, INPUT_COL, static_cast<int16_t>(row));
    ui::CursorShow();
    // Zero-filled, so an empty first character below means that no digits were stored.
    std::array<char, 8> buffer{};
    const int16_t result = ui::WinInputNumber(WIN_QUANTITY, buffer.data(), buffer.size(), QUANTITY_DIGITS, 1);
    ui::CursorHide();
    ui::WinPutsAttrAt(WIN_QUANTITY, FIELD_COL, row, "      ", ENTRY_ATTR);
    if (result == ui::EDIT_INTEGER || result == ui::EDIT_LONE_ZERO) {
        // A numeric result without digits is treated as Enter on an empty field and moves to the
        // next row. Typing 25 gives the editor's result and 25.
        if (buffer[0] == '\0') return {ui::EDIT_ENTER_FIRST, 0};
        return {result, std::atoi(buffer.data())};
    }
    return {result, 0};
}

void RunTrade(Session& s, TradeSide side) {
    s.tradeQuantity = 0;
    ui::WinOpen(WIN_QUANTITY);
    for (int k = 0; k < COMPANY_COUNT; ++k) {
        ui::WinPutsAttrAt(WIN_QUANTITY, 1, k, COMPANY_NAMES[k], ENTRY_ATTR);
        ShowTraded(k, 0);
    }
    s.operationRow = 0;
    const auto next = [&s](int step) {
        // Adding COMPANY_COUNT keeps the remainder from going negative: up from row 0 is (0 - 1 +
        // 4) % 4 = 3, and down from row 3 is 8 % 4 = 0.
        s.operationRow = static_cast<int16_t>((s.operationRow + step + COMPANY_COUNT) % COMPANY_COUNT);
    };
    for (;;) {
        ui::HelpSetTopic(topic::QUANTITY);
        // Tested before each entry, so a reset asked for with F9 closes the window without reading
        // another number.
        if (s.model.engine.resetRequested) break;
        const Entry entry = ReadQuantity(s.operationRow);
        switch (entry.result) {
            case ui::KEY_ESC:
                ui::WinClose(WIN_QUANTITY);
                return;
            case ui::KEY_UP:
                next(-1);
                continue;
            case ui::KEY_DOWN:
            case ui::KEY_SPACE:
            case ui::EDIT_ENTER_FIRST:
                next(1);
                continue;
            case ui::KEY_F4:
                HistoryShowTable(s);
                continue;
            case ui::KEY_F9:
                GameRestartKey(s);
                continue;
            case ui::EDIT_INTEGER:
            case ui::EDIT_LONE_ZERO:
                // Leaves only the switch and goes on to the trade; the other cases return or go
                // back to the loop's start.
                break;
            default:  // F2, F7, F8 and Ctrl-F4: the same row again
                continue;
        }
        // At most four digits are typed, so the number is no more than 9999 and fits 16 bits.
        s.tradeQuantity = static_cast<int16_t>(entry.quantity);
        const int player = s.model.engine.currentPlayer;
        const TradeOutcome outcome =
            side == TradeSide::buy
                ? TradeBuy(s.model.market, player, s.marketKind, s.operationRow, s.tradeQuantity)
                : TradeSell(s.model.market, player, s.marketKind, s.operationRow, s.tradeQuantity);
        // A refusal shows its reason and asks for the same row again, leaving the panels as they
        // are.
        if (outcome != TradeOutcome::accepted) {
            GameShowMessage(WIN_MESSAGE, TradeRefusalMessage(side, s.marketKind, outcome));
            continue;
        }
        // The trade changes the market's counts and the player's holdings, so both are redrawn.
        // The row does not advance; an empty Enter, Down or Space does that.
        ExchangeShowCounts(s);
        ExchangeShowPortfolios(s, player);
        ShowTraded(s.operationRow, s.tradeQuantity);
        s.tradeQuantity = 0;
    }
    ui::WinClose(WIN_QUANTITY);
}

}  // namespace

void ExchangeBuy(Session& s) {
    RunTrade(s, TradeSide::buy);
}

void ExchangeSell(Session& s) {
    RunTrade(s, TradeSide::sell);
}

}  // namespace yal
