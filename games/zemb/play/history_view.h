// The history table's pages of turns and rows, and the indicator picker's marker.
#pragma once
#include <cstdint>

namespace zemb {

struct Session;

constexpr int16_t HISTORY_PAGE_TURNS = 6;  // turns shown side by side
constexpr int16_t HISTORY_PAGE_STEP = 5;   // turns a page moves by
constexpr int16_t HISTORY_PAGES = 3;       // rows 0-19, 20-39, 40-57
constexpr int16_t HISTORY_PAGE_ROWS = 20;

// The turns of one block in the history table and those shown.
struct HistoryView {
    int16_t block = 1;
    int16_t firstSlot = 1;  // the slot of the block's turn 1
    int16_t lastTurn = -1;  // turns - 1 (0-based index of the last turn); negative without a turn
    int16_t from = 0;       // the first and last turn shown, 0-based; to < from when none
    int16_t to = -1;
    int16_t page = 0;
};

// The block's turns from the block table (kept within the history table), its first turns and
// its first page.
HistoryView HistoryViewOf(Session& s, int16_t block);
void HistoryViewLeft(HistoryView& view);
void HistoryViewRight(HistoryView& view);
void HistoryViewPageDown(HistoryView& view);
void HistoryViewPageUp(HistoryView& view);
int16_t HistoryPageFirstRow(int16_t page);
int16_t HistoryPageRowCount(int16_t page);

// The picker's marker: column 0-2 and line within it.
struct PickerMarker {
    int16_t column = 0;
    int16_t line = 0;
};
constexpr int16_t PICKER_COLUMNS = 3;
int16_t PickerColumnLines(int16_t column);  // 20, 20, 18
// The history row under the marker, -1 on a line without one.
int16_t PickerIndicatorAt(const PickerMarker& marker);
// Up, Down, Left and Right; other keys leave it.
void PickerMove(PickerMarker& marker, int16_t key);

}  // namespace zemb
