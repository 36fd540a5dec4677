// The forecast history's blocks: forecasts recorded, blocks saved and discarded, the capacity.
#include "dorv/model/forecast_history.h"

#include <gtest/gtest.h>

namespace {

using namespace dorv;

// One forecast of the entry in play with A1 = n, price 10 n, deals n, profit n.
void Forecast(ForecastState& f, float n) {
    ForecastEntry& e = f.table[static_cast<std::size_t>(f.index)];
    e = {n, 2, 300, 10 * n, static_cast<int16_t>(n)};
    f.sb = 5;
    f.profit = n;
    ForecastRecord(f, 1);
}

ForecastState Visit() {
    ForecastState f;
    f.index = 1;
    return f;
}

TEST(ForecastHistory, RecordsTheEntryInPlayIntoTheNextSlot) {
    ForecastState f = Visit();
    Forecast(f, 3);
    EXPECT_EQ(f.slot, 1);
    EXPECT_EQ(f.index, 2);
    EXPECT_EQ(f.inBlock[1], 1);
    EXPECT_EQ(f.blockTable[2], 1);
    const float column[FORECAST_HISTORY_ROWS] = {3, 2, 300, 5, 30, 3, 3, 1};
    for (int row = 0; row < FORECAST_HISTORY_ROWS; ++row)
        EXPECT_EQ(ForecastHistoryAt(f, row, 1), column[row]) << row;
}

TEST(ForecastHistory, BlocksSavedAndDiscarded) {
    struct Case {
        const char* name;
        bool saveFirst;   // block 1 of two forecasts
        bool saveSecond;  // block 2 of one forecast, when block 1 was saved
        int16_t slot, block, index, entryNext;
    };
    const Case cases[] = {
        // Saved: slots 1, 2, the empty slot 3; block 2 opens with FT[3] = 3.
        {"block 1 saved", true, true, 5, 3, 1, 5},
        // Block 1 discarded: back to slot 0, nothing recorded.
        {"block 1 discarded", false, false, 0, 1, 0, 0},
        // Block 2 (slot 4) discarded: back to its empty slot 3.
        {"block 2 discarded", true, false, 3, 2, 1, 3},
    };
    for (const Case& c : cases) {
        ForecastState f = Visit();
        Forecast(f, 1);
        Forecast(f, 2);
        if (!c.saveFirst) {
            EXPECT_TRUE(ForecastBlockDiscard(f)) << c.name;
        } else {
            EXPECT_TRUE(ForecastBlockSave(f)) << c.name;
            EXPECT_EQ(f.blockTable[3], 3) << c.name;  // set as the block opens: no forecast yet
            Forecast(f, 4);
            EXPECT_EQ(f.slot, 4) << c.name;
            if (c.saveSecond) {
                EXPECT_TRUE(ForecastBlockSave(f)) << c.name;
            } else {
                EXPECT_TRUE(ForecastBlockDiscard(f)) << c.name;
            }
        }
        EXPECT_EQ(f.slot, c.slot) << c.name;
        EXPECT_EQ(f.block, c.block) << c.name;
        EXPECT_EQ(f.index, c.index) << c.name;
        EXPECT_EQ(f.blockTable[static_cast<std::size_t>(f.block + 1)], c.entryNext) << c.name;
        EXPECT_EQ(f.inBlock[static_cast<std::size_t>(f.block)], 0) << c.name;
        // A block without forecasts is not ended.
        EXPECT_FALSE(ForecastBlockSave(f)) << c.name;
        EXPECT_FALSE(ForecastBlockDiscard(f)) << c.name;
    }
}

TEST(ForecastHistory, VisitsWithoutForecastsJoinTheOpenBlock) {
    ForecastState f = Visit();
    Forecast(f, 1);
    ForecastBlockSave(f);
    // A visit left before any forecast ends no block; the next visit's forecast joins block 2.
    f.index = 1;
    Forecast(f, 7);
    EXPECT_EQ(f.block, 2);
    EXPECT_EQ(f.inBlock[2], 1);
    EXPECT_EQ(f.slot, 3);
    EXPECT_EQ(f.blockTable[3], 3);
}

TEST(ForecastHistory, RefusedAtItsCapacity) {
    // A visit: 99 forecasts, then the entry past them is refused.
    ForecastState visit = Visit();
    for (int i = 0; i < FORECAST_VISIT_MAX; ++i) {
        ASSERT_TRUE(ForecastHasRoom(visit)) << i;
        Forecast(visit, 1);
    }
    EXPECT_FALSE(ForecastHasRoom(visit));
    EXPECT_EQ(visit.index, FORECAST_VISIT_MAX + 1);
    Forecast(visit, 1);  // refused: nothing recorded
    EXPECT_EQ(visit.slot, FORECAST_VISIT_MAX);

    // The history: the last slot taken, the next forecast refused.
    ForecastState full = Visit();
    full.slot = FORECAST_LAST_SLOT - 1;
    EXPECT_TRUE(ForecastHasRoom(full));
    Forecast(full, 1);
    EXPECT_EQ(full.slot, FORECAST_LAST_SLOT);
    EXPECT_FALSE(ForecastHasRoom(full));
    // Saved there, the next block opens past the table and stays refused.
    ForecastBlockSave(full);
    EXPECT_FALSE(ForecastHasRoom(full));
    // No forecast outside a visit.
    EXPECT_FALSE(ForecastHasRoom(ForecastState{}));
}

}  // namespace
