// F6 during the auction: the orders taken this turn, one page each, their plan and fact.
#include <vector>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "screen.h"
#include "tev/auction_screens.h"
#include "tev/formatted_text.h"
#include "tev/key_lines.h"
#include "tev/screens.h"
#include "tev/topics.h"
#include "tev/windows.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

// Shows the taken orders as pages in one window and loops on the keyboard until Esc.
// OrderShowPlayer first gathers the indices of the flagged orders, then on each pass draws one of
// them with ShowOrder, sets the page marks with ShowMarks and waits for a key. The paging keys
// only move the page index; the drawing happens at the top of the next pass. The session's model
// is read for display, and no order is altered here.
constexpr const char* TITLE = " ЗАЯВКИ ИГРОКА [ ESC-возврат ] ";
constexpr int16_t TITLE_X = 26, TITLE_Y = 5;
constexpr uint8_t TITLE_ATTR = 0x74;
constexpr uint8_t HEADING_ATTR = 0x75;
constexpr uint8_t NUMBER_ATTR = 0x70;
constexpr uint8_t FIRM_ATTR = 0x76;
// Left edges of two fields eight characters wide: the plan takes columns 28 to 35 and the fact 38
// to 45. Each value is printed with a width of 8, so a shorter one on the next page covers a
// longer one.
constexpr int16_t PLAN_COL = 28, FACT_COL = 38;
// The captions go on window rows 4 to 10 in this order. ShowOrder writes the values with literal
// row numbers, so a caption that is moved or inserted needs its value row changed too.
constexpr const char* ROWS[] = {
    " Компания                :", " Сумма клиента           :", " Количество              :",
    " Срок                    :", " Комиссионные            :", " Премия                  :",
    " Штраф                   :"};
constexpr int FIRST_ROW = 4;

// The page marks on the window's bottom frame.
constexpr int16_t MARK_ROW = 18, MARK_LEFT = 15, MARK_RIGHT = 41, MARK_WIDTH = 24;
// Wide enough for the longer mark: PAGE_UP has 24 characters and PAGE_DOWN 23. The left mark
// covers columns 15 to 38 and the right one 41 to 64, so clearing one leaves the other alone.
constexpr uint8_t MARK_LINE_ATTR = 0x7F, MARK_TEXT_ATTR = 0x75;
constexpr uint8_t DOUBLE_LINE = 205;
constexpr const char* PAGE_DOWN = "PgDn-следующая страница";
constexpr const char* PAGE_UP = "PgUp-предыдущая страница";

// Puts a page mark on the frame, or for a null text draws the frame's double line over the mark's
// whole width, which removes a mark left by the page before.
void PutMark(int16_t x, const char* text) {
    if (text != nullptr) {
        ui::ScrPutText(x, MARK_ROW, text, MARK_TEXT_ATTR);
        return;
    }
    for (int16_t i = 0; i < MARK_WIDTH; ++i) {
        ui::ScrPutChar(static_cast<int16_t>(x + i), MARK_ROW, DOUBLE_LINE, MARK_LINE_ATTR);
    }
}

// The page index counts from 0. With three pages, page 0 gets only the PgDn mark, page 1 both and
// page 2 only the PgUp mark; a single page gets neither.
void ShowMarks(std::size_t page, std::size_t pages) {
    PutMark(MARK_LEFT, page > 0 ? PAGE_UP : nullptr);
    PutMark(MARK_RIGHT, page + 1 < pages ? PAGE_DOWN : nullptr);
}

