/*
 * Works out which turns and rows of the history table are on show and which indicator the picker's
 * marker stands on. HistoryViewOf builds a view from the block table, and the Left, Right and page
 * calls then change that same view in place. Rows are split into pages by HistoryPageFirstRow and
 * HistoryPageRowCount, and the picker reuses that split with one column per page. Nothing is drawn
 * and no key is read here.
 */
#include <algorithm>

#include "keys.h"
#include "zemb/game.h"
#include "zemb/play/history_view.h"

namespace zemb {

HistoryView HistoryViewOf(Session& s, int16_t block) {
    HistoryView v;
    v.block = block;
    if (block < 1 || block + 1 >= BLOCK_TABLE_SIZE) return v;
    // The turns run from two slots past the block's own entry up to the next block's entry:
    // entries 0 and 7 give first 2 and last 5, six turns in slots 2 to 7.
    const int first = s.blockTable[block] + 2;
    int last = s.blockTable[block + 1] - first;
    if (first < 1 || first >= HISTORY_SLOTS) {
        last = -1;
    } else {
        // Keeps firstSlot + lastTurn inside the table; a block without turns comes out as -1 and
        // shows nothing.
        last = std::min({last, HISTORY_SLOTS - 1 - first, MAX_TURNS - 1});
    }
    v.firstSlot = static_cast<int16_t>(std::clamp(first, 1, HISTORY_SLOTS - 1));
    v.lastTurn = static_cast<int16_t>(std::max(last, -1));
    v.from = 0;
    v.to = std::min<int16_t>(HISTORY_PAGE_TURNS - 1, v.lastTurn);
    return v;
}

void HistoryViewLeft(HistoryView& v) {
    v.from = std::max<int16_t>(v.from - HISTORY_PAGE_STEP, 0);
    v.to = std::min<int16_t>(v.from + HISTORY_PAGE_STEP, v.lastTurn);
}

void HistoryViewRight(HistoryView& v) {
    // The end moves first and the start follows it, so the last page stays full. With 12 turns the
    // view goes 0-5, 5-10, 6-11, and neighbouring pages share at least one turn.
    v.to = std::min<int16_t>(v.to + HISTORY_PAGE_STEP, v.lastTurn);
    v.from = std::max<int16_t>(v.to - HISTORY_PAGE_STEP, 0);
}

void HistoryViewPageDown(HistoryView& v) {
    v.page = static_cast<int16_t>((v.page + 1) % HISTORY_PAGES);
}

void HistoryViewPageUp(HistoryView& v) {
    // Adding HISTORY_PAGES first keeps the remainder from going negative, so page 0 goes to page
    // 2.
    v.page = static_cast<int16_t>((v.page + HISTORY_PAGES - 1) % HISTORY_PAGES);
}

int16_t HistoryPageFirstRow(int16_t page) {
    return static_cast<int16_t>(page * HISTORY_PAGE_ROWS);
}

int16_t HistoryPageRowCount(int16_t page) {
    return static_cast<int16_t>(std::min<int>(HISTORY_PAGE_ROWS, HISTORY_ROWS - HistoryPageFirstRow(page)));
}

int16_t PickerColumnLines(int16_t column) {
    return HistoryPageRowCount(column);
}

int16_t PickerIndicatorAt(const PickerMarker& m) {
    if (m.column < 0 || m.column >= PICKER_COLUMNS || m.line < 0 || m.line >= PickerColumnLines(m.column))
        return -1;
    return static_cast<int16_t>(HistoryPageFirstRow(m.column) + m.line);
}

void PickerMove(PickerMarker& m, int16_t key) {
    const int16_t lines = PickerColumnLines(m.column);
    switch (key) {
        case ui::KEY_UP:
            m.line = static_cast<int16_t>(m.line <= 0 ? lines - 1 : m.line - 1);
            break;
        case ui::KEY_DOWN:
            m.line = static_cast<int16_t>(m.line + 1 >= lines ? 0 : m.line + 1);
            break;
        case ui::KEY_LEFT:
            m.column = static_cast<int16_t>((m.column + PICKER_COLUMNS - 1) % PICKER_COLUMNS);
            break;
        case ui::KEY_RIGHT:
            m.column = static_cast<int16_t>((m.column + 1) % PICKER_COLUMNS);
            break;
        default:
            break;
    }
}

}  // namespace zemb
