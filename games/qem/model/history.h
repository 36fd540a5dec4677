// The history stores of the accounting game: six month indicators by month slot and the 17 balance
// rows by quarter slot, with each block's slots. Each block first stores its start state in one
// month slot and one quarter slot, then a month slot per computed month and a quarter slot per
// closed quarter.
#pragma once
#include <array>
#include <cstdint>

#include "qem/model/ledger_account.h"
#include "qem/model/month_state.h"
#include "shell/model/block_slots.h"

namespace qem {

constexpr int MONTH_ROWS = 6;
constexpr int MONTH_SLOTS = 300;
constexpr int QUARTER_ROWS = 17;
// A block closes at most one quarter per three months; with the blocks' start slots no layout of
// the month table needs more quarter slots than this, so the month table always fills first.
constexpr int QUARTER_SLOTS = shell::BLOCK_CAPACITY + (MONTH_SLOTS - shell::BLOCK_CAPACITY) / 3;

using MonthHistory = std::array<std::array<float, MONTH_SLOTS>, MONTH_ROWS>;
using QuarterBalanceHistory = std::array<std::array<float, QUARTER_SLOTS>, QUARTER_ROWS>;

// Row captions, 23 characters.
constexpr std::array<const char*, MONTH_ROWS> MONTH_CAPTION = {
    " мощность предприятия  ", " производство продукции", " капвлож. в pазвитие   ",
    " цена                  ", " объем сбыта           ", " запасы на складе      ",
};
constexpr std::array<const char*, QUARTER_ROWS> QUARTER_CAPTION = {
    " 01 Основные средства  ", " 08 Кап. вложения      ", " 10 Материалы          ",
    " 20 Осн. производство  ", " 40 Готовая продукция  ", " 50 Касса              ",
    " 51 Расчетный счет     ", " 68 Расчеты с бюджетом ", " 80 Прибыль ( убытки ) ",
    "  БАЛАНС ( актив )     ", " 85 Уставный фонд      ", " 02 Износ осн. средств ",
    " 60 Расчеты с поставщ. ", " 68 Расчеты с бюджетом ", " 69 Расчеты по страхов.",
    " 80 Прибыль ( доход )  ", "  БАЛАНС ( пассив )    ",
};

struct AccountingHistory {
    MonthHistory monthHistory{};
    QuarterBalanceHistory quarterBalanceHistory{};
    int16_t blockNumber = 1;
    // turnIndex is turnSlots.index, blockEndTurn is turnSlots.blockEnd; the same for quarters.
    shell::BlockSlots turnSlots{MONTH_SLOTS};
    shell::BlockSlots quarterSlots{QUARTER_SLOTS};
};

// The six month indicators into the slot of the turn index.
void HistoryRecordTurn(AccountingHistory& history, const AccountingMonthState& month);
// The 17 balance rows from the accounts' opening balances into the slot of the quarter index.
void HistoryRecordQuarter(AccountingHistory& history, const Ledger& ledger);

// A month of the block has a slot: its month slot and, when its posting will complete a quarter,
// the quarter's slot.
bool HistoryMonthFits(const AccountingHistory& history, const AccountingMonthState& month);
// A closed quarter (the accepted turnover sheet, before the closing entries): the next quarter
// slot becomes the block's last and holds the balances. False, nothing written, without a slot.
bool HistoryAddQuarter(AccountingHistory& history, const Ledger& ledger);

// Room for a further block after the current one: a block number, a start slot in both tables and
// a slot for its first month.
bool HistoryNextBlockFits(const AccountingHistory& history);

}  // namespace qem
