// The journal: the roles' operations, the postings made in advance, the check, the quarter's sums,
// the automatic speed.
#include "qem/model/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace qem;

std::vector<int> RoleList(const Journal& j) {
    std::vector<int> ops;
    for (int k = 0; k < JournalRoleCount(j); ++k)
        ops.push_back(j.roleOperations[static_cast<std::size_t>(k)] + 1);
    return ops;
}

// Each role edits its own operations (1-based), every other one, 25 too, is posted from the key.
TEST(JournalRoles, OwnOperationsOpenTheRestPostedInAdvance) {
    struct Case {
        int16_t role;
        std::vector<int> own;
    };
    const Case cases[] = {
        {0, {20, 21, 22, 23, 24}}, {1, {12, 13, 14, 15, 16, 17, 18, 19}}, {2, {9, 10, 11}}, {3, {1, 2, 3, 4}},
        {4, {5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        Journal j;
        JournalSetUpRole(j, c.role);
        EXPECT_EQ(j.role, c.role);
        EXPECT_EQ(RoleList(j), c.own);
        for (int op = 1; op <= OPERATION_COUNT; ++op) {
            const bool own = std::find(c.own.begin(), c.own.end(), op) != c.own.end();
            const Posting p = j.postings[static_cast<std::size_t>(op - 1)];
            if (own)
                EXPECT_EQ(p, Posting{}) << op;
            else
                EXPECT_EQ(p, ANSWER_KEY[static_cast<std::size_t>(op - 1)]) << op;
        }
        EXPECT_FALSE(JournalComplete(j));
        EXPECT_FALSE(JournalRoleCorrect(j));
    }
}

TEST(JournalRoles, ResetEmptiesEveryPostingAndTheList) {
    Journal j;
    JournalSetUpRole(j, 1);
    JournalReset(j);
    for (const Posting& p : j.postings) EXPECT_EQ(p, Posting{});
    EXPECT_EQ(JournalRoleCount(j), 0);
}

// Operations of amount 0 take the key's posting, those of the role too; others stay open.
TEST(JournalRoles, ZeroAmountsPostedFromTheKey) {
    Journal j;
    JournalSetUpRole(j, 3);  // 1-4
    BusinessOperations ops{};
    for (auto& op : ops) op.amount = 5;
    ops[1].amount = 0;   // operation 2
    ops[3].amount = -0;  // operation 4: -0 is 0
    JournalPostZeroAmounts(j, ops);
    EXPECT_EQ(j.postings[0], Posting{});
    EXPECT_EQ(j.postings[1], (Posting{ACCOUNT_60, ACCOUNT_51}));
    EXPECT_EQ(j.postings[2], Posting{});
    EXPECT_EQ(j.postings[3], (Posting{ACCOUNT_20, ACCOUNT_10}));
}

// The check compares only the role's operations with the key.
TEST(JournalRoles, CheckOfTheRolesPostings) {
    struct Case {
        const char* name;
        Posting operation9;
        bool complete, correct;
    };
    const Case cases[] = {
        {"right", {ACCOUNT_08, ACCOUNT_60}, true, true},
        {"sides swapped", {ACCOUNT_60, ACCOUNT_08}, true, false},
        {"wrong credit", {ACCOUNT_08, ACCOUNT_51}, true, false},
        {"no credit", {ACCOUNT_08, NO_ACCOUNT}, true, false},
        {"no debit", {NO_ACCOUNT, ACCOUNT_60}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        JournalSetUpRole(j, 2);  // 9-11
        j.postings[9] = ANSWER_KEY[9];
        j.postings[10] = ANSWER_KEY[10];
        j.postings[8] = c.operation9;
        EXPECT_EQ(JournalComplete(j), c.complete);
        EXPECT_EQ(JournalRoleCorrect(j), c.correct);
    }
}

TEST(JournalRoles, SumTurnoversAddsTheMonthToTheQuarter) {
    BusinessOperations ops{};
    ops[0] = {10, 5};
    ops[24] = {-3, 2};
    LedgerSumTurnovers(ops);
    LedgerSumTurnovers(ops);
    EXPECT_FLOAT_EQ(ops[0].quarterAmount, 25);
    EXPECT_FLOAT_EQ(ops[24].quarterAmount, -4);
    EXPECT_FLOAT_EQ(ops[0].amount, 10);
}

// Level (1500 - delay) / 50: 900 ms is level 12; level 0 waits 1500 ms, 30 not at all.
TEST(JournalSpeed, LevelsAndDelays) {
    struct Case {
        int16_t level, delay;
    };
    const Case cases[] = {{0, 1500}, {1, 1450}, {12, 900}, {29, 50}, {30, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedDelayOf(c.level), c.delay);
        EXPECT_EQ(SpeedLevelOf(c.delay), c.level);
    }
    EXPECT_EQ(SpeedLevelOf(SPEED_DELAY_START), 12);
}

}  // namespace
