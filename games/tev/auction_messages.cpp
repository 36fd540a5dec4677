// The auction's message boxes: the player's purchase, the parcels or the term over, the sum
// short, a competitor's purchase and the parcel withdrawn.
#include <cstdio>

#include "key_word.h"
#include "pc.h"
#include "screen.h"
#include "tev/auction_screens.h"
#include "tev/model/auction_texts.h"
#include "tev/windows.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

// Screen coordinates, unlike PURCHASE_VALUE_COL, which counts within the window: if the window
// moves, these must be changed with it.
constexpr int16_t PURCHASE_TITLE_X = 26, PURCHASE_TITLE_Y = 16;
constexpr uint8_t PURCHASE_TITLE_ATTR = 0x1B;
constexpr int16_t PURCHASE_VALUE_COL = 25;
constexpr unsigned PURCHASE_MS = MESSAGE_DELAY + 1500;
// Unsigned, so MESSAGE_DELAY must not be below 700: the difference would wrap round to an enormous
// wait.
constexpr unsigned SUM_SHORT_MS = MESSAGE_DELAY - 700;

struct Line {
    int16_t col, row;
    const char* text;
};

// Keyboard flushed, the window opened with the opening effect, its lines, the wait, closed.
void ShowBox(int16_t window, std::initializer_list<Line> lines, unsigned ms) {
    ui::KeyBufferFlush();
    ui::WinOpenExploding(window);
    for (const Line& l : lines) ui::WinPutsAt(window, l.col, l.row, l.text);
    // No key is read during the wait, so a key press does not shorten it.
    pc::delay(ms);
    ui::WinClose(window);
}

}  // namespace

// Builds its box without ShowBox because the title goes straight to the screen in its own colour
// and the values are formatted here. order.firm must be a valid index into the sellers' names.
void AuctionShowPurchase(const Session& s, const ClientOrder& order, int32_t parcelSize, int32_t price) {
    ui::KeyBufferFlush();
    ui::WinOpenExploding(WIN_AUCTION_MESSAGE);
    ui::ScrPutText(PURCHASE_TITLE_X, PURCHASE_TITLE_Y, PURCHASE_TITLE, PURCHASE_TITLE_ATTR);
    // The labels go first, from column 0 of rows 1 to 3, and the values then land on the same rows
    // at column 25; in the other order a long label could cover its value.
    for (int row = 0; row < 3; ++row) {
        ui::WinPutsAt(WIN_AUCTION_MESSAGE, 0, row + 1, PURCHASE_LINES[static_cast<std::size_t>(row)]);
    }
    char text[16];
    ui::WinPutsAt(WIN_AUCTION_MESSAGE, PURCHASE_VALUE_COL, 1,
                  s.model.sellerNames[static_cast<std::size_t>(order.firm)].data());
    // The size is held in thousands: 25 is shown as 25000, right-aligned in eight cells. Where
    // long has 32 bits, the product fits up to a size of 2147483.
    std::snprintf(text, sizeof text, "%8ld", static_cast<long>(parcelSize) * 1000);
    ui::WinPutsAt(WIN_AUCTION_MESSAGE, PURCHASE_VALUE_COL, 2, text);
    std::snprintf(text, sizeof text, "%8ld", static_cast<long>(price));
    ui::WinPutsAt(WIN_AUCTION_MESSAGE, PURCHASE_VALUE_COL, 3, text);
    pc::delay(PURCHASE_MS);
    ui::WinClose(WIN_AUCTION_MESSAGE);
}

void AuctionShowParcelsOver() {
    ShowBox(WIN_ORDER_NOTICE, {{4, 2, PARCELS_OVER_LINES[0]}, {4, 5, PARCELS_OVER_LINES[1]}}, MESSAGE_DELAY);
}

void AuctionShowTermExpired() {
    ShowBox(WIN_ORDER_NOTICE, {{1, 2, TERM_EXPIRED_LINES[0]}, {1, 5, TERM_EXPIRED_LINES[1]}}, MESSAGE_DELAY);
}

// Shares its window with the purchase, the competitor's purchase and the withdrawn parcel. Each of
// them closes it before returning, so they can follow one another but not overlap.
void AuctionShowSumShort() {
    ShowBox(WIN_AUCTION_MESSAGE, {{5, 2, SUM_SHORT_TEXT}}, SUM_SHORT_MS);
}

void AuctionShowCompetitorWon() {
    ShowBox(WIN_AUCTION_MESSAGE, {{4, 2, COMPETITOR_WON_TEXT}}, MESSAGE_DELAY);
}

void AuctionShowParcelWithdrawn() {
    ShowBox(WIN_AUCTION_MESSAGE, {{2, 2, PARCEL_WITHDRAWN_TEXT}}, MESSAGE_DELAY);
}

}  // namespace tev
