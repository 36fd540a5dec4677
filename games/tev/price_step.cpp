// F7 in the decision: the step by which the price of a parcel changes at each call, 10 to 5000.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "cursor.h"
#include "editor.h"
#include "help.h"
#include "keys.h"
#include "tev/auction_screens.h"
#include "tev/key_lines.h"
#include "tev/screens.h"
#include "tev/topics.h"
#include "tev/windows.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

constexpr const char* LABEL = " Шаг изменения цены лота :";
constexpr int16_t FIELD_COL = 28, FIELD_ROW = 1;
constexpr uint8_t FIELD_ATTR = 0x1F;
constexpr int16_t STEP_DIGITS = 4;

}  // namespace

void AuctionEditPriceStep(Session& s) {
    ui::WinOpen(WIN_PRICE_STEP);
    ui::WinPutsAt(WIN_PRICE_STEP, 0, 1, LABEL);
    for (;;) {
        KeyLegendShow(KeyLine::Entry);
        char shown[16];
        std::snprintf(shown, sizeof shown, "%8ld", static_cast<long>(s.model.auction.priceStep));
        ui::WinPutsAttrAt(WIN_PRICE_STEP, FIELD_COL, FIELD_ROW, "        ", FIELD_ATTR);
        ui::WinPutsAttrAt(WIN_PRICE_STEP, FIELD_COL, FIELD_ROW, shown, FIELD_ATTR);
        ui::HelpSetTopic(topic::PRICE_STEP);
        ui::CursorShow();
        ui::WinGotoXY(WIN_PRICE_STEP, FIELD_COL, FIELD_ROW);
        std::array<char, 16> buffer{};
        const int16_t result =
            ui::WinInputNumber(WIN_PRICE_STEP, buffer.data(), buffer.size(), STEP_DIGITS, 1);
        ui::CursorHide();
        if (result == ui::KEY_ESC) {
            ui::WinClose(WIN_PRICE_STEP);
            return;
        }
        if (result == ui::KEY_F4) {
            HistoryShowTable(s);
        } else if (result == ui::EDIT_INTEGER || result == ui::EDIT_LONE_ZERO) {
            // Only an entry ended with a number holds one; a key handed back leaves the step.
            AuctionPriceStepAccept(s.model.auction, static_cast<int32_t>(std::atol(buffer.data())));
        }
    }
}

}  // namespace tev
