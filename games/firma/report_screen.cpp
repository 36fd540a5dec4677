/*
 * Paints the main text screen in two layers: titles, captions and dividers that stay put, and
 * value cells that are rewritten after a turn. GameOpenScreen runs the full sequence, opening
 * windows, drawing the fixed layer and then the values. After a turn GameShowReport and
 * GameShowTurnHeading can run alone, since they clear their own cells before writing. Figures come
 * from model.history at turnSlots.index, and the change beside a figure is its difference from the
 * slot before.
 */
#include "firma/report_screen.h"

#include <cstdio>
#include <cstring>

#include "cursor.h"
#include "firma/decision_form.h"
#include "firma/game_texts.h"
#include "firma/key_lines.h"
#include "firma/report_texts.h"
#include "firma/windows.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace firma {
namespace {

constexpr int REPORT_CAPTION_WIDTH = 39;
// The dividers take the two interior rows that ReportRowOf skips: history row 7 lands on 9 and row
// 8 on 11, row 11 on 14 and row 12 on 16. Change these together with that function.
constexpr int REPORT_DOUBLE_DIVIDER_ROW = 10;
constexpr int REPORT_DIVIDER_ROW = 15;
constexpr int REPORT_VALUE_CELLS = 15;                                          // "%8.0f %6.0f"
constexpr uint8_t DOUBLE_LINE = 0xCD, DOUBLE_LEFT = 0xCC, DOUBLE_RIGHT = 0xB9;  // ═ ╠ ╣
constexpr uint8_t SINGLE_LINE = 0xC4, SINGLE_LEFT = 0xC7, SINGLE_RIGHT = 0xB6;  // ─ ╟ ╢

// The frame takes columns x1 and x2 themselves, so a window from 1 to 42 has 42 - 1 - 1 = 40 cells
// inside.
int InteriorWidth(int16_t window) {
    const ui::WindowSlot& w = ui::WindowAt(window);
    return w.x2 - w.x1 - 1;
}

void Blank(int16_t window, int col, int row, int cells, uint8_t attr) {
    char blanks[81];
    const int n = cells < 80 ? cells : 80;
    std::memset(blanks, ' ', static_cast<std::size_t>(n));
    blanks[n] = '\0';
    ui::WinPutsAttrAt(window, col, row, blanks, attr);
}

// A divider across the report, joined to its frame.
void Divider(int row, uint8_t left, uint8_t line, uint8_t right) {
    const ui::WindowSlot& w = ui::WindowAt(WIN_REPORT);
    // ScrPutChar is given screen coordinates, because the end pieces go on the frame itself;
    // interior row 10 of a window with y1 = 1 is screen row 12.
    const auto y = static_cast<int16_t>(w.y1 + 1 + row);
    ui::ScrPutChar(w.x1, y, left, w.winAttr);
    for (int16_t x = static_cast<int16_t>(w.x1 + 1); x < w.x2; ++x) ui::ScrPutChar(x, y, line, w.winAttr);
    ui::ScrPutChar(w.x2, y, right, w.winAttr);
}

void PutCentred(int16_t window, int row, const char* text, uint8_t attr) {
    const int len = static_cast<int>(std::strlen(text));
    const int width = InteriorWidth(window);
    ui::WinPutsAttrAt(window, len < width ? (width - len) / 2 : 0, row, text, attr);
}

void ReportFrame() {
    PutCentred(WIN_REPORT, 0, report_text::TITLE, ATTR_TITLE);
    ui::WinPutsAttrAt(WIN_REPORT, 0, 1, report_text::HEADING, ATTR_HEADING);
    char caption[REPORT_CAPTION_WIDTH + 1];
    for (int row = 0; row < REPORT_HISTORY_ROWS; ++row) {
        // Padding to 39 cells runs over the value columns, which start at 20 or 24, so the
        // captions have to be drawn before the values.
        std::snprintf(caption, sizeof caption, "%-*s", REPORT_CAPTION_WIDTH,
                      report_text::CAPTIONS[static_cast<std::size_t>(row)]);
        ui::WinPutsAt(WIN_REPORT, 0, ReportRowOf(row), caption);
    }
    Divider(REPORT_DOUBLE_DIVIDER_ROW, DOUBLE_LEFT, DOUBLE_LINE, DOUBLE_RIGHT);
    Divider(REPORT_DIVIDER_ROW, SINGLE_LEFT, SINGLE_LINE, SINGLE_RIGHT);
}

void DemandFrame() {
    PutCentred(WIN_DEMAND, 0, report_text::DEMAND_TITLE, ATTR_TITLE);
    ui::WinPutsAttrAt(WIN_DEMAND, 0, 1, report_text::DEMAND_HEADING, ATTR_HEADING);
    for (std::size_t i = 0; i < report_text::DEMAND_ROWS.size(); ++i)
        ui::WinPutsAt(WIN_DEMAND, 0, static_cast<int>(i) + 2, report_text::DEMAND_ROWS[i]);
}

static_assert(report_text::CAPTIONS.size() == REPORT_HISTORY_ROWS);

float Slot(const ManagerModelState& model, int historyRow, int slot) {
    return model.history[static_cast<std::size_t>(historyRow)][static_cast<std::size_t>(slot)];
}

}  // namespace

