// Pages of the history table and the picker's marker.
#include <gtest/gtest.h>

#include "history_fixture.h"
#include "keys.h"
#include "zemb/game.h"
#include "zemb/play/history_view.h"

namespace zhtest {
namespace {

using zemb::HistoryView;

class PagesTest : public HistoryTest {};

TEST_F(PagesTest, BlockSpansFollowTheBlockTable) {
    // A block's own entry is the last slot of the block before it, the opening takes the next
    // slot, and the turns start two past the entry. Block 2 reads 2 and so starts at slot 4.
    Blocks({2, 7, 0});
    // Block 1: opening in slot 0, turns 1-2; block 2: opening 3, turns 4-10; block 3: opening 11.
    const struct {
        // lastTurn and to count from 0 within the block: 7 turns give lastTurn 6, and -1 means no
        // turns. The window holds six turns, so to stops at 5 for block 2.
        int16_t block, firstSlot, lastTurn, to;
    } cases[] = {{1, 1, 1, 1}, {2, 4, 6, 5}, {3, 12, -1, -1}};
    for (const auto& c : cases) {
        const HistoryView v = zemb::HistoryViewOf(session, c.block);
        EXPECT_EQ(v.firstSlot, c.firstSlot) << "block " << c.block;
        EXPECT_EQ(v.lastTurn, c.lastTurn) << "block " << c.block;
        EXPECT_EQ(v.from, 0);
        EXPECT_EQ(v.to, c.to) << "block " << c.block;
        EXPECT_EQ(v.page, 0);
    }
}

TEST_F(PagesTest, StaleOrBrokenEntriesGiveNoTurns) {
    // The entry after the block lies before it, or the block number is off the table.
    session.blockTable[1] = -1;
    // Equal entries leave block 1 without even an opening slot; the result must still be -1 and
    // not a lower number.
    session.blockTable[2] = -1;
    EXPECT_EQ(zemb::HistoryViewOf(session, 1).lastTurn, -1);
    EXPECT_EQ(zemb::HistoryViewOf(session, 0).lastTurn, -1);
    EXPECT_EQ(zemb::HistoryViewOf(session, zemb::BLOCK_TABLE_SIZE).lastTurn, -1);
    // A block past the end of the history is cut at the last slot.
    session.blockTable[3] = 110;
    session.blockTable[4] = 200;
    // Turns start at 110 + 2 = 112, and lastTurn 7 puts the final one in slot 119, however far
    // entry 4 points.
    const HistoryView v = zemb::HistoryViewOf(session, 3);
    EXPECT_EQ(v.firstSlot, 112);
    EXPECT_EQ(v.lastTurn, 7);
}

// A step is five turns in a window of six, so a full step keeps one turn in view. With 12 turns
// the second R stops at 6 instead of 10, because the window then ends at index 11; L goes back
// from there to 1, and next to 0 instead of -4. With six turns or fewer nothing moves.
TEST_F(PagesTest, TurnsMoveByFiveAndNeverPastTheLastTurn) {
    const struct {
        int turns;
        const char* keys;  // L and R
        int16_t from, to;
    } cases[] = {
        {12, "", 0, 5},    {12, "R", 5, 10},   {12, "RR", 6, 11}, {12, "RRR", 6, 11},
        {12, "RRL", 1, 6}, {12, "RRLL", 0, 5}, {12, "L", 0, 5},   {7, "R", 1, 6},
        {7, "RL", 0, 5},   {3, "R", 0, 2},     {3, "RL", 0, 2},   {1, "RRL", 0, 0},
        {0, "", 0, -1},    {0, "R", 0, -1},    {0, "L", 0, -1},   {6, "R", 0, 5},
    };
    for (const auto& c : cases) {
        Blocks({c.turns});
        HistoryView v = zemb::HistoryViewOf(session, 1);
        for (const char* k = c.keys; *k != '\0'; ++k) {
            if (*k == 'R') zemb::HistoryViewRight(v);
            if (*k == 'L') zemb::HistoryViewLeft(v);
        }
        EXPECT_EQ(v.from, c.from) << c.turns << " turns, keys " << c.keys;
        EXPECT_EQ(v.to, c.to) << c.turns << " turns, keys " << c.keys;
        EXPECT_LE(v.to, v.lastTurn);
    }
}

TEST_F(PagesTest, RowPagesCycleBothWays) {
    HistoryView v;
    const int16_t down[] = {1, 2, 0, 1};
    for (int16_t expected : down) {
        zemb::HistoryViewPageDown(v);
        EXPECT_EQ(v.page, expected);
    }
    // From page 1 the first step up gives 0 and the second wraps to 2, the short page: 20 + 20 +
    // 18 rows make 58.
    zemb::HistoryViewPageUp(v);
    zemb::HistoryViewPageUp(v);
    EXPECT_EQ(v.page, 2);
    EXPECT_EQ(zemb::HistoryPageFirstRow(2), 40);
    EXPECT_EQ(zemb::HistoryPageRowCount(0), 20);
    EXPECT_EQ(zemb::HistoryPageRowCount(1), 20);
    EXPECT_EQ(zemb::HistoryPageRowCount(2), 18);
}

TEST_F(PagesTest, PickerMarkerWrapsInItsColumnAndBetweenColumns) {
    const struct {
        int16_t column, line, key, toColumn, toLine, indicator;
    } cases[] = {
        {0, 0, ui::KEY_UP, 0, 19, 19},   {0, 19, ui::KEY_DOWN, 0, 0, 0},    {1, 5, ui::KEY_DOWN, 1, 6, 26},
        {2, 17, ui::KEY_DOWN, 2, 0, 40}, {2, 0, ui::KEY_UP, 2, 17, 57},     {0, 3, ui::KEY_LEFT, 2, 3, 43},
        {2, 3, ui::KEY_RIGHT, 0, 3, 3},  {1, 19, ui::KEY_RIGHT, 2, 19, -1}, {2, 19, ui::KEY_DOWN, 2, 0, 40},
        {2, 19, ui::KEY_UP, 2, 18, -1},  {1, 4, ui::KEY_ENTER, 1, 4, 24},
    };
    for (const auto& c : cases) {
        zemb::PickerMarker m{c.column, c.line};
        zemb::PickerMove(m, c.key);
        EXPECT_EQ(m.column, c.toColumn) << c.column << "/" << c.line << " key " << c.key;
        EXPECT_EQ(m.line, c.toLine) << c.column << "/" << c.line << " key " << c.key;
        EXPECT_EQ(zemb::PickerIndicatorAt(m), c.indicator) << c.column << "/" << c.line << " key " << c.key;
    }
}

}  // namespace
}  // namespace zhtest
