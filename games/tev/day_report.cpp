// The day report: the orders taken, left and filled, the day's revenue and penalties, the cash
// (or the debt) at the day's start and end; Enter goes on.
#include <cstdlib>

#include "help.h"
#include "key_word.h"
#include "keyreader.h"
#include "keys.h"
#include "screen.h"
#include "tev/auction_screens.h"
#include "tev/formatted_text.h"
#include "tev/game.h"
#include "tev/key_lines.h"
#include "tev/model/auction_texts.h"
#include "tev/screens.h"
#include "tev/topics.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

// Draws the day report once and then serves keys until the player goes on or ends the block. F4
// and F6 open other screens and come back to the loop; Enter gives Next, and F9 gives Abort only
// when the restart is confirmed. Both exits pass through CloseReport, which also closes the turn
// box that Show put up.
constexpr uint8_t TITLE_ATTR = 0x74;
constexpr int16_t TITLE_X = 27, TITLE_Y = 5, ENTER_X = 38, ENTER_Y = 18;
constexpr uint8_t DAY_LINE_ATTR = 0x75;
constexpr uint8_t DAY_ATTR = 0x70;
constexpr int16_t DAY_ROW = 5, DAY_COL = 27;
constexpr int16_t VALUE_COL = 31;

void Show(const Session& s, const DayReport& r) {
    AuctionShowTurnBox(s);
    // Keys typed before the report appears are dropped, so an early Enter cannot dismiss it
    // unread.
    ui::KeyBufferFlush();
    ui::WinOpenExploding(WIN_DAY_REPORT);
    // The title and the Enter line use screen coordinates: the window spans rows 5 to 18, so they
    // land on its top and bottom rows.
    ui::ScrPutText(TITLE_X, TITLE_Y, DAY_REPORT_TITLE, TITLE_ATTR);
    ui::ScrPutText(ENTER_X, ENTER_Y, DAY_REPORT_ENTER, TITLE_ATTR);
    for (int i = 0; i < 3; ++i) {
        // Label i goes to row i + 1, in line with the counts written to rows 1 to 3 below.
        ui::WinPutsAt(WIN_DAY_REPORT, 0, i + 1, DAY_REPORT_ORDER_LINES[static_cast<std::size_t>(i)]);
    }
    ui::WinPutsAttrAt(WIN_DAY_REPORT, 0, DAY_ROW, DAY_REPORT_DAY_LINE, DAY_LINE_ATTR);
    // Overwrites two cells of the line just put in this row, so it has to come after it.
    WinPutfAttr(WIN_DAY_REPORT, DAY_COL, DAY_ROW, DAY_ATTR, "%2d", r.day);
    ui::WinPutsAt(WIN_DAY_REPORT, 0, 7, DAY_REPORT_MONEY_LINES[0]);
    ui::WinPutsAt(WIN_DAY_REPORT, 0, 8, DAY_REPORT_MONEY_LINES[1]);
    ui::WinPutsAt(WIN_DAY_REPORT, 0, 9, DayReportStartLabel(r));
    ui::WinPutsAt(WIN_DAY_REPORT, 0, 10, DayReportEndLabel(r));
    WinPutf(WIN_DAY_REPORT, VALUE_COL, 1, "%8d", r.ordersTaken);
    WinPutf(WIN_DAY_REPORT, VALUE_COL, 2, "%8d", r.ordersLeft);
    WinPutf(WIN_DAY_REPORT, VALUE_COL, 3, "%8d", r.ordersFilled);
    WinPutf(WIN_DAY_REPORT, VALUE_COL, 7, "%8ld", static_cast<long>(r.revenue));
    WinPutf(WIN_DAY_REPORT, VALUE_COL, 8, "%8ld", static_cast<long>(r.penalties));
    // The sign is dropped: -500 prints as 500, and the label chosen for the row tells cash from
    // debt.
    WinPutf(WIN_DAY_REPORT, VALUE_COL, 9, "%8ld", std::labs(static_cast<long>(r.dayStartCash)));
    WinPutf(WIN_DAY_REPORT, VALUE_COL, 10, "%8ld", std::labs(static_cast<long>(r.cash)));
}

void CloseReport() {
    ui::WinClose(WIN_DAY_REPORT);
    ui::WinClose(WIN_TURN_BOX);
}

}  // namespace

DayReportEnd AuctionShowDayReport(Session& s, const DayReport& report) {
    Show(s, report);
    for (;;) {
        // Renewed on each pass, since the screens opened by the keys may leave their own topic and
        // key line.
        ui::HelpSetTopic(topic::DAY_REPORT);
        KeyLegendShow(KeyLine::AuctionQuestion);
        switch (ui::GetKey()) {
            case ui::KEY_ENTER:
                CloseReport();
                return DayReportEnd::Next;
            case ui::KEY_F4:
                HistoryShowTable(s);
                break;
            case ui::KEY_F6:
                OrderShowPlayer(s);
                break;
            case ui::KEY_F9:
                if (GameConfirmBlockRestart(s)) {
                    CloseReport();
                    return DayReportEnd::Abort;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace tev
