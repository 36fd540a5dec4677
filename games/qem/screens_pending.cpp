// The screens of screens.h that are not built yet: each returns at once and changes nothing. A
// screen that is built moves out of this file into its own.
#include "qem/screens.h"

namespace qem {

int16_t LedgerRunJournal(Session&) {
    return JOURNAL_LEFT;
}

int16_t LedgerRunJournalAutomatic(Session&) {
    return JOURNAL_LEFT;
}

void LedgerShowTAccounts(Session&) {}
void LedgerShowTAccountsAutomatic(Session&) {}

int16_t LedgerShowTurnoverSheet(Session&) {
    return 0;
}

void LedgerShowQuarterEnd(Session&) {}
void LedgerShowBalanceView(Session&) {}
void TaxEditRates(Session&) {}
void HistoryShowTable(Session&) {}

int16_t ResultsAppendBlock(Session&) {
    return -1;
}

}  // namespace qem
