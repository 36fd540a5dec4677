// The table of a group of history rows over the exchange days of the shown block.
#include <algorithm>
#include <cstdio>

#include "block_chooser.h"
#include "cursor.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/profile.h"
#include "kvl/statistics.h"
#include "kvl/topics.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr int16_t LOWER_FIRST = 22, LOWER_LAST = 88;  // groups within these rows take window 27
constexpr uint8_t LABEL_ATTR = 0x1E;
constexpr uint8_t VALUE_ATTR = 0x1F;
constexpr int16_t BLOCK_X = 64;  // "Номер блока" on the top border
// The pitch of 13 is the width of both "%13.0f" and MISSING, so neighbouring values touch but
// never overlap.
constexpr int16_t HEAD_COL = 10, NAME_COL = 1, VALUE_COL = 23, COLUMN_PITCH = 13;
// The window's border takes screen column 0, so the first value covers columns 24 to 36. A
// two-digit label at 35 ends above its last digit.
constexpr int16_t LABEL_X = 35;  // screen column of the first day's label, on screen row 1
constexpr const char* MISSING = "            -";
constexpr const char* FEW_POINTS = "  Недостаточно точек для графика ";
constexpr unsigned FEW_POINTS_SECONDS = 1;
// -10 is held exactly in a float, so comparing with == finds the mark reliably.
constexpr float NO_VALUE = -10.0F;

void ShowBlockNumber(int16_t block) {
    char text[24];
    // The fixed width of two digits lets a one-digit number fully cover a two-digit one left from
    // another block.
    std::snprintf(text, sizeof text, "Номер блока %2d", block);
    ui::ScrPutText(BLOCK_X, 0, text, LABEL_ATTR);
}

// Draws the days from start on, up to a page of them or to the end of the block. Clearing the
// window first removes columns left from a fuller page. Days are labelled from 1 within the block,
// while the values come from the history's own columns: in a block that begins at column 5, k = 3
// is labelled 4 and read from column 8.
void ShowPage(const Session& s, int16_t window, int16_t first, int16_t last, BlockColumns block, int start) {
    const InvestmentHistory& h = s.model.history;
    ui::WinClear(window);
    ui::WinPutsAt(window, HEAD_COL, 0, "партия NN: ");
    for (int row = first; row <= last; ++row)
        ui::WinPutsAt(window, NAME_COL, row - first + 1, HistoryRowName(h, row));
    const int end = std::min(start + TABLE_PAGE_COLUMNS, static_cast<int>(block.count));
    char text[48];
    for (int k = start; k < end; ++k) {
        const int place = k - start;
        std::snprintf(text, sizeof text, "%d", k + 1);
        ui::ScrPutText(static_cast<int16_t>(LABEL_X + COLUMN_PITCH * place), 1, text, LABEL_ATTR);
        const int column = block.first + k;
        for (int row = first; row <= last; ++row) {
            const float v = h.HistoryTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (v == NO_VALUE) {
                std::snprintf(text, sizeof text, "%s", MISSING);
            } else {
                std::snprintf(text, sizeof text, "%13.0f", static_cast<double>(v));
            }
            ui::WinPutsAttrAt(window, VALUE_COL + COLUMN_PITCH * place, row - first + 1, text, VALUE_ATTR);
        }
    }
}

// The graphs want two days at least.
bool EnoughPoints(BlockColumns block) {
    if (block.count > 1) return true;
    ui::WinOpenExploding(WIN_FEW_POINTS);
    ui::WinPutsAt(WIN_FEW_POINTS, 0, 1, FEW_POINTS);
    pc::sleep(FEW_POINTS_SECONDS);
    ui::WinClose(WIN_FEW_POINTS);
    return false;
}

}  // namespace

// The table holds each finished block's last column. With entries -1, 4, 9, block 2 begins at 4 +
// 1 = 5 and has 9 - 5 + 1 = 5 columns. The current block takes its length from the portfolio's
// turn instead, so at turn 0 it has one column.
BlockColumns HistoryBlockColumns(const Session& s, int16_t block) {
    const InvestmentHistory& h = s.model.history;
    const int b = std::clamp<int>(block, 1, BLOCK_TABLE_SIZE - 1);
    const int first =
        std::clamp(h.BlockEndTable[static_cast<std::size_t>(b - 1)] + 1, 0, HISTORY_COLUMNS - 1);
    const int count = b == h.blockCount ? s.model.portfolio.turn + 1
                                        : h.BlockEndTable[static_cast<std::size_t>(b)] - first + 1;
    // The count is kept between 0 and the columns left in the table, so a caller walking the block
    // cannot run past a row's end.
    return {static_cast<int16_t>(first), static_cast<int16_t>(std::clamp(count, 0, HISTORY_COLUMNS - first))};
}

// Each key leads to a full redraw, since the chooser and the graphs draw over the table and change
// the key legend. The range in block must be taken again whenever shownBlock changes.
void HistoryShowTable(Session& s, int16_t first, int16_t last) {
    InvestmentHistory& h = s.model.history;
    const int16_t window = first >= LOWER_FIRST && last <= LOWER_LAST ? WIN_TABLE_LOWER : WIN_TABLE;
    s.shownBlock = h.blockCount;
    BlockColumns block = HistoryBlockColumns(s, s.shownBlock);
    int start = 0;
    ui::WinOpen(window);
    for (;;) {
        ui::HelpSetTopic(topic::HISTORY);
        KeyLegendShow(LEGEND_HISTORY);
        ShowBlockNumber(s.shownBlock);
        ui::CursorHide();
        ShowPage(s, window, first, last, block, start);
        const int16_t key = ui::GetKey();
        switch (key) {
            case ui::KEY_ESC:
                ui::WinClose(window);
                // The shown block goes back to the current one, so a block picked here does not
                // carry over to later screens.
                s.shownBlock = h.blockCount;
                return;
            case ui::KEY_LEFT:
                start = std::max(start - TABLE_PAGE_COLUMNS, 0);
                break;
            case ui::KEY_RIGHT:
                // The last page is kept full where the block is long enough. If a page had 4
                // columns and the block 10 days, start would go 0, 4, 6 and stay at 6. A block
                // shorter than a page would go below zero, so it is held at 0.
                start = std::max(std::min(start + 2 * TABLE_PAGE_COLUMNS, static_cast<int>(block.count)) -
                                     TABLE_PAGE_COLUMNS,
                                 0);
                break;
            case ui::KEY_F4:
                KeyLegendShow(LEGEND_BLOCK_CHOOSER);
                shell::BlockChoose(kBlockChooser, h.blockCount, s.shownBlock);
                block = HistoryBlockColumns(s, s.shownBlock);
                // The newly chosen block may be shorter than the old start, so paging begins
                // again.
                start = 0;
                break;
            case ui::KEY_F6:
            case ui::KEY_F7:
                // With too few days the indicators are not asked for at all. A nonzero answer from
                // the picker drops the graph and returns to the table.
                if (!EnoughPoints(block) || ChartPickIndicators(s, first, last) != 0) break;
                if (key == ui::KEY_F6) {
                    ChartDrawDynamics(s);
                } else {
                    ChartDrawIndicators(s);
                }
                ui::CursorHide();
                break;
            default:
                break;
        }
    }
}

}  // namespace kvl
