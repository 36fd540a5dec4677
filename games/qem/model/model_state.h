// The accounting game's model state of the program run, and the steps of a block that change more
// than one of its records: the block's start, a month computed and counted, the block's end.
#pragma once
#include "qem/model/business_operations.h"
#include "qem/model/history.h"
#include "qem/model/journal.h"
#include "qem/model/ledger_account.h"
#include "qem/model/month_model.h"
#include "qem/model/month_state.h"
#include "shell/model/block_slots.h"
#include "shell/model/model_message.h"

namespace qem {

struct AccountingModelState {
    AccountingMonthState month;
    TaxRates taxes;
    DemandShift demandShift{};  // drawn once at start-up (DemandShiftDraw, each seeded from the clock)
    BusinessOperations operations{};
    Ledger ledger = LedgerStart();
    Journal journal;  // the postings of the month being posted, the role and its operations
    AccountingHistory history;
};

// No month slot is left; the block can only be started again.
constexpr shell::ModelMessage MSG_MONTH_HISTORY_FULL = {"   История игры заполнена !",
                                                        "   Нажмите F9 - начало игры", 2000, true};

// Start values of a block: the month state, the tax rates, the ledger's opening balances; the
// amounts of the operations, the accumulated quarter amounts, the turnovers and the entered
// closing balances are cleared.
void GameInitState(AccountingModelState& model);

// A block begins: GameInitState, then the start month and the start quarter are stored in the
// slots in use, which become the block's entries of the block tables.
void GameStartBlock(AccountingModelState& model);

// The model of one month over the plan in model.month (the plan screen has set postingPending).
// noHistorySlot: nothing is computed and postingPending is cleared. computed: the month is counted
// (monthsInBlock + 1, the next month slot becomes the block's last) and stored into the history.
MonthOutcome GameComputeMonth(AccountingModelState& model);

// The counters at the end of a block, after the save question (saved: ДА). The next block starts
// in fresh slots when it fits; otherwise, and when not saved, the block is played again in its own
// slots (replayedTablesFull: show shell::MSG_BLOCK_TABLES_FULL). monthsInBlock and quarterInBlock
// become 0. The caller then starts the block with GameStartBlock.
shell::BlockEndOutcome GameEndBlock(AccountingModelState& model, bool saved);

}  // namespace qem
