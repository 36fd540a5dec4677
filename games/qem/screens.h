// The accounting exercise, the history, the tax editor and the results report: the screens the
// game loop and the ledger screens call.
#pragma once
#include <cstdint>

#include "qem/session.h"

namespace qem {

// What the journal drivers return.
constexpr int16_t JOURNAL_LEFT = 27;             // left without posting
constexpr int16_t JOURNAL_RESTART = -1;          // a block restart was requested (manual mode)
constexpr int16_t JOURNAL_QUARTER_COMPLETE = 1;  // the posted month completed a quarter
constexpr int16_t JOURNAL_POSTED = 0;

// The month's journal: the role, the postings, the check (manual) or the program's posting.
int16_t LedgerRunJournal(Session& s);
int16_t LedgerRunJournalAutomatic(Session& s);
// The quarter's closing balances on the T-account pages, typed or filled by the program.
void LedgerShowTAccounts(Session& s);
void LedgerShowTAccountsAutomatic(Session& s);
// 1 when the player went back with Esc, 0 when the sheet was accepted or a restart was requested.
int16_t LedgerShowTurnoverSheet(Session& s);
// The balance after a closed quarter; Enter closes it.
void LedgerShowQuarterEnd(Session& s);
// The balance sheet before the block's first month.
void LedgerShowBalanceView(Session& s);

// F2 before the block's first month.
void TaxEditRates(Session& s);
// F4: the history tables and graphs.
void HistoryShowTable(Session& s);
// PgDn from the month table: 0 for PgUp (back to the months), 1 for Esc.
int16_t HistoryShowQuarters(Session& s);

// The block appended to qem.rez: 1 when written, -1 when nothing was written.
int16_t ResultsAppendBlock(Session& s);

}  // namespace qem
