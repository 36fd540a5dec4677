/*
 * Builds the starting ledger, whose opening debits of 890, 465 and 645 match the opening credit of
 * 2000.
 */
#include "qem/model/ledger_account.h"

namespace qem {

Ledger LedgerStart() {
    Ledger ledger{};
    ledger[ACCOUNT_01].openingDebit = 890;
    ledger[ACCOUNT_40].openingDebit = 465;
    ledger[ACCOUNT_51].openingDebit = 645;
    ledger[ACCOUNT_85].openingCredit = 2000;
    return ledger;
}

}  // namespace qem
