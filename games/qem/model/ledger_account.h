// The accounts of the ledger in the order of the account chart, with their balances and turnovers.
#pragma once
#include <array>

namespace qem {

constexpr int ACCOUNT_COUNT = 15;

// Index of an account in the chart (the account's number in the comment).
enum AccountIndex : int {
    ACCOUNT_01,  // fixed assets
    ACCOUNT_08,  // capital investment
    ACCOUNT_80,  // profit and loss
    ACCOUNT_10,  // materials
    ACCOUNT_20,  // main production
    ACCOUNT_40,  // finished goods
    ACCOUNT_46,  // sales
    ACCOUNT_50,  // cash desk
    ACCOUNT_51,  // settlement account
    ACCOUNT_85,  // authorised capital
    ACCOUNT_02,  // depreciation of fixed assets
    ACCOUNT_60,  // suppliers
    ACCOUNT_68,  // budget
    ACCOUNT_69,  // social insurance
    ACCOUNT_70,  // wages
};

struct LedgerAccount {
    float openingDebit = 0;
    float openingCredit = 0;
    float turnoverDebit = 0;  // of the quarter
    float turnoverCredit = 0;
    float closingDebit = 0;  // as entered by the player or the automatic mode
    float closingCredit = 0;
    // Whether each closing balance has been entered (any value, 99999 too, is a balance).
    bool closingDebitEntered = false;
    bool closingCreditEntered = false;
};

using Ledger = std::array<LedgerAccount, ACCOUNT_COUNT>;

// The ledger at the start of a block: 01 890 debit, 40 465 debit, 51 645 debit, 85 2000 credit;
// everything else 0.
Ledger LedgerStart();

}  // namespace qem
