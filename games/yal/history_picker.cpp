// The indicator picker of the F4 table.
#include <algorithm>

#include "chart.h"
#include "keyreader.h"
#include "keys.h"
#include "screen.h"
#include "video.h"
#include "yal/charts.h"
#include "yal/history_table.h"

namespace yal {
namespace {

constexpr uint8_t MARKER_ATTR = 0x4C;
// Blue on blue, matching the table's background, so the two blanks vanish.
constexpr uint8_t MARKER_GONE_ATTR = 0x11;
constexpr uint8_t PICKED_ATTR = 0x3E;

void PutMarker(int x, int y, uint8_t attr) {
    // Covers x - 1 and x; the second cell is the blank each table caption starts with.
    ui::ScrPutText(static_cast<int16_t>(x - 1), static_cast<int16_t>(y), "  ", attr);
}

}  // namespace

int16_t ChartPickIndicators(Session& s, int x, int y, int first, int end) {
    s.dynamicsChart.ChartSlotTable.count = 0;
    // Four picks with altDisplay 0, three with 1.
    const int limit = 4 - tools::altDisplay;
    int pageFirst = first;
    int pageEnd = end;
    int row = std::clamp(first, 0, HISTORY_ROWS - 1);
    for (;;) {
        // Row 16 on the page of rows 14 to 29, with y = 2, gives screen row 4.
        const int place = y + row - pageFirst;
        PutMarker(x, place, MARKER_ATTR);
        const int16_t key = ui::GetKey();
        // Removed before the key is handled, so a move or a page change leaves no marker behind.
        PutMarker(x, place, MARKER_GONE_ATTR);
        int move = 0;
        switch (key) {
            case ui::KEY_ESC:
                return PICK_CANCELLED;
            case ui::KEY_ENTER:
                return s.dynamicsChart.ChartSlotTable.count == 0 ? PICK_CANCELLED : PICK_DONE;
            case ui::KEY_SPACE: {
                auto& slots = s.dynamicsChart.ChartSlotTable;
                slots.indicator[static_cast<std::size_t>(slots.count)] = static_cast<int16_t>(row);
                ++slots.count;
                // Reaching the limit ends the picking without Enter; a row picked twice takes two
                // slots.
                if (slots.count >= limit) return PICK_DONE;
                ui::ScrPutText(static_cast<int16_t>(x), static_cast<int16_t>(place),
                               HISTORY_TABLE_CAPTIONS[static_cast<std::size_t>(row)], PICKED_ATTR);
                move = 1;
                break;
            }
            case ui::KEY_DOWN:
                move = 1;
                break;
            case ui::KEY_UP:
                move = -1;
                break;
            default:
                break;
        }
        if (move == 0) continue;
        // Adding HISTORY_ROWS keeps the dividend from going negative: with 52 rows, up from 0
        // gives 51 and down from 51 gives 0.
        row = (row + move + HISTORY_ROWS) % HISTORY_ROWS;
        if (row < pageFirst || row >= pageEnd) {
            const HistoryRowPage& p = HISTORY_ROW_PAGES[static_cast<std::size_t>(HistoryPageOf(row))];
            pageFirst = p.first;
            pageEnd = p.end;
            // Earlier picks stay in the slots, but the redraw shows them in the plain table
            // colour.
            HistoryShowPage(s, pageFirst, pageEnd);
        }
    }
}

}  // namespace yal
