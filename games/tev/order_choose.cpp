// The order choice at the start of a turn: the eight orders as cards, chosen with Space; F2 starts
// the trading, Esc goes back to the kind menu.
#include <cstdio>

#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "screen.h"
#include "tev/game.h"
#include "tev/key_lines.h"
#include "tev/model/auction_texts.h"
#include "tev/order_grid.h"
#include "tev/screens.h"
#include "tev/topics.h"
#include "window.h"

namespace tev {
namespace {

constexpr uint8_t LABEL_ATTR = 0x1F;
constexpr uint8_t NUMBER_ATTR = 0x1B;
constexpr uint8_t FIRM_ATTR = 0x1A;
constexpr uint8_t VALUE_ATTR = 0x1E;

constexpr const char* NONE_CHOSEN_TEXT = "          Нет  выбранных  заявок";
// 1500 ms, shorter than the usual message box.
constexpr unsigned NONE_CHOSEN_MS = MESSAGE_DELAY - 500;

// One row of a card: its label, and the value at a column from the card's start.
struct CardRow {
    const char* label;
    int16_t valueAt;
};
// Indexed by the row numbers that DrawCard passes to PutValue, so a row moved here has to move
// there too. The column is counted from the card's text start and leaves the label in front of the
// value uncovered.
constexpr CardRow CARD_ROWS[] = {
    {"Заявка N ", 9}, {"Компания ", 9},      {"Сумма     ", 10}, {"Количество ", 11},
    {"Срок    ", 8},  {"Комиссионные ", 13}, {"Премия  ", 8},    {"Штраф   ", 8},
};

// Formats one value and puts it on its row of card k. The text is cut at 31 characters by the
// buffer, but nothing limits it to the card's width, so the format has to.
template <typename... Args>
void PutValue(int k, int row, uint8_t attr, const char* format, Args... args) {
    char text[32];
    std::snprintf(text, sizeof text, format, args...);
    const CardRow& r = CARD_ROWS[row];
    ui::ScrPutText(static_cast<int16_t>(CardTextX(k) + r.valueAt), static_cast<int16_t>(CardTextY(k) + row),
                   text, attr);
}

// Labels go down first and the values after them, at the columns given in CARD_ROWS. The cards are
// painted directly on the screen, so the order choice window has to be open already.
void DrawCard(const Session& s, int k) {
    const ClientOrder& o = s.model.orders[static_cast<std::size_t>(k)];
    for (int row = 0; row < 8; ++row) {
        ui::ScrPutText(CardTextX(k), static_cast<int16_t>(CardTextY(k) + row), CARD_ROWS[row].label,
                       LABEL_ATTR);
    }
    PutValue(k, 0, NUMBER_ATTR, "%-2d", o.number);
    PutValue(k, 1, FIRM_ATTR, "%8s", s.model.sellerNames[static_cast<std::size_t>(o.firm)].data());
    PutValue(k, 2, VALUE_ATTR, "%-7ld", static_cast<long>(o.sumLeft));
    // Quantities are held in thousands: 5 is shown as 5000.
    PutValue(k, 3, VALUE_ATTR, "%-7ld", static_cast<long>(o.quantityLeft) * 1000);
    PutValue(k, 4, VALUE_ATTR, "%-7d", o.term);
    PutValue(k, 5, VALUE_ATTR, "%-6.2f", static_cast<double>(o.commissionRate));
    PutValue(k, 6, VALUE_ATTR, "%-6.2f", static_cast<double>(o.premiumRate));
    PutValue(k, 7, VALUE_ATTR, "%-6.2f", static_cast<double>(o.penaltyRate));
}

// Raises the top-row flag just for the wait and lowers it before the key is acted on, so the
// screens opened by a key run with it at 0.
int16_t ReadKeyTopRowInUse() {
    ui::topRowInUse = 1;
    const int16_t key = ui::GetKey();
    ui::topRowInUse = 0;
    return key;
}

// The keys of the grid until it is left; the result and, in grid, the cards chosen.
OrderChoice RunGrid(Session& s, OrderGrid& grid) {
    for (;;) {
        // Set again before each key, so the topic is right after another screen has been shown
        // from here.
        ui::HelpSetTopic(topic::ORDER_CHOICE);
        const int16_t key = ReadKeyTopRowInUse();
        const int16_t k = grid.Cursor();
        switch (key) {
            case ui::KEY_SPACE:
                // The cursor has to leave card k before the toggle. Otherwise Toggle would save
                // the cursor's colours as the card's own cells, and the next move would paint the
                // old cells over the new mark. Space on card 7 therefore marks it with the cursor
                // already on card 0.
                grid.MoveTo(CardRight(k));
                grid.Toggle(k);
                break;
            case ui::KEY_LEFT:
                grid.MoveTo(CardLeft(k));
                break;
            case ui::KEY_RIGHT:
                grid.MoveTo(CardRight(k));
                break;
            // With two rows both keys lead to the same card: from card 1 to card 5 and back.
            case ui::KEY_UP:
            case ui::KEY_DOWN:
                grid.MoveTo(CardOtherRow(k));
                break;
            case ui::KEY_F2:
                // Trading needs at least one chosen card; otherwise the notice is shown and the
                // grid goes on.
                if (grid.ChosenCount() > 0) return OrderChoice::Trade;
                OrderShowNoneChosen();
                break;
            case ui::KEY_F4:
                HistoryShowTable(s);
                break;
            case ui::KEY_F9:
                if (GameConfirmBlockRestart(s)) {
                    // A confirmed restart leaves with Trade as F2 does, but with no card chosen,
                    // so the result alone doesn't tell the two apart.
                    grid.ClearChoice();
                    return OrderChoice::Trade;
                }
                break;
            case ui::KEY_ESC:
                // Emptied before leaving because OrderChoose copies the choice out whatever the
                // result is.
                grid.ClearChoice();
                return OrderChoice::Back;
            default:
                break;
        }
    }
}

}  // namespace

// Shows the notice for a fixed time and closes it without waiting for a key; the caller is held up
// until then.
void OrderShowNoneChosen() {
    ui::WinOpenExploding(WIN_NONE_CHOSEN);
    ui::WinGotoXY(WIN_NONE_CHOSEN, 0, 0);
    ui::WinPuts(WIN_NONE_CHOSEN, NONE_CHOSEN_TEXT);
    pc::delay(NONE_CHOSEN_MS);
    ui::WinClose(WIN_NONE_CHOSEN);
}

OrderChoice OrderChoose(Session& s) {
    ui::WinOpen(WIN_ORDER_CHOICE);
    for (int k = 0; k < ORDER_COUNT; ++k) DrawCard(s, k);
    // Built after the cards are drawn, because its constructor saves the cells under the cursor
    // and highlights card 0. Drawn later, the cards would wipe the highlight and the saved cells
    // would be stale.
    OrderGrid grid;
    KeyLegendShow(KeyLine::OrderChoiceTop);
    KeyLegendShow(KeyLine::OrderChoice);
    const OrderChoice result = RunGrid(s, grid);
    // Writes all eight flags, zeros included, so leaving with Esc or a restart also clears any
    // earlier selection. The session gets the same choice as its own copy, which stays as it is
    // when an order's selected flag changes later.
    for (std::size_t k = 0; k < grid.Chosen().size(); ++k) s.model.orders[k].selected = grid.Chosen()[k];
    s.chosenOrders = grid.Chosen();
    ui::WinClose(WIN_ORDER_CHOICE);
    return result;
}

}  // namespace tev
