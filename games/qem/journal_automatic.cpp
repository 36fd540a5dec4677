// The automatic mode's journal: the role's operations posted from the key, step by step at the
// automatic speed; only F2 (the speed dialog) is read meanwhile.
#include "qem/journal_view.h"
#include "qem/ledger_screens.h"

namespace qem {

int16_t LedgerFillJournalAutomatic(Session& s) {
    Journal& j = s.model.journal;
    JournalPostZeroAmounts(j, s.model.operations);
    JournalView view;
    const auto paint = [&s, &view] {
        JournalShowRows(s, view);
        JournalShowHeaders(view);
    };
    for (int k = 0; k < JournalRoleCount(j); ++k) {
        const auto op = static_cast<std::size_t>(j.roleOperations[static_cast<std::size_t>(k)]);
        view.current = k;
        view.creditActive = false;
        paint();
        LedgerAutomaticPause(s);
        if (s.model.operations[op].amount == 0) continue;
        const Posting key = ANSWER_KEY[op];
        view.cursor = key.debit;
        j.postings[op].debit = key.debit;
        paint();
        LedgerAutomaticPause(s);
        view.debitShown = key.debit;
        view.creditActive = true;
        paint();
        LedgerAutomaticPause(s);
        view.cursor = key.credit;
        j.postings[op].credit = key.credit;
        paint();
        LedgerAutomaticPause(s);
    }
    return 0;
}

}  // namespace qem
