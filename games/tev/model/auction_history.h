// The turn history of the run: eight indicators by turn slot, one empty slot between blocks,
// with the block totals that set the rates of the next orders. 300 turns in 20 blocks fit:
// 320 slots, block table entries 1 to 21.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace tev {

struct TevModelState;

constexpr int HISTORY_ROWS = 8;
constexpr int HISTORY_TURNS = 300;
constexpr int HISTORY_BLOCKS = 20;
constexpr int HISTORY_SLOTS = HISTORY_TURNS + HISTORY_BLOCKS;
constexpr int BLOCK_TABLE_SIZE = HISTORY_BLOCKS + 2;  // entries 0 .. 21, 1 .. 21 used

constexpr int ROW_KIND = 0;  // +1 American, -1 Dutch
constexpr int ROW_ORDERS_TAKEN = 1;
constexpr int ROW_ORDERS_FULFILLED = 2;
constexpr int ROW_CONTRIBUTION = 3;
constexpr int ROW_INCOME = 4;  // the turn's income when >= 0, else 0
constexpr int ROW_LOSS = 5;    // minus the income when < 0, else 0
constexpr int ROW_CASH = 6;    // cash at the turn's end when >= 0, else 0
constexpr int ROW_DEBT = 7;    // minus the cash when < 0, else 0

// Row captions of the table screen, the picker and the report, 23 characters each.
constexpr std::array<const char*, HISTORY_ROWS> HISTORY_CAPTIONS = {
    " вид торга             ", " количество заявок     ", " выполнено заявок      ",
    " вклад игрока          ", " доход                 ", " убыток                ",
    " наличность            ", " задолженность         ",
};

struct AuctionHistory {
    // Row r, slot t at r x HISTORY_SLOTS + t (the chart's row stride is HISTORY_SLOTS).
    std::array<float, HISTORY_ROWS * HISTORY_SLOTS> values{};
    int16_t ordersFilledTotal = 0;  // over the turns recorded in the block in play
    int16_t ordersTakenTotal = 0;

    float& At(int row, int slot) { return values[Cell(row, slot)]; }
    float At(int row, int slot) const { return values[Cell(row, slot)]; }

private:
    static std::size_t Cell(int row, int slot) {
        return static_cast<std::size_t>(row) * HISTORY_SLOTS + static_cast<std::size_t>(slot);
    }
};

// A turn can be played and recorded: slot turnIndex exists and the block is one of the first 20.
bool HistoryHasRoom(const TevModelState& state);

// Stores the turn just ended in slot turnIndex (the first turn of a block zeroes the totals
// first) and adds its orders to the block totals. Writes nothing and returns false without room.
bool HistoryRecordTurn(TevModelState& state);

enum class BlockSaveOutcome {
    NextBlock,  // one empty slot, then the next block number
    Replayed,   // no further block fits: the saved block is played again over its own slots
};

// The end of a block with turns played (a block without turns is left as it is). Saved (called
// after the report was appended): the next block, unless it would be the 21st or would find no
// slot for its first turn. Not saved: the block is played again over its own slots.
BlockSaveOutcome BlockEndSaved(TevModelState& state);
void BlockEndReplayed(TevModelState& state);

// Messages of the full history in window 21 (text at (1, 0) and (1, 1)) after the bell, for
// 2000 ms. The kind menu refuses a turn without room (the block in play has turns then, so F9
// ends it); F4, F9 and F10 stay open to the player:
constexpr std::array<const char*, 2> HISTORY_FULL_LINES = {" Места для партий больше нет.",
                                                           " F9-начало блока, F10-выход"};
// A saved block that no further block can follow (BlockSaveOutcome::Replayed):
constexpr std::array<const char*, 2> HISTORY_REPLAY_LINES = {" Места для нового блока нет.",
                                                             " Блок будет сыгран заново."};

}  // namespace tev
