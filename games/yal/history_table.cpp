/*
 * Runs the history screen as a loop that redraws the page, waits for a key and changes the row
 * page, the column start or the block. TakeBlockColumns copies the shown block's first column and
 * count into s.chart, which DrawPage and ShowChart read, so it must run again when shownBlock
 * changes. F6 and F7 go through ShowChart to the indicator picker, which may call back to
 * HistoryShowPage. The picker's page changes do not reach the loop, which returns to its own page
 * and start.
 */
#include "yal/history_table.h"

#include <algorithm>
#include <cstdio>

#include "block_chooser.h"
#include "chart.h"
#include "cursor.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "yal/charts.h"
#include "yal/game.h"
#include "yal/profile.h"
#include "yal/topics.h"

namespace yal {
namespace {

constexpr uint8_t HEADING_ATTR = 0x1E;
constexpr uint8_t TABLE_ATTR = 0x1F;  // white on blue
constexpr int NUMBER_ROW = 1;         // screen row of the column numbers

// The picker's place: the captions' screen column and the page's first screen row.
constexpr int PICK_X = HISTORY_CAPTION_COL + 1;
constexpr int PICK_Y = HISTORY_FIRST_ROW + 1;

constexpr WindowMessage MSG_TOO_FEW_POINTS = {"  Недостаточно точек для графика ", 0, 1000};

void TakeBlockColumns(Session& s) {
    const HistoryColumns columns = HistoryBlockColumns(s.model.engine, s.model.engine.shownBlock);
    s.chart.chartBase = static_cast<int16_t>(columns.first);
    s.chart.chartCount = static_cast<int16_t>(columns.count);
}

void ShowBlockNumber(const Session& s) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", s.model.engine.shownBlock);
    // The heading starts at column 20 and its gap after the colon is 34 characters in, hence
    // column 54.
    ui::ScrPutText(54, 0, text, HEADING_ATTR);
}

// Rows first .. end - 1 with up to six columns of the shown block from its column start, the
// window cleared first and its heading row written again.
void DrawPage(const Session& s, int first, int end, int start) {
    ui::WinClear(WIN_HISTORY);
    ui::ScrPutText(9, NUMBER_ROW, "Номер биржевого дня :   ", HEADING_ATTR);
    first = std::clamp(first, 0, HISTORY_ROWS);
    // The lower bound is the clamped first, so a reversed range draws no rows.
    end = std::clamp(end, first, HISTORY_ROWS);
    for (int row = first; row < end; ++row) {
        ui::WinPutsAttrAt(WIN_HISTORY, HISTORY_CAPTION_COL, HISTORY_FIRST_ROW + row - first,
                          HISTORY_TABLE_CAPTIONS[static_cast<std::size_t>(row)], TABLE_ATTR);
    }
    char text[64];
    // A block of 8 columns with start 2 shows numbers 3 to 8 and stops at chartCount.
    for (int k = 0; k < HISTORY_PAGE_COLUMNS && start + k < s.chart.chartCount; ++k) {
        std::snprintf(text, sizeof text, "%d", start + k + 1);
        ui::ScrPutText(static_cast<int16_t>(HISTORY_NUMBER_COL + HISTORY_COLUMN_WIDTH * k), NUMBER_ROW, text,
                       HEADING_ATTR);
        const auto column = static_cast<std::size_t>(s.chart.chartBase + start + k);
        // The cast to size_t turns a negative column into a huge one, so this single test guards
        // both ends.
        if (column >= static_cast<std::size_t>(HISTORY_COLUMNS)) break;
        for (int row = first; row < end; ++row) {
            // Eight characters fill one column width and right-align the value: its last digit
            // falls at screen column 36 + 8k, under the column's number.
            std::snprintf(text, sizeof text, "%8.0f",
                          static_cast<double>(s.model.history.value[static_cast<std::size_t>(row)][column]));
            ui::WinPutsAttrAt(WIN_HISTORY, HISTORY_VALUE_COL + HISTORY_COLUMN_WIDTH * k,
                              HISTORY_FIRST_ROW + row - first, text, TABLE_ATTR);
        }
    }
}

// F6 and F7: the indicators picked from the page shown, then the chart; a block of one column
// cannot be charted.
void ShowChart(Session& s, const HistoryRowPage& page, void (*draw)(Session&), bool repaintLegend) {
    // Narrower than ChartSetGeometry's frame: 459 instead of 489 when screenMaxX is 639.
    tools::chartRight = static_cast<int16_t>(tools::screenMaxX - 180);
    KeyLegendShow(LEGEND_PICKER);
    // Also keeps a count of 0 away from the division below.
    if (s.chart.chartCount < 2) {
        ui::WinOpenExploding(WIN_NO_POINTS);
        ui::WinPutsAt(WIN_NO_POINTS, MSG_TOO_FEW_POINTS.column, 1, MSG_TOO_FEW_POINTS.text);
        pc::delay(static_cast<unsigned>(MSG_TOO_FEW_POINTS.ms));
        ui::WinClose(WIN_NO_POINTS);
        return;
    }
    if (ChartPickIndicators(s, PICK_X, PICK_Y, page.first, page.end) != PICK_DONE) return;
    // Whole pixels per column: a frame from 25 to 459 with 8 columns gives 434 / 8 = 54.
    s.chart.chartXStep = static_cast<int16_t>((tools::chartRight - tools::chartLeft) / s.chart.chartCount);
    ChartSetBottom(s);
    draw(s);
    if (repaintLegend) KeyLegendShow(LEGEND_HISTORY);
}

}  // namespace

