/*
 * Lets the player build the chart's series list by walking a cursor over captions already on
 * screen. Each pass draws the cursor, reads one key, erases the cursor and then acts on the key.
 * Picks go straight into the chart's slot table in the order made.
 */
#include "indicator_picker.h"

#include <algorithm>

#include "chart.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "screen.h"
#include "video.h"

namespace shell {
namespace {

void DrawCursor(int16_t x, int16_t y, uint8_t attr) {
    // The two blanks cover columns x - 1 and x.
    ui::ScrPutText(static_cast<int16_t>(x - 1), y, "  ", attr);
}

}  // namespace

bool ChartPickIndicators(tools::ChartState& chart, const IndicatorPicker& picker, int16_t x, int16_t y,
                         std::span<const char* const> captions) {
    const int rows = static_cast<int>(captions.size());
    const int first = std::clamp<int>(picker.firstRow, 0, std::max(rows - 1, 0));
    // On the alternate display the default 4 becomes 3; the clamp keeps at least one pick and at
    // most CHART_MAX_SLOTS.
    const int limit = std::clamp<int>(picker.limit - tools::altDisplay, 1, tools::CHART_MAX_SLOTS);
    tools::ChartSlots& slots = chart.ChartSlotTable;
    slots.count = 0;
    // As first is clamped to the last row, this holds just when there are no captions.
    if (rows <= first) return false;
    int k = first;
    for (;;) {
        const auto row = static_cast<int16_t>(y + k);
        DrawCursor(x, row, picker.cursorAttr);
        if (picker.topicEachKey != nullptr) ui::HelpSetTopic(picker.topicEachKey);
        if (picker.keyLineEachKey >= 0 && ui::hooks.keyLegendPainter) {
            ui::hooks.keyLegendPainter(picker.keyLineEachKey);
        }
        const int key = ui::GetKey();
        DrawCursor(x, row, picker.eraseAttr);
        if (key == ui::KEY_ENTER) {
            if (slots.count > 0) return true;
            if (!picker.enterNeedsPick) return false;
            continue;
        }
        // Picks made before Esc stay in the slot table, so callers must go by the result, not the
        // count.
        if (key == ui::KEY_ESC) return false;
        int move = 0;
        if (key == ui::KEY_SPACE) {
            slots.indicator[static_cast<std::size_t>(slots.count++)] = static_cast<int16_t>(k);
            // The pick that reaches the limit returns at once, before its caption is marked.
            if (slots.count >= limit) return true;
            const char* caption = captions[static_cast<std::size_t>(k)];
            ui::ScrPutText(x, row, caption != nullptr ? caption : "", picker.markedAttr);
            move = 1;
        } else if (key == ui::KEY_DOWN) {
            move = 1;
        } else if (key == ui::KEY_UP) {
            move = -1;
        }
        k += move;
        // The cursor wraps within the selectable rows: with 5 rows and first 2, Down from 4 goes
        // to 2 and Up from 2 goes to 4.
        if (k >= rows) k = first;
        if (k < first) k = rows - 1;
    }
}

}  // namespace shell
