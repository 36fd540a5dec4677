/*
 * Writes the market's state into columns of the history table and finds which columns belong to a
 * block. Blocks lie one after another in the one table: blockTable holds the column before each
 * block's first, and historySlot is the column to write. HistoryRecordTurn fills that column,
 * HistoryHasRoomForTurn tells whether another would fit, and HistoryBlockColumns gives readers a
 * range clamped to the table.
 */
#include "yal/model/history.h"

#include <algorithm>

namespace yal {

// Indexed by history row, so the order must match the rows HistoryRecordTurn writes: seven per
// company in 0 to 27, the bank rate and total profit at 28 and 29, then eleven per player from 30
// and from 41. Each caption starts with a blank, which the picker's marker covers.
const std::array<const char*, HISTORY_ROWS> HISTORY_TABLE_CAPTIONS = {
    " ЮПИТЕР: прибыль            ", " ЮПИТЕР: курс акций         ", " ЮПИТЕР: спрос на акции     ",
    " ЮПИТЕР: предложение акций  ", " ЮПИТЕР: курс облигаций     ", " ЮПИТЕР: спрос на облигации ",
    " ЮПИТЕР: предложение облиг. ", " САТУРН: прибыль            ", " САТУРН: курс акций         ",
    " САТУРН: спрос на акции     ", " САТУРН: предложение акций  ", " САТУРН: курс облигаций     ",
    " САТУРН: спрос на облигации ", " САТУРН: предложение облиг. ", " ВЕНЕРА: прибыль            ",
    " ВЕНЕРА: курс акций         ", " ВЕНЕРА: спрос на акции     ", " ВЕНЕРА: предложение акций  ",
    " ВЕНЕРА: курс облигаций     ", " ВЕНЕРА: спрос на облигации ", " ВЕНЕРА: предложение облиг. ",
    " МАРС  : прибыль            ", " МАРС  : курс акций         ", " МАРС  : спрос на акции     ",
    " МАРС  : предложение акций  ", " МАРС  : курс облигаций     ", " МАРС  : спрос на облигации ",
    " МАРС  : предложение облиг. ", " Банковский процент         ", " Суммарная прибыль AO       ",
    " ИГРОК 1: наличность        ", "    И.1:дивиденды акций     ", "    И.1:дивиденды облигаций ",
    "   И.1 кол. акций: ЮПИТЕР   ", "   И.1 кол. акций: САТУРН   ", "   И.1 кол. акций: ВЕНЕРА   ",
    "   И.1 кол. акций: МАРС     ", "    И.1 кол. облиг.: ЮПИТЕР ", "    И.1 кол. облиг.: САТУРН ",
    "    И.1 кол. облиг.: ВЕНЕРА ", "    И.1 кол. облиг.: МАРС   ", " ИГРОК 2: наличность        ",
    "    И.2:дивиденды акций     ", "    И.2:дивиденды облигаций ", "   И.2 кол. акций: ЮПИТЕР   ",
    "   И.2 кол. акций: САТУРН   ", "   И.2 кол. акций: ВЕНЕРА   ", "   И.2 кол. акций: МАРС     ",
    "    И.2 кол. облиг.: ЮПИТЕР ", "    И.2 кол. облиг.: САТУРН ", "    И.2 кол. облиг.: ВЕНЕРА ",
    "    И.2 кол. облиг.: МАРС   ",
};

// Shorter names for the same rows in the same order, none longer than 21 characters. A row added
// to one array needs its entry in the other.
const std::array<const char*, HISTORY_ROWS> HISTORY_CHART_CAPTIONS = {
    "ЮПИТЕР: прибыль      ", "ЮПИТЕР: курс акций   ", "ЮПИТЕР: спрос на акц.", "ЮПИТЕР: предлож. акц.",
    "ЮПИТЕР: курс облиг.  ", "ЮПИТЕР: спрос на обл.", "ЮПИТЕР: предл. облиг.", "САТУРН: прибыль      ",
    "САТУРН: курс акций   ", "САТУРН: спрос на акц.", "САТУРН: предлож. акц.", "САТУРН: курс облиг.  ",
    "САТУРН: спрос на обл.", "САТУРН: предлож. обл.", "ВЕНЕРА: прибыль      ", "ВЕНЕРА: курс акций   ",
    "ВЕНЕРА: спрос на акц.", "ВЕНЕРА: предлож. акц.", "ВЕНЕРА: курс облиг.  ", "ВЕНЕРА: спрос на обл.",
    "ВЕНЕРА: предлож. обл.", "МАРС  : прибыль      ", "МАРС  : курс акций   ", "МАРС  : спрос на акц.",
    "МАРС  : предлож. акц.", "МАРС  : курс облиг.  ", "МАРС  : спрос на обл.", "МАРС  : предлож. обл.",
    "Банковский процент  ",  "Суммарная прибыль AO",  "ИГРОК 1: наличность ",  "   И.1: дивид. акций ",
    "   И.1: дивид. облиг.", "И.1 кол. акц.: ЮПИТЕР", "И.1 кол. акц.: САТУРН", "И.1 кол. акц.: ВЕНЕРА",
    "И.1 кол. акц.: МАРС  ", "И.1 кол. обл.: ЮПИТЕР", "И.1 кол. обл.: САТУРН", "И.1 кол. обл.: ВЕНЕРА",
    "И.1 кол. обл.: МАРС  ", "ИГРОК 2: наличность ",  "   И.2: дивид. акций ", "   И.2: дивид. облиг.",
    "И.2 кол. акц.: ЮПИТЕР", "И.2 кол. акц.: САТУРН", "И.2 кол. акц.: ВЕНЕРА", "И.2 кол. акц.: МАРС  ",
    "И.2 кол. обл.: ЮПИТЕР", "И.2 кол. обл.: САТУРН", "И.2 кол. обл.: ВЕНЕРА", "И.2 кол. обл.: МАРС  ",
};

namespace {

bool BlockHeld(const TurnState& state) {
    // Blocks count from 1, so a count of 0 fails as well.
    return state.blockCount >= 1 && state.blockCount <= MAX_BLOCKS;
}

}  // namespace

HistoryRecordResult HistoryRecordTurn(const SecuritiesMarket& market, const TurnState& state,
                                      SecuritiesHistory& history) {
    // The values overwrite whatever the slot's column held; the slot itself is not moved, since
    // state is const.
    const int column = state.historySlot;
    // Nothing is written when the slot or the block count is out of range.
    if (column < 0 || column >= HISTORY_COLUMNS || !BlockHeld(state)) return HistoryRecordResult::noColumn;
    // Stored as float, which holds whole numbers exactly up to 16,777,216.
    auto put = [&](int row, double v) { history.value[row][column] = static_cast<float>(v); };
    for (int k = 0; k < COMPANY_COUNT; ++k) {
        const CompanyState& c = market.companies[k];
        put(HistoryCompanyRow(k, ROW_PROFIT), c.profit);
        put(HistoryCompanyRow(k, ROW_SHARE_PRICE), c.sharePrice);
        put(HistoryCompanyRow(k, ROW_SHARE_DEMAND), c.shareDemand);
        put(HistoryCompanyRow(k, ROW_SHARE_OFFER), c.shareOffer);
        put(HistoryCompanyRow(k, ROW_BOND_PRICE), c.bondPrice);
        put(HistoryCompanyRow(k, ROW_BOND_DEMAND), c.bondDemand);
        put(HistoryCompanyRow(k, ROW_BOND_OFFER), c.bondOffer);
    }
    put(ROW_BANK_RATE, market.bankRate);
    put(ROW_TOTAL_PROFIT, market.totalProfit);
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        const PlayerPortfolio& pf = market.players[p];
        put(HistoryPlayerRow(p, ROW_CASH), pf.cash);
        put(HistoryPlayerRow(p, ROW_SHARE_INCOME), pf.shareIncome);
        put(HistoryPlayerRow(p, ROW_BOND_INCOME), pf.bondIncome);
        for (int k = 0; k < COMPANY_COUNT; ++k) {
            put(HistoryPlayerRow(p, ROW_SHARES_HELD + k), pf.sharesHeld[k]);
            put(HistoryPlayerRow(p, ROW_BONDS_HELD + k), pf.bondsHeld[k]);
        }
    }
    return HistoryRecordResult::recorded;
}

bool HistoryHasRoomForTurn(const TurnState& state) {
    // Looks at the column after the current one: with the slot on the last column the answer is
    // false.
    return state.historySlot >= 0 && state.historySlot + 1 < HISTORY_COLUMNS && BlockHeld(state);
}

HistoryColumns HistoryBlockColumns(const TurnState& state, int block) {
    if (block < 1 || block > state.blockCount || block > MAX_BLOCKS) return {};
    HistoryColumns columns;
    // With blockTable entries of -1 and 5 for blocks 1 and 2, block 1 covers columns 0 to 5, a
    // count of 5 - (-1) = 6. Block 2, in play with turn at 3, starts at 6 and counts 4: its
    // opening column and three turns.
    columns.first = state.blockTable[block] + 1;
    columns.count =
        block == state.blockCount ? state.turn + 1 : state.blockTable[block + 1] - state.blockTable[block];
    columns.first = std::clamp(columns.first, 0, HISTORY_COLUMNS);
    // first is clamped beforehand, so the upper bound here cannot be negative and first + count
    // stays within the table.
    columns.count = std::clamp(columns.count, 0, HISTORY_COLUMNS - columns.first);
    return columns;
}

}  // namespace yal