// Takes the first page whose end lies beyond the row, which relies on the pages standing in
// ascending order: 13 gives 0, 14 gives 1. A row past the last page gives the last one.
int HistoryPageOf(int row) {
    for (std::size_t p = 0; p < HISTORY_ROW_PAGES.size(); ++p) {
        if (row < HISTORY_ROW_PAGES[p].end) return static_cast<int>(p);
    }
    return static_cast<int>(HISTORY_ROW_PAGES.size()) - 1;
}

void HistoryShowPage(Session& s, int first, int end) {
    ui::HelpSetTopic(topic::HISTORY);
    DrawPage(s, first, end, 0);
}

void HistoryShowTable(Session& s) {
    TurnState& e = s.model.engine;
    TakeBlockColumns(s);
    ui::WinOpen(WIN_HISTORY);
    ui::ScrPutText(20, 0, " Сведения об AO и игроках (блок N:   ) ", HEADING_ATTR);
    ShowBlockNumber(s);
    ui::ScrPutText(9, NUMBER_ROW, "Номер биржевого дня :   ", HEADING_ATTR);
    ui::CursorHide();
    std::size_t page = 0;
    int start = 0;  // the first column shown, within the block
    for (;;) {
        const HistoryRowPage& rows = HISTORY_ROW_PAGES[page];
        ui::HelpSetTopic(topic::HISTORY);
        KeyLegendShow(LEGEND_HISTORY);
        DrawPage(s, rows.first, rows.end, start);
        switch (ui::GetKey()) {
            case ui::KEY_ESC:
                KeyLegendShow(LEGEND_TURN_LOOP);
                ui::WinClose(WIN_HISTORY);
                e.shownBlock = e.blockCount;
                return;
            case ui::KEY_RIGHT: {
                const int last =
                    std::min(start + 2 * HISTORY_PAGE_COLUMNS, static_cast<int>(s.chart.chartCount));
                // The last page is kept full: from start 0 a block of 8 gives last 8 and start 2,
                // one of 20 gives last 12 and start 6.
                start = std::max(last - HISTORY_PAGE_COLUMNS, 0);
                break;
            }
            case ui::KEY_LEFT:
                start = std::max(start - HISTORY_PAGE_COLUMNS, 0);
                break;
            case ui::KEY_PGDN:
                page = (page + 1) % HISTORY_ROW_PAGES.size();
                break;
            case ui::KEY_PGUP:
                // The size is added before subtracting because page is unsigned; page 0 goes to (0
                // + 3 - 1) % 3 = 2.
                page = (page + HISTORY_ROW_PAGES.size() - 1) % HISTORY_ROW_PAGES.size();
                break;
            case ui::KEY_F4:
                shell::BlockChoose(kBlockChooser, e.blockCount, e.shownBlock);
                TakeBlockColumns(s);
                // The old offset could lie beyond the end of a shorter block.
                start = 0;
                ShowBlockNumber(s);
                break;
            case ui::KEY_F6:
                ShowChart(s, rows, ChartDrawDynamics, true);
                break;
            case ui::KEY_F7:
                ShowChart(s, rows, ChartDrawIndicators, false);
                break;
            default:
                break;
        }
    }
}

}  // namespace yal
