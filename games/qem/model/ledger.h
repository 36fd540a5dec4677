// The quarter's ledger: the entries of an account from the postings and the quarter's amounts,
// turnovers, closing balances, the turnover sheet's totals, the carry and the closing entries.
#pragma once
#include <array>
#include <cstdint>

#include "qem/model/business_operations.h"
#include "qem/model/journal.h"
#include "qem/model/ledger_account.h"

namespace qem {

struct LedgerEntry {
    int16_t operation = 0;  // 0-based
    float amount = 0;       // as shown: never negative for the two sign rules
};

struct AccountEntries {
    std::array<LedgerEntry, OPERATION_COUNT> debit{};
    std::array<LedgerEntry, OPERATION_COUNT> credit{};
    int debitCount = 0;
    int creditCount = 0;
    double debitSum = 0;
    double creditSum = 0;
};

// The quarter's entries of an account: an operation debited to it is a debit entry, one credited
// a credit entry of its quarter amount; but a negative amount credited to 80 is a debit entry of
// 80, and one debited to 46 a credit entry of 46, each of the positive amount.
AccountEntries LedgerEntriesOf(int account, const JournalPostings& postings,
                               const BusinessOperations& operations);

// Every account's turnovers: the sums of its entries.
void LedgerComputeTurnovers(Ledger& ledger, const JournalPostings& postings,
                            const BusinessOperations& operations);

// The automatic pages: opening balances of magnitude up to 1 become 0.
void LedgerDropSmallOpenings(LedgerAccount& account);

// The closing balances the automatic mode enters: debit = opening debit + debit turnover - opening
// credit - credit turnover when positive, else 0; the credit the other way round.
struct ClosingBalance {
    float debit = 0;
    float credit = 0;
};
ClosingBalance LedgerAutomaticClosing(const LedgerAccount& account);

// All 30 closing balances entered.
bool LedgerClosingComplete(const Ledger& ledger);
// Every entered closing balance forgotten.
void LedgerClearClosing(Ledger& ledger);

// The six column sums of the turnover sheet.
struct TurnoverTotals {
    double openingDebit = 0, openingCredit = 0;
    double turnoverDebit = 0, turnoverCredit = 0;
    double closingDebit = 0, closingCredit = 0;
};
TurnoverTotals LedgerTotals(const Ledger& ledger);
// The sheet's check: the turnovers and the closing balances each balance within 2.
constexpr double TOTALS_TOLERANCE = 2;
bool LedgerTotalsBalance(const TurnoverTotals& totals);

// Every account's entered closing balances become its opening balances.
void LedgerCarryBalances(Ledger& ledger);
// The quarter's amounts of the operations, the turnovers and the entered closing balances cleared.
void LedgerResetTurnovers(Ledger& ledger, BusinessOperations& operations);

// The closing entries on the opening balances: depreciation 02 against 01, then 60, 68 and 69 paid
// from 51 in that order, as far as 51 goes.
void LedgerCloseQuarter(Ledger& ledger);

}  // namespace qem