// Without the turnsInBlock test, a block just started at a slot above 0 would be compared with a
// slot from outside it. Slot 0 has no predecessor and also gives 0; a stored 120 after 100 gives
// 20.
double ReportChange(const ManagerModelState& model, int historyRow) {
    const int slot = model.turnSlots.index;
    if (model.state.turnsInBlock <= 0 || slot <= 0 || slot >= TURN_SLOTS) return 0;
    return static_cast<double>(Slot(model, historyRow, slot)) - Slot(model, historyRow, slot - 1);
}

void GameDrawReportFrame(Session& session) {
    ReportFrame();
    DemandFrame();
    FormDrawFrame(session);
}

void GameShowReport(const Session& session) {
    const ManagerModelState& model = session.model;
    const int slot = model.turnSlots.index;
    char text[32];
    for (int row = 0; row < REPORT_HISTORY_ROWS; ++row) {
        const double value = Slot(model, row, slot);
        const double change = ReportChange(model, row);
        const int y = ReportRowOf(row);
        // The limit is exclusive: assets of 999999 still use the narrow form, while 1000000 takes
        // two fields of 10 from column 20 and fills the row to column 39.
        const bool wide = row == ASSETS_ROW && value > WIDE_ASSETS;
        // The assets' field is cleared wide, so a narrow value leaves nothing of a wide one.
        if (row == ASSETS_ROW) {
            Blank(WIN_REPORT, REPORT_WIDE_COL, y, InteriorWidth(WIN_REPORT) - REPORT_WIDE_COL, ATTR_VALUE);
        } else {
            Blank(WIN_REPORT, REPORT_VALUE_COL, y, REPORT_VALUE_CELLS, ATTR_VALUE);
        }
        std::snprintf(text, sizeof text, wide ? "%10.0f%10.0f" : "%8.0f %6.0f", value, change);
        ui::WinPutsAttrAt(WIN_REPORT, wide ? REPORT_WIDE_COL : REPORT_VALUE_COL, y, text, ATTR_VALUE);
    }
    // The extra pass at i == MARKET_COUNT is the total; its change relies on the total's history
    // row following the markets' rows directly.
    for (int i = 0; i <= MARKET_COUNT; ++i) {
        // The markets' demand as computed; the total and every change from the rounded rows.
        const double value = i < MARKET_COUNT
                                 ? static_cast<double>(model.state.demand[static_cast<std::size_t>(i)])
                                 : static_cast<double>(Slot(model, DEMAND_TOTAL_ROW, slot));
        std::snprintf(text, sizeof text, "%4.0f       %4.0f ", value, ReportChange(model, DEMAND_ROW + i));
        Blank(WIN_DEMAND, DEMAND_VALUE_COL, i + 2, InteriorWidth(WIN_DEMAND) - DEMAND_VALUE_COL, ATTR_VALUE);
        ui::WinPutsAttrAt(WIN_DEMAND, DEMAND_VALUE_COL, i + 2, text, ATTR_VALUE);
    }
}

void GameShowTurnHeading(const Session& session) {
    char text[24];
    const int turns = session.model.state.turnsInBlock;
    if (turns > 0) {
        std::snprintf(text, sizeof text, TURN_HEADING_FORMAT, turns);
    } else {
        std::snprintf(text, sizeof text, "%s", game_text::BLOCK_START_HEADING);
    }
    ui::WinOpen(WIN_TURN_HEADING);
    ui::WinClear(WIN_TURN_HEADING);
    ui::WinPutsAttrAt(WIN_TURN_HEADING, 0, 0, text, ATTR_LABEL);
}

void GameOpenScreen(Session& session) {
    // A restart arrives here with windows still open, so they are closed before the desktop is
    // filled.
    for (int16_t w : {WIN_TURN_HEADING, WIN_FORM, WIN_DEMAND, WIN_REPORT}) ui::WinClose(w);
    ui::DesktopFill(0x70);
    ui::CursorHide();
    ui::WinOpen(WIN_REPORT);
    ui::WinOpenExploding(WIN_FORM);
    ui::WinOpen(WIN_DEMAND);
    GameDrawReportFrame(session);
    GameShowReport(session);
    KeyLegendShow(KeyLine::Form);
    GameShowTurnHeading(session);
}

}  // namespace firma
