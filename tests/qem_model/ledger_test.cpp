// The quarter's ledger: entries with the sign rules of 80 and 46, turnovers, the automatic closing,
// the sheet's totals, the carry and the closing entries.
#include "qem/model/ledger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qem;

// Quarter amount of operation n: 10 n; operation 25 as given (negative: a loss).
BusinessOperations QuarterAmounts(float operation25) {
    BusinessOperations ops{};
    for (int n = 1; n <= OPERATION_COUNT; ++n) ops[static_cast<std::size_t>(n - 1)].quarterAmount = 10.0f * n;
    ops[24].quarterAmount = operation25;
    return ops;
}

// "n:amount" of each entry, joined by blanks.
std::string Listed(const std::array<LedgerEntry, OPERATION_COUNT>& side, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        const LedgerEntry& e = side[static_cast<std::size_t>(i)];
        if (!s.empty()) s += ' ';
        s += std::to_string(e.operation + 1) + ":" + std::to_string(static_cast<int>(e.amount));
    }
    return s;
}

TEST(LedgerEntries, OfEachKindOfAccountWithProfitAndLoss) {
    struct Case {
        const char* name;
        int account;
        float operation25;
        const char* debit;
        const char* credit;
        double debitSum, creditSum;
    };
    const Case cases[] = {
        // 46: 6, 8, 24 and a positive 25 on the debit, 7 on the credit.
        {"46 profit", ACCOUNT_46, 250, "6:60 8:80 24:240 25:250", "7:70", 630, 70},
        // A loss: 25 debited to 46 with -50 is a credit entry of 50.
        {"46 loss", ACCOUNT_46, -50, "6:60 8:80 24:240", "7:70 25:50", 380, 120},
        {"80 profit", ACCOUNT_80, 250, "23:230", "25:250", 230, 250},
        // A loss: 25 credited to 80 with -50 is a debit entry of 50.
        {"80 loss", ACCOUNT_80, -50, "23:230 25:50", "", 280, 0},
        {"20", ACCOUNT_20, -50, "4:40 11:110 12:120 13:130 21:210 22:220", "5:50 24:240", 830, 290},
        {"68", ACCOUNT_68, -50, "3:30 16:160 20:200", "8:80 14:140 21:210 22:220 23:230", 390, 880},
        {"51", ACCOUNT_51, -50, "7:70", "2:20 16:160 17:170 18:180 20:200", 70, 730},
        {"85 has none", ACCOUNT_85, -50, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AccountEntries e = LedgerEntriesOf(c.account, ANSWER_KEY, QuarterAmounts(c.operation25));
        EXPECT_EQ(Listed(e.debit, e.debitCount), c.debit);
        EXPECT_EQ(Listed(e.credit, e.creditCount), c.credit);
        EXPECT_DOUBLE_EQ(e.debitSum, c.debitSum);
        EXPECT_DOUBLE_EQ(e.creditSum, c.creditSum);
    }
}

// Every operation is a debit and a credit entry once, so the turnovers balance, a loss too:
// the sum of all amounts with 25 taken as 50 is 10 (1 + ... + 24) + 50 = 3050.
TEST(LedgerEntries, TurnoversStoredAndBalanced) {
    Ledger ledger = LedgerStart();
    LedgerComputeTurnovers(ledger, ANSWER_KEY, QuarterAmounts(-50));
    EXPECT_FLOAT_EQ(ledger[ACCOUNT_20].turnoverDebit, 830);
    EXPECT_FLOAT_EQ(ledger[ACCOUNT_20].turnoverCredit, 290);
    const TurnoverTotals t = LedgerTotals(ledger);
    EXPECT_DOUBLE_EQ(t.turnoverDebit, 3050);
    EXPECT_DOUBLE_EQ(t.turnoverCredit, 3050);
    EXPECT_DOUBLE_EQ(t.openingDebit, 890 + 465 + 645);
    EXPECT_DOUBLE_EQ(t.openingCredit, 2000);
}

TEST(LedgerClosing, AutomaticFormula) {
    struct Case {
        float od, oc, td, tc;
        float debit, credit;
    };
    const Case cases[] = {
        {645, 0, 70, 730, 0, 15},  // 645 + 70 - 730 = -15: a credit balance of 15
        {890, 0, 100, 0, 990, 0},  //
        {0, 2000, 0, 0, 0, 2000},  //
        {10, 5, 20, 25, 0, 0},     // exactly even
        {0, 30, 50, 10, 10, 0},    // 50 - 30 - 10
    };
    for (const Case& c : cases) {
        LedgerAccount a;
        a.openingDebit = c.od;
        a.openingCredit = c.oc;
        a.turnoverDebit = c.td;
        a.turnoverCredit = c.tc;
        const ClosingBalance b = LedgerAutomaticClosing(a);
        EXPECT_FLOAT_EQ(b.debit, c.debit) << c.od << " " << c.oc << " " << c.td << " " << c.tc;
        EXPECT_FLOAT_EQ(b.credit, c.credit);
    }
}

TEST(LedgerClosing, SmallOpeningsDroppedUpToOne) {
    struct Case {
        float value, kept;
    };
    const Case cases[] = {{1, 0}, {-1, 0}, {0.4f, 0}, {1.01f, 1.01f}, {-1.5f, -1.5f}, {500, 500}};
    for (const Case& c : cases) {
        LedgerAccount a;
        a.openingDebit = c.value;
        a.openingCredit = c.value;
        LedgerDropSmallOpenings(a);
        EXPECT_FLOAT_EQ(a.openingDebit, c.kept) << c.value;
        EXPECT_FLOAT_EQ(a.openingCredit, c.kept) << c.value;
    }
}

// The entered flags mark an entry, whatever its value (99999 too).
TEST(LedgerClosing, CompleteByTheFlags) {
    Ledger ledger = LedgerStart();
    EXPECT_FALSE(LedgerClosingComplete(ledger));
    for (LedgerAccount& a : ledger) {
        a.closingDebit = a.closingCredit = 99999;
        a.closingDebitEntered = a.closingCreditEntered = true;
    }
    EXPECT_TRUE(LedgerClosingComplete(ledger));
    ledger[ACCOUNT_70].closingCreditEntered = false;
    EXPECT_FALSE(LedgerClosingComplete(ledger));
    LedgerClearClosing(ledger);
    EXPECT_FALSE(ledger[ACCOUNT_01].closingDebitEntered);
    EXPECT_FLOAT_EQ(ledger[ACCOUNT_01].closingDebit, 0);
}

// The sheet accepts totals that differ by at most 2, in either column pair and either direction.
TEST(LedgerClosing, TotalsWithinTwo) {
    struct Case {
        double td, tc, cd, cc;
        bool accepted;
    };
    const Case cases[] = {
        {100, 102, 50, 50, true},     {102, 100, 50, 48, true},    {100, 102.01, 50, 50, false},
        {100, 100, 50, 52.01, false}, {100, 97.99, 50, 50, false}, {100, 100, 52, 50, true},
    };
    for (const Case& c : cases) {
        TurnoverTotals t;
        t.turnoverDebit = c.td;
        t.turnoverCredit = c.tc;
        t.closingDebit = c.cd;
        t.closingCredit = c.cc;
        EXPECT_EQ(LedgerTotalsBalance(t), c.accepted) << c.td << " " << c.tc << " " << c.cd << " " << c.cc;
    }
}

TEST(LedgerClosing, CarryAndResetOfTheQuarter) {
    Ledger ledger = LedgerStart();
    BusinessOperations ops = QuarterAmounts(5);
    ledger[ACCOUNT_51].closingDebit = 700;
    ledger[ACCOUNT_51].closingDebitEntered = true;
    ledger[ACCOUNT_51].turnoverDebit = 9;
    LedgerCarryBalances(ledger);
    EXPECT_FLOAT_EQ(ledger[ACCOUNT_51].openingDebit, 700);
    EXPECT_FLOAT_EQ(ledger[ACCOUNT_01].openingDebit, 0);  // its closing balance was 0
    LedgerResetTurnovers(ledger, ops);
    EXPECT_FLOAT_EQ(ledger[ACCOUNT_51].turnoverDebit, 0);
    EXPECT_FALSE(ledger[ACCOUNT_51].closingDebitEntered);
    EXPECT_FLOAT_EQ(ledger[ACCOUNT_51].openingDebit, 700);
    for (const BusinessOperation& op : ops) EXPECT_FLOAT_EQ(op.quarterAmount, 0);
}

// 02 against 01: the smaller is taken from the larger. Then 60, 68, 69 in this order from 51 as
// far as it goes.
TEST(LedgerClosing, ClosingEntriesInOrder) {
    struct Case {
        const char* name;
        float a01, a02, a51, a60, a68, a69;
        float e01, e02, e51, e60, e68, e69;
    };
    const Case cases[] = {
        {"01 larger", 890, 120, 1000, 0, 0, 0, 770, 0, 1000, 0, 0, 0},
        {"02 larger", 100, 120, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0},
        {"02 equal", 120, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"51 pays all", 0, 0, 1000, 100, 200, 300, 0, 0, 400, 0, 0, 0},
        // 51 = 250: 60 paid (150 left), 68 gets 150 (50 owed), 69 nothing.
        {"51 runs out at 68", 0, 0, 250, 100, 200, 300, 0, 0, 0, 0, 50, 300},
        // 51 = 100 equal to 60: 60 owes 0 and 51 is 0 (the else branch), the rest stays owed.
        {"51 equal to 60", 0, 0, 100, 100, 200, 300, 0, 0, 0, 0, 200, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ledger l{};
        l[ACCOUNT_01].openingDebit = c.a01;
        l[ACCOUNT_02].openingCredit = c.a02;
        l[ACCOUNT_51].openingDebit = c.a51;
        l[ACCOUNT_60].openingCredit = c.a60;
        l[ACCOUNT_68].openingCredit = c.a68;
        l[ACCOUNT_69].openingCredit = c.a69;
        LedgerCloseQuarter(l);
        EXPECT_FLOAT_EQ(l[ACCOUNT_01].openingDebit, c.e01);
        EXPECT_FLOAT_EQ(l[ACCOUNT_02].openingCredit, c.e02);
        EXPECT_FLOAT_EQ(l[ACCOUNT_51].openingDebit, c.e51);
        EXPECT_FLOAT_EQ(l[ACCOUNT_60].openingCredit, c.e60);
        EXPECT_FLOAT_EQ(l[ACCOUNT_68].openingCredit, c.e68);
        EXPECT_FLOAT_EQ(l[ACCOUNT_69].openingCredit, c.e69);
    }
}

}  // namespace
