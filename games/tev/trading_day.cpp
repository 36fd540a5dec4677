// The trading-day screen: the turn box, the parcel at its current price (window 3) and the
// competitors' answers (window 16).
#include <cstdlib>

#include "screen.h"
#include "tev/auction_screens.h"
#include "tev/formatted_text.h"
#include "tev/windows.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

// Draws the trading day from a TradingDayView and the session's seller names, without changing
// either. AuctionShowDay opens the turn box, the parcel window and the competitors' window in that
// order and fills them, ending with the brokers' answers. BrokerShowDecisions can then be called
// alone to refresh those answers while the competitors' window is open. AuctionCloseDay takes down
// the last two windows, and the turn box stays up.
constexpr uint8_t TITLE_ATTR = 0x74;
constexpr uint8_t NUMBER_ATTR = 0x70;
constexpr uint8_t HEADING_ATTR = 0x75;
constexpr uint8_t FIRM_ATTR = 0x76;
constexpr uint8_t PRICE_ATTR = 0x75;
constexpr uint8_t VALUE_ATTR = 0x70;
constexpr uint8_t BROKER_ATTR = 0x71;
constexpr uint8_t YES_ATTR = 0x75;
constexpr uint8_t NO_ATTR = 0x70;
// Left edge of the value fields, each eight characters wide, so they cover columns 37 to 44.
constexpr int16_t VALUE_COL = 37;

constexpr const char* DAY_TITLE = " ТОРГОВЫЙ ДЕНЬ  N    ";
// The day number falls on the blanks after the N in the title: 14 + 18 = screen column 32.
constexpr int16_t DAY_TITLE_X = 14, DAY_TITLE_Y = 4, DAY_X = DAY_TITLE_X + 18;
constexpr const char* FIRM_ROW = "  Ценные бумаги компании          :";
constexpr const char* SIZE_ROW = "  Количество                      :          ";
constexpr const char* PRICE_ROW = "  Текущая цена лота               :          ";
constexpr const char* PART_PRICE_ROW = "  Текущая цена лота ( без 2 % )   :          ";
constexpr const char* SUM_ROW = "  Сумма клиента                   :          ";
constexpr const char* CASH_ROW = "  Денежная наличность игрока      :          ";
constexpr const char* DEBT_ROW = "  Задолженность игрока            :          ";
constexpr const char* COMPETITORS_TITLE = "РЕШЕНИЯ КОНКУРЕНТОВ";
constexpr int16_t COMPETITORS_X = 56, COMPETITORS_Y = 4;
constexpr const char* TURN_BOX_TEXT = "         ПАРТИЯ";

}  // namespace

void AuctionShowTurnBox(const Session& s) {
    ui::WinOpen(WIN_TURN_BOX);
    ui::WinPutsAt(WIN_TURN_BOX, 0, 0, TURN_BOX_TEXT);
    // Counts the turn being played, not those finished: after three turns the box shows 4.
    WinPutf(WIN_TURN_BOX, 18, 0, "%2d", s.model.turnsInBlock + 1);
}

void AuctionShowDay(Session& s, const TradingDayView& view) {
    AuctionShowTurnBox(s);
    ui::WinOpen(WIN_TRADING_DAY);
    // Placed by screen coordinates, not window ones, and written after WinOpen so that drawing the
    // window does not cover it.
    ui::ScrPutText(DAY_TITLE_X, DAY_TITLE_Y, DAY_TITLE, TITLE_ATTR);
    ScrPutf(DAY_X, DAY_TITLE_Y, NUMBER_ATTR, "%2d", view.day);
    ui::WinPutsAt(WIN_TRADING_DAY, 0, 4, FIRM_ROW);
    ui::WinPutsAt(WIN_TRADING_DAY, 0, 5, SIZE_ROW);
    // A price factor above 1 changes only the caption, to the one saying the price is without the
    // 2 %; the parcel price below is printed as the view gives it.
    ui::WinPutsAt(WIN_TRADING_DAY, 0, 6, view.priceFactor > 1.0f ? PART_PRICE_ROW : PRICE_ROW);
    ui::WinPutsAt(WIN_TRADING_DAY, 0, 7, SUM_ROW);
    ui::WinPutsAt(WIN_TRADING_DAY, 0, 8, view.cash < 0 ? DEBT_ROW : CASH_ROW);
    ui::WinPutsAttrAt(WIN_TRADING_DAY, 10, 1, "Выполнение  заявки  N", HEADING_ATTR);
    ui::WinPutsAttrAt(WIN_TRADING_DAY, 10, 2, "   Торг  за  лот  N", HEADING_ATTR);
    WinPutfAttr(WIN_TRADING_DAY, 32, 1, NUMBER_ATTR, "%2d", view.order.number);
    WinPutfAttr(WIN_TRADING_DAY, 30, 2, NUMBER_ATTR, "%2d", view.parcelNumber);
    WinPutfAttr(WIN_TRADING_DAY, VALUE_COL, 4, FIRM_ATTR, "%8s",
                s.model.sellerNames[static_cast<std::size_t>(view.order.firm)].data());
    // The parcel size is kept in thousands: a size of 3 is shown as 3000.
    WinPutfAttr(WIN_TRADING_DAY, VALUE_COL, 5, VALUE_ATTR, "%8ld", static_cast<long>(view.parcelSize) * 1000);
    WinPutfAttr(WIN_TRADING_DAY, VALUE_COL, 6, PRICE_ATTR, "%8ld", static_cast<long>(view.parcelPrice));
    WinPutfAttr(WIN_TRADING_DAY, VALUE_COL, 7, VALUE_ATTR, "%8ld", static_cast<long>(view.order.sumLeft));
    // The sign is carried by the caption chosen above: cash of -2500 appears as a debt of 2500,
    // and zero counts as cash.
    WinPutfAttr(WIN_TRADING_DAY, VALUE_COL, 8, VALUE_ATTR, "%8ld", std::labs(static_cast<long>(view.cash)));

    ui::WinOpen(WIN_COMPETITORS);
    ui::ScrPutText(COMPETITORS_X, COMPETITORS_Y, COMPETITORS_TITLE, TITLE_ATTR);
    for (int row = 0; row < BROKER_COUNT; ++row) {
        ui::WinPutsAttrAt(WIN_COMPETITORS, 0, row, " Брокер     :", BROKER_ATTR);
        // The broker's number, from 1, is written into the blanks of the label just printed, so
        // the label has to come first.
        WinPutfAttr(WIN_COMPETITORS, 9, row, BROKER_ATTR, "%1d", row + 1);
    }
    BrokerShowDecisions(view.brokers);
}

void BrokerShowDecisions(const Brokers& brokers) {
    for (int row = 0; row < BROKER_COUNT; ++row) {
        // Only the value 1 means the broker still bids; any other shows as a refusal.
        const bool stays = brokers[static_cast<std::size_t>(row)].inBidding == 1;
        // The yes is padded to three characters so that it fully covers an earlier НЕТ.
        ui::WinPutsAttrAt(WIN_COMPETITORS, 16, row, stays ? "ДА " : "НЕТ", stays ? YES_ATTR : NO_ATTR);
    }
}

void AuctionCloseDay() {
    // Closes in the reverse of the order in which AuctionShowDay opened them.
    ui::WinClose(WIN_COMPETITORS);
    ui::WinClose(WIN_TRADING_DAY);
}

}  // namespace tev
