// The F4 screen: the history table of the block in play or of an earlier block, and its charts.
#pragma once
#include <array>
#include <cstdint>

#include "yal/session.h"

namespace yal {

// The table's row pages: rows first .. end - 1.
struct HistoryRowPage {
    int16_t first;
    int16_t end;
};
constexpr std::array<HistoryRowPage, 3> HISTORY_ROW_PAGES = {{{0, 14}, {14, 30}, {30, 52}}};
constexpr int HISTORY_PAGE_COLUMNS = 6;

// Where the table stands: captions from interior column 1, the values of the page's column k at
// interior column 28 + 8k, its number at screen column 36 + 8k of screen row 1; the page's rows
// from interior row 1 down.
constexpr int HISTORY_CAPTION_COL = 1;
constexpr int HISTORY_VALUE_COL = 28;
constexpr int HISTORY_NUMBER_COL = 36;
constexpr int HISTORY_COLUMN_WIDTH = 8;
constexpr int HISTORY_FIRST_ROW = 1;

// The row page that holds a row (0 to 2).
int HistoryPageOf(int row);

// Returns on Esc with shownBlock back at blockCount.
void HistoryShowTable(Session& s);
// The table window with rows first .. end - 1 and at most the shown block's first six columns.
void HistoryShowPage(Session& s, int first, int end);

}  // namespace yal
