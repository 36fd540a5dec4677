/*
 * Turns postings and the quarter's operation amounts into account entries, turnovers and closing
 * balances, and prepares the ledger for the next quarter. LedgerEntriesOf is the single source of
 * the entries, and LedgerComputeTurnovers stores their sums. The quarter's end depends on order:
 * the closing balances are carried to the openings before LedgerResetTurnovers clears them, and
 * LedgerCloseQuarter then settles debts on the new openings. Sums are formed in double and stored
 * as float.
 */
#include "qem/model/ledger.h"

#include <cmath>

namespace qem {
namespace {

// The list keeps the rounded float, while the sum grows by the unrounded double.
void Add(std::array<LedgerEntry, OPERATION_COUNT>& side, int& count, double& sum, int op, double amount) {
    side[static_cast<std::size_t>(count++)] = {static_cast<int16_t>(op), static_cast<float>(amount)};
    sum += amount;
}

// The settlement: the smaller balance is taken from the larger, which keeps the rest.
void Settle(float& from, float& owed) {
    // With 30 against a debt of 100, from becomes 0 and owed 70. Equal balances take the else
    // branch, which leaves both at 0.
    if (from > owed) {
        from = static_cast<float>(static_cast<double>(from) - owed);
        owed = 0;
    } else {
        owed = static_cast<float>(static_cast<double>(owed) - from);
        from = 0;
    }
}

}  // namespace

AccountEntries LedgerEntriesOf(int account, const JournalPostings& postings,
                               const BusinessOperations& operations) {
    AccountEntries e;
    for (int op = 0; op < OPERATION_COUNT; ++op) {
        const Posting& p = postings[static_cast<std::size_t>(op)];
        // Reads the quarter's sum and not the month's amount, so LedgerSumTurnovers must have
        // added the latest month before.
        const double amount = operations[static_cast<std::size_t>(op)].quarterAmount;
        if (p.debit == account) {
            // A loss changes sides instead of showing a minus: operation 25 at -50, posted 46 to
            // 80, becomes a credit of 50 on 46 and, by the rule below, a debit of 50 on 80. The
            // two turnover totals still agree.
            if (account == ACCOUNT_46 && amount < 0)
                Add(e.credit, e.creditCount, e.creditSum, op, -amount);
            else
                Add(e.debit, e.debitCount, e.debitSum, op, amount);
        }
        if (p.credit == account) {
            if (account == ACCOUNT_80 && amount < 0)
                Add(e.debit, e.debitCount, e.debitSum, op, -amount);
            else
                Add(e.credit, e.creditCount, e.creditSum, op, amount);
        }
    }
    return e;
}

void LedgerComputeTurnovers(Ledger& ledger, const JournalPostings& postings,
                            const BusinessOperations& operations) {
    // Assigns the sums and does not add to old ones, so it can be repeated after a posting
    // changes. An unchosen side, -1, matches no account index.
    for (int c = 0; c < ACCOUNT_COUNT; ++c) {
        const AccountEntries e = LedgerEntriesOf(c, postings, operations);
        LedgerAccount& a = ledger[static_cast<std::size_t>(c)];
        a.turnoverDebit = static_cast<float>(e.debitSum);
        a.turnoverCredit = static_cast<float>(e.creditSum);
    }
}

void LedgerDropSmallOpenings(LedgerAccount& account) {
    // The limit is inclusive: 1 and -1 become 0, while 1.5 stays.
    if (std::fabs(account.openingDebit) <= 1) account.openingDebit = 0;
    if (std::fabs(account.openingCredit) <= 1) account.openingCredit = 0;
}

ClosingBalance LedgerAutomaticClosing(const LedgerAccount& a) {
    // Both sides are netted, so at most one closing balance is above 0: an opening debit of 645
    // with turnovers of 100 debit and 300 credit closes at 445 debit and 0 credit.
    const double debit = static_cast<double>(a.openingDebit) + a.turnoverDebit;
    const double credit = static_cast<double>(a.openingCredit) + a.turnoverCredit;
    return {static_cast<float>(debit - credit > 0 ? debit - credit : 0),
            static_cast<float>(credit - debit > 0 ? credit - debit : 0)};
}

bool LedgerClosingComplete(const Ledger& ledger) {
    for (const LedgerAccount& a : ledger) {
        // The flags decide and not the values, because 0 is a valid closing balance.
        if (!a.closingDebitEntered || !a.closingCreditEntered) return false;
    }
    return true;
}

void LedgerClearClosing(Ledger& ledger) {
    for (LedgerAccount& a : ledger) {
        a.closingDebit = a.closingCredit = 0;
        // The flags must fall with the values, or LedgerClosingComplete would take the zeros for
        // entered balances.
        a.closingDebitEntered = a.closingCreditEntered = false;
    }
}

TurnoverTotals LedgerTotals(const Ledger& ledger) {
    TurnoverTotals t;
    for (const LedgerAccount& a : ledger) {
        t.openingDebit += a.openingDebit;
        t.openingCredit += a.openingCredit;
        t.turnoverDebit += a.turnoverDebit;
        t.turnoverCredit += a.turnoverCredit;
        t.closingDebit += a.closingDebit;
        t.closingCredit += a.closingCredit;
    }
    return t;
}

bool LedgerTotalsBalance(const TurnoverTotals& t) {
    // A difference of exactly 2 still passes. The opening totals are not compared.
    return std::fabs(t.turnoverCredit - t.turnoverDebit) <= TOTALS_TOLERANCE &&
           std::fabs(t.closingCredit - t.closingDebit) <= TOTALS_TOLERANCE;
}

void LedgerCarryBalances(Ledger& ledger) {
    for (LedgerAccount& a : ledger) {
        // Takes the closing balances as they stand, so a balance not entered carries over as 0.
        a.openingDebit = a.closingDebit;
        a.openingCredit = a.closingCredit;
    }
}

void LedgerResetTurnovers(Ledger& ledger, BusinessOperations& operations) {
    for (BusinessOperation& op : operations) op.quarterAmount = 0;
    for (LedgerAccount& a : ledger) a.turnoverDebit = a.turnoverCredit = 0;
    LedgerClearClosing(ledger);
}

void LedgerCloseQuarter(Ledger& ledger) {
    LedgerAccount& fixed = ledger[ACCOUNT_01];
    LedgerAccount& wear = ledger[ACCOUNT_02];
    // Takes the wear off the fixed assets directly: 890 against 40 leaves 850 and 0. Both sides of
    // the balance fall by the same sum.
    if (wear.openingCredit > 0) Settle(fixed.openingDebit, wear.openingCredit);
    LedgerAccount& bank = ledger[ACCOUNT_51];
    // The order decides who is paid when money is short: with 645 in the bank and debts of 500,
    // 200 and 50, account 60 is cleared, 68 gets the remaining 145 and still owes 55, and 69 keeps
    // its 50.
    for (const AccountIndex payable : {ACCOUNT_60, ACCOUNT_68, ACCOUNT_69}) {
        float& owed = ledger[payable].openingCredit;
        if (owed > 0) Settle(bank.openingDebit, owed);
    }
}

}  // namespace qem
