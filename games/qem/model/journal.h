// The journal of a month: the postings of the 25 operations, the answer key, the accountant roles
// and their operations, and the checks of a written journal.
#pragma once
#include <array>
#include <cstdint>

#include "qem/model/business_operations.h"
#include "qem/model/ledger_account.h"

namespace qem {

constexpr int16_t NO_ACCOUNT = -1;

// Debit and credit account indices of one operation (NO_ACCOUNT while not chosen).
struct Posting {
    int16_t debit = NO_ACCOUNT;
    int16_t credit = NO_ACCOUNT;
    friend constexpr bool operator==(const Posting&, const Posting&) = default;
};

using JournalPostings = std::array<Posting, OPERATION_COUNT>;

// The correct posting of each operation (operation n is entry n - 1).
constexpr JournalPostings ANSWER_KEY = {{
    {ACCOUNT_10, ACCOUNT_60}, {ACCOUNT_60, ACCOUNT_51}, {ACCOUNT_68, ACCOUNT_60}, {ACCOUNT_20, ACCOUNT_10},
    {ACCOUNT_40, ACCOUNT_20}, {ACCOUNT_46, ACCOUNT_40}, {ACCOUNT_51, ACCOUNT_46}, {ACCOUNT_46, ACCOUNT_68},
    {ACCOUNT_08, ACCOUNT_60}, {ACCOUNT_01, ACCOUNT_08}, {ACCOUNT_20, ACCOUNT_02}, {ACCOUNT_20, ACCOUNT_70},
    {ACCOUNT_20, ACCOUNT_69}, {ACCOUNT_70, ACCOUNT_68}, {ACCOUNT_70, ACCOUNT_69}, {ACCOUNT_68, ACCOUNT_51},
    {ACCOUNT_69, ACCOUNT_51}, {ACCOUNT_50, ACCOUNT_51}, {ACCOUNT_70, ACCOUNT_50}, {ACCOUNT_68, ACCOUNT_51},
    {ACCOUNT_20, ACCOUNT_68}, {ACCOUNT_20, ACCOUNT_68}, {ACCOUNT_80, ACCOUNT_68}, {ACCOUNT_46, ACCOUNT_20},
    {ACCOUNT_46, ACCOUNT_80},
}};

constexpr int ROLE_COUNT = 5;
constexpr int ROLE_OPERATIONS_MAX = 10;

// The operations of each role, 1-based and inclusive: the chief accountant 20-24, wages 12-19,
// capital investment 9-11, materials 1-4, sales 5-8. Operation 25 belongs to no role.
struct RoleOperations {
    int16_t first;
    int16_t last;
};
constexpr std::array<RoleOperations, ROLE_COUNT> ROLE_OPERATIONS = {
    {{20, 24}, {12, 19}, {9, 11}, {1, 4}, {5, 8}}};

struct Journal {
    int16_t role = 0;  // 0 .. 4
    // The role's operation indices (0-based) in increasing order, ended by -1.
    std::array<int16_t, ROLE_OPERATIONS_MAX> roleOperations{};
    JournalPostings postings{};

    Journal() { roleOperations.fill(-1); }
};

// Every posting NO_ACCOUNT, the role list empty.
void JournalReset(Journal& journal);
// The role chosen: its operation list, and every other operation (25 too) posted from the key;
// the role's own operations stay unposted.
void JournalSetUpRole(Journal& journal, int16_t role);
// How many operations the role has.
int JournalRoleCount(const Journal& journal);
// Every operation whose month amount is exactly 0 gets the key's posting.
void JournalPostZeroAmounts(Journal& journal, const BusinessOperations& operations);
// Every operation has a debit account.
bool JournalComplete(const Journal& journal);
// Every posting of the role's operations equals the key.
bool JournalRoleCorrect(const Journal& journal);

// Each operation's month amount added to its amount of the quarter.
void LedgerSumTurnovers(BusinessOperations& operations);

// The automatic posting's delay: 900 ms at program start, level (1500 - delay) / 50 from 0
// (1500 ms) to 30 (0 ms).
constexpr int16_t SPEED_DELAY_START = 900;
constexpr int16_t SPEED_LEVEL_MAX = 30;
constexpr int16_t SpeedLevelOf(int16_t delay) {
    return static_cast<int16_t>((1500 - delay) / 50);
}
constexpr int16_t SpeedDelayOf(int16_t level) {
    return static_cast<int16_t>(1500 - 50 * level);
}

}  // namespace qem
