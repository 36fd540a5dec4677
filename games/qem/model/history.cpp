/*
 * Copies month indicators and quarter balances into the history tables and decides whether another
 * month, quarter or block still has room. The two record functions write at the current slot index
 * and do not move it, so a caller advances the slots first. Quarter rows come from opening
 * balances, so closing balances just entered count only after LedgerCarryBalances.
 */
#include "qem/model/history.h"

namespace qem {

namespace {

// Debit balances of rows 0 - 8 and credit balances of rows 10 - 15.
constexpr std::array<AccountIndex, 9> ASSET_ROWS = {ACCOUNT_01, ACCOUNT_08, ACCOUNT_10,
                                                    ACCOUNT_20, ACCOUNT_40, ACCOUNT_50,
                                                    ACCOUNT_51, ACCOUNT_68, ACCOUNT_80};
// Accounts 68 and 80 stand on both sides, by debit and by credit balance. Accounts 46 and 70 are
// in neither list, so a balance left on them is missing from both totals.
constexpr std::array<AccountIndex, 6> LIABILITY_ROWS = {ACCOUNT_85, ACCOUNT_02, ACCOUNT_60,
                                                        ACCOUNT_68, ACCOUNT_69, ACCOUNT_80};
constexpr int ASSET_TOTAL_ROW = 9;
constexpr int LIABILITY_TOTAL_ROW = 16;

}  // namespace

void HistoryRecordTurn(AccountingHistory& history, const AccountingMonthState& month) {
    const int slot = history.turnSlots.index;
    // An index outside the table drops the record silently.
    if (slot < 0 || slot >= MONTH_SLOTS) return;
    // The order must match MONTH_CAPTION, which labels the same rows.
    const std::array<float, MONTH_ROWS> values = {month.capacity, month.production, month.investment,
                                                  month.price,    month.sold,       month.stock};
    for (std::size_t row = 0; row < values.size(); ++row)
        history.monthHistory[row][static_cast<std::size_t>(slot)] = values[row];
}

void HistoryRecordQuarter(AccountingHistory& history, const Ledger& ledger) {
    const int slot = history.quarterSlots.index;
    if (slot < 0 || slot >= QUARTER_SLOTS) return;
    const auto s = static_cast<std::size_t>(slot);
    double assets = 0;
    for (std::size_t i = 0; i < ASSET_ROWS.size(); ++i) {
        // The row follows the balance sheet and not the chart: row 2 is account 10, whose chart
        // index is 3.
        const float value = ledger[ASSET_ROWS[i]].openingDebit;
        history.quarterBalanceHistory[i][s] = value;
        assets += value;
    }
    history.quarterBalanceHistory[ASSET_TOTAL_ROW][s] = static_cast<float>(assets);
    double liabilities = 0;
    for (std::size_t i = 0; i < LIABILITY_ROWS.size(); ++i) {
        const float value = ledger[LIABILITY_ROWS[i]].openingCredit;
        // Credit rows start right after the asset total: i = 0 goes to row 10 and i = 5 to row 15,
        // just before the total in row 16.
        history.quarterBalanceHistory[ASSET_TOTAL_ROW + 1 + i][s] = value;
        liabilities += value;
    }
    history.quarterBalanceHistory[LIABILITY_TOTAL_ROW][s] = static_cast<float>(liabilities);
}

bool HistoryMonthFits(const AccountingHistory& history, const AccountingMonthState& month) {
    if (!shell::BlockSlotsHaveRoom(history.turnSlots, 1)) return false;
    // monthInQuarter counts from 0, so 2 is the third month.
    const bool endsQuarter = month.monthInQuarter == 2;
    return !endsQuarter || shell::BlockSlotsHaveRoom(history.quarterSlots, 1);
}

bool HistoryAddQuarter(AccountingHistory& history, const Ledger& ledger) {
    // The slot moves first because HistoryRecordQuarter writes at the index; recording before it
    // would overwrite the previous quarter.
    if (!shell::BlockSlotsAdvance(history.quarterSlots, history.blockNumber)) return false;
    HistoryRecordQuarter(history, ledger);
    return true;
}

bool HistoryNextBlockFits(const AccountingHistory& history) {
    // Two month slots are the block's start state and its first computed month; the quarter table
    // needs only the start slot.
    return shell::BlockNextFits(history.blockNumber) && shell::BlockSlotsHaveRoom(history.turnSlots, 2) &&
           shell::BlockSlotsHaveRoom(history.quarterSlots, 1);
}

}  // namespace qem
