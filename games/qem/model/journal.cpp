/*
 * Prepares the posting sheet for a chosen role and checks what the player wrote against
 * ANSWER_KEY. JournalSetUpRole blanks the role's own operations and fills the others from the key,
 * so the player has only the role's share to post. JournalPostZeroAmounts has to follow it, as the
 * set-up would blank those postings again. LedgerSumTurnovers then carries the month's amounts
 * into the quarter.
 */
#include "qem/model/journal.h"

namespace qem {

void JournalReset(Journal& journal) {
    journal.postings.fill(Posting{});
    journal.roleOperations.fill(-1);
}

void JournalSetUpRole(Journal& journal, int16_t role) {
    // An unknown role falls back to 0, the chief accountant.
    if (role < 0 || role >= ROLE_COUNT) role = 0;
    journal.role = role;
    journal.roleOperations.fill(-1);
    const RoleOperations range = ROLE_OPERATIONS[static_cast<std::size_t>(role)];
    std::size_t count = 0;
    for (int op = 0; op < OPERATION_COUNT; ++op) {
        const auto i = static_cast<std::size_t>(op);
        // The range is 1-based and op is 0-based: role 1 with 12 to 19 owns indices 11 to 18.
        const bool own = op + 1 >= range.first && op + 1 <= range.last;
        if (own && count < journal.roleOperations.size()) {
            journal.roleOperations[count++] = static_cast<int16_t>(op);
            journal.postings[i] = Posting{};
        } else {
            journal.postings[i] = ANSWER_KEY[i];
        }
    }
}

int JournalRoleCount(const Journal& journal) {
    int count = 0;
    // The length test comes first, so a full list of ten without a closing -1 is not read past its
    // end.
    while (count < ROLE_OPERATIONS_MAX && journal.roleOperations[static_cast<std::size_t>(count)] >= 0)
        ++count;
    return count;
}

void JournalPostZeroAmounts(Journal& journal, const BusinessOperations& operations) {
    for (std::size_t i = 0; i < operations.size(); ++i) {
        // This also fills the role's own operations, so the player need not post an amount of 0.
        if (operations[i].amount == 0) journal.postings[i] = ANSWER_KEY[i];
    }
}

bool JournalComplete(const Journal& journal) {
    for (const Posting& p : journal.postings) {
        // Only the debit side is tested; a posting without a credit account counts as complete
        // here.
        if (p.debit == NO_ACCOUNT) return false;
    }
    return true;
}

bool JournalRoleCorrect(const Journal& journal) {
    for (int k = 0; k < JournalRoleCount(journal); ++k) {
        const auto op = static_cast<std::size_t>(journal.roleOperations[static_cast<std::size_t>(k)]);
        if (!(journal.postings[op] == ANSWER_KEY[op])) return false;
    }
    return true;
}

void LedgerSumTurnovers(BusinessOperations& operations) {
    // Adds on each call, so it must run once per posted month; a second call would count the month
    // twice.
    for (BusinessOperation& op : operations)
        op.quarterAmount = static_cast<float>(static_cast<double>(op.quarterAmount) + op.amount);
}

}  // namespace qem
