// The indicator picker over the rows of the history table on screen.
#include <array>

#include "chart.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/statistics.h"
#include "kvl/topics.h"
#include "pc.h"
#include "screen.h"
#include "video.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr int16_t CURSOR_X = 1, NAME_X = 2, FIRST_Y = 2;  // row n of the group on screen row n + 2
constexpr uint8_t CURSOR_ATTR = 78, ERASE_ATTR = 17, PICKED_ATTR = 52;
constexpr const char* PICKED_TWICE = "Показатель уже выбран";
constexpr int16_t PICKED_TWICE_COL = 7;
constexpr unsigned PICKED_TWICE_MS = 3000;

// Writes a single blank, so what shows is the attribute's background. The picker loop calls it
// with CURSOR_ATTR before waiting for a key and with ERASE_ATTR afterwards, while n still holds
// the old position.
void PutCursor(int n, uint8_t attr) {
    ui::ScrPutText(CURSOR_X, static_cast<int16_t>(FIRST_Y + n), " ", attr);
}

}  // namespace

// Returns 0 when there is something to chart and -1 on Esc, a refused range or Enter with nothing
// picked. Rows picked before Esc stay in the slots, so the return value decides whether they
// count.
int16_t ChartPickIndicators(Session& s, int16_t first, int16_t last) {
    tools::ChartSlots& slots = s.dynamicsChart.ChartSlotTable;
    slots.count = 0;
    // Indexed by row of the history table, not by position on screen: first = 10 and n = 2 mark
    // entry 12.
    std::array<bool, HISTORY_ROWS> picked{};
    const int rows = last - first + 1;
    // An empty range must stop here, because the cursor steps below divide by rows.
    if (first < 0 || last >= HISTORY_ROWS || rows <= 0) return -1;
    const int limit = tools::altDisplay ? 3 : 4;
    int n = 0;
    for (;;) {
        ui::HelpSetTopic(topic::HISTORY);
        KeyLegendShow(LEGEND_PICKER);
        PutCursor(n, CURSOR_ATTR);
        const int16_t key = ui::GetKey();
        PutCursor(n, ERASE_ATTR);
        switch (key) {
            case ui::KEY_ENTER:
                return slots.count > 0 ? 0 : -1;
            case ui::KEY_ESC:
                return -1;
            case ui::KEY_SPACE: {
                const int row = first + n;
                if (picked[static_cast<std::size_t>(row)]) {
                    ui::WinOpen(WIN_PICKED_TWICE);
                    ui::WinPutsAt(WIN_PICKED_TWICE, PICKED_TWICE_COL, 0, PICKED_TWICE);
                    pc::putch(7);
                    pc::delay(PICKED_TWICE_MS);
                    ui::WinClose(WIN_PICKED_TWICE);
                } else {
                    picked[static_cast<std::size_t>(row)] = true;
                    // Slots fill in the order of picking, not in table order.
                    slots.indicator[static_cast<std::size_t>(slots.count)] = static_cast<int16_t>(row);
                    ++slots.count;
                    ui::ScrPutText(NAME_X, static_cast<int16_t>(FIRST_Y + n),
                                   HistoryRowName(s.model.history, row), PICKED_ATTR);
                    // Filling the last slot ends the picker at once, without Enter.
                    if (slots.count >= limit) return 0;
                }
                n = (n + 1) % rows;
                break;
            }
            case ui::KEY_DOWN:
                n = (n + 1) % rows;
                break;
            case ui::KEY_UP:
                // Adding rows first keeps the remainder from going negative: with 5 rows, n = 0
                // goes to (0 + 5 - 1) % 5 = 4.
                n = (n + rows - 1) % rows;
                break;
            default:
                break;
        }
    }
}

}  // namespace kvl
