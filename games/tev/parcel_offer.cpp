// The parcel offer: the order's header (window 2) and the parcel with its start price (window
// 15), then the participation or the part-parcel question.

#include "screen.h"
#include "tev/auction_screens.h"
#include "tev/formatted_text.h"
#include "tev/windows.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

constexpr uint8_t TITLE_ATTR = 0x74;
constexpr uint8_t NUMBER_ATTR = 0x70;
constexpr uint8_t HEADING_ATTR = 0x75;
constexpr uint8_t FIRM_ATTR = 0x76;
constexpr uint8_t VALUE_ATTR = 0x70;
// Shared by both windows; the labels' colons stand at column 34.
constexpr int16_t VALUE_COL = 37;

constexpr const char* DAY_TITLE = " ТОРГОВЫЙ ДЕНЬ  N    ";
// The number goes into the blanks at the end of the title, 18 cells from its start, at screen
// column 46. A change to the title's wording has to change this offset as well.
constexpr int16_t DAY_TITLE_X = 28, DAY_TITLE_Y = 2, DAY_X = DAY_TITLE_X + 18;
constexpr const char* ORDER_ROWS[] = {
    "  Ценные бумаги компании          :", "  Количество                      :           /",
    "  Сумма клиента                   :           /", "  Срок выполнения                 :          "};
constexpr const char* PARCEL_TITLE = " ВЫСТАВЛЯЕТСЯ ЛОТ  N    ";
// Same scheme as the day title: the parcel number lands 21 cells in, at screen column 48.
constexpr int16_t PARCEL_TITLE_X = 27, PARCEL_TITLE_Y = 11, PARCEL_X = PARCEL_TITLE_X + 21;
constexpr const char* PARCEL_ROWS[] = {
    "  Ценные бумаги компании          :", "  Количество                      :          ",
    "  Стартовая цена лота             :          "};

// Fills the upper window with the order's state at this offer. Quantity and sum appear as planned
// / left, so the player sees how much of the order is still open.
void ShowOrder(const Session& s, const ParcelOffer& offer) {
    const ClientOrder& o = offer.order;
    ui::WinOpen(WIN_OFFER_DAY);
    // The title is placed by screen position, not through the window, so it has to follow the
    // opening or the window would be drawn over it.
    ui::ScrPutText(DAY_TITLE_X, DAY_TITLE_Y, DAY_TITLE, TITLE_ATTR);
    ScrPutf(DAY_X, DAY_TITLE_Y, NUMBER_ATTR, "%2d", offer.day);
    // The labels start at row 1 because row 0 holds the order heading and its number.
    for (int row = 0; row < 4; ++row) ui::WinPutsAt(WIN_OFFER_DAY, 0, row + 1, ORDER_ROWS[row]);
    ui::WinPutsAttrAt(WIN_OFFER_DAY, 21, 0, "ЗАЯВКА  N", HEADING_ATTR);
    WinPutfAttr(WIN_OFFER_DAY, 31, 0, NUMBER_ATTR, "%2d", o.number);
    WinPutfAttr(WIN_OFFER_DAY, VALUE_COL, 1, FIRM_ATTR, "%8s",
                s.model.sellerNames[static_cast<std::size_t>(o.firm)].data());
    // The planned value fills columns 37 to 44, the slash of the label stands at 46 and the
    // remaining value starts at 47. Both are stored in thousands, so 5 is shown as 5000.
    WinPutfAttr(WIN_OFFER_DAY, VALUE_COL, 2, VALUE_ATTR, "%8ld", static_cast<long>(o.quantityPlanned) * 1000);
    WinPutfAttr(WIN_OFFER_DAY, 47, 2, VALUE_ATTR, "%7ld", static_cast<long>(o.quantityLeft) * 1000);
    WinPutfAttr(WIN_OFFER_DAY, VALUE_COL, 3, VALUE_ATTR, "%8ld", static_cast<long>(o.sumPlanned));
    WinPutfAttr(WIN_OFFER_DAY, 47, 3, VALUE_ATTR, "%7ld", static_cast<long>(o.sumLeft));
    WinPutfAttr(WIN_OFFER_DAY, VALUE_COL, 4, VALUE_ATTR, "%8d", o.term);
}

// Shows the parcel below the order. The firm comes from the order, not from the parcel, since a
// parcel is offered for the order's own securities.
void ShowParcel(const Session& s, const ParcelOffer& offer) {
    // Just the participation question opens the window with the effect; the part-parcel question
    // puts it up at once.
    if (offer.question == ParcelQuestion::TakePart) {
        ui::WinOpenExploding(WIN_PARCEL_OFFER);
    } else {
        ui::WinOpen(WIN_PARCEL_OFFER);
    }
    ui::ScrPutText(PARCEL_TITLE_X, PARCEL_TITLE_Y, PARCEL_TITLE, TITLE_ATTR);
    ScrPutf(PARCEL_X, PARCEL_TITLE_Y, NUMBER_ATTR, "%2d", offer.parcelNumber);
    for (int row = 0; row < 3; ++row) ui::WinPutsAt(WIN_PARCEL_OFFER, 0, row, PARCEL_ROWS[row]);
    WinPutfAttr(WIN_PARCEL_OFFER, VALUE_COL, 0, FIRM_ATTR, "%8s",
                s.model.sellerNames[static_cast<std::size_t>(offer.order.firm)].data());
    WinPutfAttr(WIN_PARCEL_OFFER, VALUE_COL, 1, VALUE_ATTR, "%8ld",
                static_cast<long>(offer.parcelSize) * 1000);
    WinPutfAttr(WIN_PARCEL_OFFER, VALUE_COL, 2, VALUE_ATTR, "%8ld", static_cast<long>(offer.startPrice));
}

}  // namespace

// Puts up both windows, asks the question while they are visible and hands the answer back
// unchanged. The offer is read and not altered, so acting on the answer is left to the caller.
YesNo AuctionOfferParcel(Session& s, const ParcelOffer& offer) {
    // The turn box makes way for the offer and isn't reopened here; a caller that needs it
    // afterwards has to show it again.
    ui::WinClose(WIN_TURN_BOX);
    ShowOrder(s, offer);
    ShowParcel(s, offer);
    const YesNo answer =
        offer.question == ParcelQuestion::TakePart ? AuctionAskTakePart(s) : AuctionAskPartParcel(s);
    // Closed in the reverse order of opening, the parcel window first and the order window beneath
    // it last.
    ui::WinClose(WIN_PARCEL_OFFER);
    ui::WinClose(WIN_OFFER_DAY);
    return answer;
}

}  // namespace tev
