// The research history: six indicators per turn slot, and the bookkeeping of the research blocks.
#pragma once
#include <array>
#include <cstdint>

namespace klint {

struct ResearchRun;

constexpr int RESEARCH_MAX_TURNS = 300;  // turns of one research run
constexpr int RESEARCH_MAX_BLOCKS = 20;  // blocks the history keeps
// The block in play after the kept ones: played, shown and reported, never kept.
constexpr int RESEARCH_LAST_BLOCK = RESEARCH_MAX_BLOCKS + 1;

// Rows of a turn's column.
constexpr int RESEARCH_ROW_PRICE = 0;
constexpr int RESEARCH_ROW_MARKETING = 1;
constexpr int RESEARCH_ROW_TECHNOLOGY = 2;
constexpr int RESEARCH_ROW_ORDERS = 3;
constexpr int RESEARCH_ROW_SALES = 4;
constexpr int RESEARCH_ROW_PROFIT = 5;
constexpr int RESEARCH_HISTORY_ROWS = 6;

// Slot 0 is never used; block 1 takes slots 1 .. 300, every later block an empty slot and 300 more.
constexpr int RESEARCH_HISTORY_SLOTS =
    1 + RESEARCH_MAX_TURNS + RESEARCH_MAX_BLOCKS * (RESEARCH_MAX_TURNS + 1);
static_assert(RESEARCH_HISTORY_SLOTS <= INT16_MAX);

constexpr float SEGMENT_NONE = -1.0f;  // in the low entry: the block has no segmentation

// Demand of the low, middle and high segment of the researched values.
using SegmentValues = std::array<float, 3>;
using SegmentationBlocks = std::array<SegmentValues, RESEARCH_LAST_BLOCK + 1>;

constexpr SegmentationBlocks SegmentationCleared() {
    SegmentationBlocks table{};
    for (SegmentValues& values : table) values = {SEGMENT_NONE, SEGMENT_NONE, SEGMENT_NONE};
    return table;
}

struct ResearchHistory {
    // Row k, slot s at values[k * RESEARCH_HISTORY_SLOTS + s].
    std::array<float, RESEARCH_HISTORY_ROWS * RESEARCH_HISTORY_SLOTS> values{};
    int16_t currentBlock = 1;
    int16_t slotCounter = 0;  // slot of the last recorded turn
    // T[b] by block b from 1, T[1] = 0: block 1 holds slots T[1] + 1 .. T[2], a later block b
    // T[b] + 2 .. T[b + 1] (one empty slot after every saved block).
    std::array<int16_t, RESEARCH_LAST_BLOCK + 2> blockStartTable{};
    // Market (1 А, 2 B, 3 C) and parameter (1 price, 2 marketing, 3 technology) of each block.
    std::array<int16_t, RESEARCH_LAST_BLOCK + 1> blockMarket{};
    std::array<int16_t, RESEARCH_LAST_BLOCK + 1> blockParameter{};
    SegmentationBlocks segmentation = SegmentationCleared();
};

float& ResearchHistoryAt(ResearchHistory& history, int row, int slot);
float ResearchHistoryAt(const ResearchHistory& history, int row, int slot);

// Whether the block has a segmentation (its low entry is not SEGMENT_NONE).
bool ResearchHasSegmentation(const ResearchHistory& history, int block);

// Whether the next turn has a slot.
bool ResearchHistoryHasRoom(const ResearchHistory& history);

// The run's last turn into slot slotCounter: price, marketing and technology as entered, orders,
// forecast sales and forecast profit.
void HistoryRecordTurn(const ResearchRun& run, ResearchHistory& history);

enum class ResearchBlockOutcome {
    nothing,    // the run has no turn: no question, no change
    saved,      // the block is kept; the next block starts after one empty slot
    notKept,    // the history is full: the block was reported but is played again as after no;
                // show RESEARCH_MSG_NOT_KEPT
    discarded,  // the block's turns and segmentation are given back; it is played again
};

// Call after the report was appended (the report reads the block's slots).
ResearchBlockOutcome ResearchBlockSave(ResearchRun& run, ResearchHistory& history);
ResearchBlockOutcome ResearchBlockDiscard(ResearchRun& run, ResearchHistory& history);

// A block beyond the kept ones after its report: window 16, 2000 ms.
extern const char RESEARCH_MSG_NOT_KEPT_1[];  // "  В истории уже 20 блоков:"
extern const char RESEARCH_MSG_NOT_KEPT_2[];  // "  этот блок в нее не вошел."

}  // namespace klint