void ShowOrder(const Session& s, const ClientOrder& o) {
    ui::WinPutsAttrAt(WIN_PLAYER_ORDERS, 0, 0, "                  Заявка N ", HEADING_ATTR);
    WinPutfAttr(WIN_PLAYER_ORDERS, 27, 0, NUMBER_ATTR, "%2d", o.number);
    ui::WinPutsAt(WIN_PLAYER_ORDERS, 0, 2, "                                план      факт");
    for (int i = 0; i < 7; ++i) ui::WinPutsAt(WIN_PLAYER_ORDERS, 0, FIRST_ROW + i, ROWS[i]);
    WinPutfAttr(WIN_PLAYER_ORDERS, PLAN_COL, 4, FIRM_ATTR, "%8s",
                s.model.sellerNames[static_cast<std::size_t>(o.firm)].data());
    WinPutf(WIN_PLAYER_ORDERS, PLAN_COL, 5, "%8ld", static_cast<long>(o.sumPlanned));
    // The fact here is what remains of the sum, printed as it is stored, unlike the quantity
    // below, which is turned into the part already done.
    WinPutf(WIN_PLAYER_ORDERS, FACT_COL, 5, "%8ld", static_cast<long>(o.sumLeft));
    // Quantities are kept in thousands and shown in units. With 5 planned and 2 left, the plan
    // reads 5000 and the fact (5 - 2) * 1000 = 3000. The cast comes before the multiplication, so
    // the product is computed as a long.
    WinPutf(WIN_PLAYER_ORDERS, PLAN_COL, 6, "%8ld", static_cast<long>(o.quantityPlanned) * 1000);
    WinPutf(WIN_PLAYER_ORDERS, FACT_COL, 6, "%8ld",
            static_cast<long>(o.quantityPlanned - o.quantityLeft) * 1000);
    WinPutf(WIN_PLAYER_ORDERS, PLAN_COL, 7, "%8d", o.term);
    // The fact of the term is the auction's current day, so it is the same on every order's page.
    WinPutf(WIN_PLAYER_ORDERS, FACT_COL, 7, "%8d", s.model.auction.day);
    WinPutf(WIN_PLAYER_ORDERS, PLAN_COL, 8, "%8.2f", static_cast<double>(o.commissionRate));
    WinPutf(WIN_PLAYER_ORDERS, FACT_COL, 8, "%8ld", static_cast<long>(OrderCommissionFact(o)));
    WinPutf(WIN_PLAYER_ORDERS, PLAN_COL, 9, "%8.2f", static_cast<double>(o.premiumRate));
    WinPutf(WIN_PLAYER_ORDERS, FACT_COL, 9, "%8ld", static_cast<long>(OrderPremiumFact(o)));
    WinPutf(WIN_PLAYER_ORDERS, PLAN_COL, 10, "%8.2f", static_cast<double>(o.penaltyRate));
    WinPutf(WIN_PLAYER_ORDERS, FACT_COL, 10, "%8ld", static_cast<long>(OrderPenaltyFact(o)));
}

}  // namespace

int16_t OrderShowPlayer(Session& s) {
    // Holds positions in model.orders, not order numbers: with flags set at 1 and 4 it is {1, 4},
    // and page 1 shows orders[4].
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < s.chosenOrders.size(); ++i) {
        if (s.chosenOrders[i] != 0) chosen.push_back(i);
    }
    ui::WinOpen(WIN_PLAYER_ORDERS);
    ui::ScrPutText(TITLE_X, TITLE_Y, TITLE, TITLE_ATTR);
    std::size_t page = 0;
    for (;;) {
        // With no order taken the window stays without a page and chosen[page] is not touched; the
        // keys are still served, so Esc leaves.
        if (!chosen.empty()) {
            ShowOrder(s, s.model.orders[chosen[page]]);
            ShowMarks(page, chosen.size());
        }
        // The legend and the help topic are set on each pass, so they are this screen's own again
        // after the history table opened by F4.
        KeyLegendShow(KeyLine::PlayerOrders);
        ui::HelpSetTopic(topic::PLAYER_ORDERS);
        switch (ui::GetKey()) {
            case ui::KEY_ESC:
                ui::WinClose(WIN_PLAYER_ORDERS);
                return 0;
            case ui::KEY_F4:
                HistoryShowTable(s);
                break;
            case ui::KEY_PGUP:
                if (page > 0) --page;
                break;
            case ui::KEY_PGDN:
                // Written as page + 1 < size rather than page < size - 1, because the size is
                // unsigned and an empty list would make size - 1 wrap to a huge value.
                if (page + 1 < chosen.size()) ++page;
                break;
            default:
                break;
        }
    }
}

}  // namespace tev
