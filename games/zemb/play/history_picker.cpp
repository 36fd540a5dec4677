// The indicator picker of the history graphs.
#include <array>

#include "chart.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "screen.h"
#include "video.h"
#include "window.h"
#include "zemb/game.h"
#include "zemb/play/history_view.h"
#include "zemb/screens.h"

namespace zemb {
namespace {

constexpr int16_t WIN_PICKER = 10;
constexpr int16_t WIN_ALREADY = 26;
constexpr const char* ALREADY_PICKED = "Показатель уже выбран";
constexpr int16_t ALREADY_COL = 8;
// Interior columns, 25 apart like MARKER_STEP; the two must change together or the marker drifts
// away from its captions.
constexpr std::array<int16_t, PICKER_COLUMNS> CAPTION_COLS = {3, 28, 53};
constexpr int16_t FIRST_LINE = 1;  // interior row of line 0
constexpr int16_t MARKER_COL = 2;  // screen column of the marker in column 0
constexpr int16_t MARKER_STEP = 25;
constexpr uint8_t MARKER_ATTR = 68;
constexpr uint8_t MARKER_OFF_ATTR = 17;
constexpr uint8_t PICKED_ATTR = 52;

int16_t MaxPicks() {
    return tools::altDisplay ? 3 : 4;
}

// Paints a single blank cell, so only its background shows. The row is counted from the window's
// top on the screen, with 1 added to step inside the frame.
void DrawMarker(const PickerMarker& m, uint8_t attr) {
    const ui::WindowSlot& w = ui::WindowAt(WIN_PICKER);
    ui::ScrPutChar(static_cast<int16_t>(MARKER_COL + MARKER_STEP * m.column),
                   static_cast<int16_t>(w.y1 + 1 + FIRST_LINE + m.line), ' ', attr);
}

void PutCaption(int16_t row, uint8_t attr) {
    ui::WindowSlot& w = ui::WindowAt(WIN_PICKER);
    const int16_t column = static_cast<int16_t>(row / HISTORY_PAGE_ROWS);
    const uint8_t textAttr = w.textAttr;
    w.textAttr = attr;
    ui::WinGotoXY(WIN_PICKER, CAPTION_COLS[column],
                  static_cast<int16_t>(FIRST_LINE + row % HISTORY_PAGE_ROWS));
    ui::WinPuts(WIN_PICKER, HISTORY_CAPTIONS[row]);
    w.textAttr = textAttr;
}

// Holds the picker for the whole delay; no key is read here until the message has closed.
void ShowAlreadyPicked() {
    pc::Bell();
    ui::WinOpen(WIN_ALREADY);
    ui::WinGotoXY(WIN_ALREADY, ALREADY_COL, 0);
    ui::WinPuts(WIN_ALREADY, ALREADY_PICKED);
    pc::delay(3000);
    ui::WinClose(WIN_ALREADY);
}

}  // namespace

// Gives 0 once a choice is made and -1 on Esc. The picks go into ChartSlotTable in the order they
// were made, and Esc leaves there what was already picked, so a caller must go by the result and
// not by the count.
int ChartPickIndicators(Session& s) {
    ui::WinClear(WIN_PICKER);
    const uint8_t textAttr = ui::WindowAt(WIN_PICKER).textAttr;
    for (int16_t row = 0; row < HISTORY_ROWS; ++row) PutCaption(row, textAttr);
    std::array<bool, HISTORY_ROWS> picked{};
    s.dynamicsChart.ChartSlotTable = {};
    PickerMarker marker;
    for (;;) {
        DrawMarker(marker, MARKER_ATTR);
        const int16_t key = ui::GetKey();
        // Erased before the key is handled, while marker still holds the place where it was drawn.
        DrawMarker(marker, MARKER_OFF_ATTR);
        switch (key) {
            case ui::KEY_SPACE: {
                const int16_t row = PickerIndicatorAt(marker);
                // This leaves only the switch: Space on an empty line does nothing.
                if (row < 0) break;
                if (picked[row]) {
                    ShowAlreadyPicked();
                    break;
                }
                picked[row] = true;
                // The count is also the next free index. Testing it against MaxPicks right after
                // each pick ends the choice at the limit, so the list holds no more than 3 or 4
                // rows.
                s.dynamicsChart.ChartSlotTable.indicator[s.dynamicsChart.ChartSlotTable.count++] = row;
                PutCaption(row, PICKED_ATTR);
                PickerMove(marker, ui::KEY_DOWN);
                if (s.dynamicsChart.ChartSlotTable.count >= MaxPicks()) return 0;
                break;
            }
            case ui::KEY_ENTER:
                // Enter without a pick is ignored, so a result of 0 means at least one indicator.
                if (s.dynamicsChart.ChartSlotTable.count > 0) return 0;
                break;
            case ui::KEY_ESC:
                ui::WinClear(WIN_PICKER);
                return -1;
            default:
                PickerMove(marker, key);
                break;
        }
    }
}

}  // namespace zemb
