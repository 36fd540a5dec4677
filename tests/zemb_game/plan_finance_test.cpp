// The finance form: credits, repayments and the deposit with their limits and messages.
#include "game_fixture.h"
#include "zemb/play/plan.h"

namespace zembtest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ESC;

// Puts the finance plan into a known state, so that every limit in the tests can be worked out by
// hand. Type() enters a field and moves on to the next; Esc leaves the form.
class FinanceForm : public GameTest {
protected:
    void SetUp() override {
        // Must come first: it computes the opening state, which the assignments below then
        // overwrite in part.
        GameTest::SetUp();
        // A known start: no credit outstanding, 30000 of fixed assets, no deposit.
        session.state.fixedAssets = 30000;
        session.state.borrowed = 0;
        session.state.debt = {};
        session.state.deposit = 0;
        session.state.creditTake = {};
        session.state.creditRepay = {};
        session.state.earliestRepayTurn = 0;
        session.state.overdueNotice = 0;
        session.state.overdueFlag = 0;
    }
    // With a credit of kind k outstanding: the take column is closed, the repayment column open.
    void Owe(int kind, float amount) {
        // A nonzero borrowed total closes the take column, and the debt of the kind limits its
        // repayment, so both are set.
        session.state.borrowed = amount;
        session.state.debt[kind] = amount;
    }
};

// Before the first turn the form works out maxCredit itself. The 99999 typed is cut to that limit
// without a message, and the take also records its kind and turn and raises the notice.
TEST_F(FinanceForm, TakeBeforeTheFirstTurnIsCutToSixTenthsOfTheAssets) {
    Script(Type("99999") + std::vector{K(ESC)});
    zemb::EditFinancePlan(session);
    // (30000 - 0 + 0 + 50000) x 0.6
    EXPECT_FLOAT_EQ(session.state.maxCredit, 48000.0f);
    EXPECT_FLOAT_EQ(session.state.creditTake[0], 48000.0f);
    EXPECT_EQ(session.state.creditKind, zemb::CREDIT_SHORT);
    EXPECT_EQ(session.state.creditTakenTurn, 0);
    EXPECT_FLOAT_EQ(session.state.overdueNotice, 1.0f);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FinanceForm, LaterTakesAreCutToTheTurnsMaximum) {
    session.turnsPlayed = 4;
    // After the first turn the form takes the limit from the state and does not work it out again,
    // so the test can choose any value.
    session.state.maxCredit = 1234.5f;
    Script(Repeat(DOWN, 1) + Type("5000") + std::vector{K(ESC)});
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.creditTake[1], 1234.5f);
    EXPECT_EQ(session.state.creditKind, zemb::CREDIT_MEDIUM);
    EXPECT_EQ(session.state.creditTakenTurn, 4);
    EXPECT_EQ(session.state.earliestRepayTurn, 7);  // turnsPlayed + 3
}

// Type("100") moves on to the medium credit, where 200 is refused with a message. The first take
// stays as it was.
TEST_F(FinanceForm, OnlyOneCreditKindPerTurn) {
    Script(Type("100") + Type("200") + std::vector{K(ESC)});
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.creditTake[0], 100.0f);
    EXPECT_FLOAT_EQ(session.state.creditTake[1], 0.0f);
    EXPECT_EQ(session.state.creditKind, zemb::CREDIT_SHORT);
    EXPECT_EQ(Messages(), std::vector<std::string>{pctest::TrimEnd(zemb::MSG_ONE_CREDIT)});
}

// A zero does not count as the one credit allowed in a turn, so the 300 typed in the next field is
// accepted.
TEST_F(FinanceForm, ZeroTakeMovesOnWithoutTakingACredit) {
    Script(Type("0") + Type("300") + std::vector{K(ESC)});
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.creditTake[0], 0.0f);
    EXPECT_FLOAT_EQ(session.state.creditTake[1], 300.0f);
    EXPECT_TRUE(Messages().empty());
}

// The same first keystrokes that would take a credit now land in the repayment: 5000 becomes 1000,
// the whole debt, and the limit for new credit falls to 0.
TEST_F(FinanceForm, WithACreditOutstandingTheFirstFieldIsTheRepayment) {
    session.turnsPlayed = 2;
    Owe(zemb::CREDIT_SHORT, 1000);
    Script(Type("5000") + std::vector{K(ESC)});
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.maxCredit, 0.0f);
    EXPECT_FLOAT_EQ(session.state.creditTake[0], 0.0f);
    EXPECT_FLOAT_EQ(session.state.creditRepay[0], 1000.0f);  // cut to the debt
}

TEST_F(FinanceForm, WithoutACreditTheRepaymentColumnIsClosed) {
    // Enter runs through the three takes to the deposit field.
    Script(Type("") + Type("") + Type("") + Type("40") + std::vector{K(ESC)});
    // A deposit is limited by the projected balance, so there must be enough to cover the 40. If
    // the repayment column were open, the 40 would land in creditRepay[0] instead.
    session.state.projectedBalance = 1000;
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.creditRepay[0], 0.0f);
    EXPECT_FLOAT_EQ(session.state.depositPut, 40.0f);
}

// A credit taken at one turn count and a repayment tried at another. The waiting time is none for
// kind 0, three turns for kind 1 and six for kind 2: taken at 2, a medium credit is refused at 4
// and accepted at 5, a long one refused at 7 and accepted at 8.
struct RepayCase {
    const char* name;
    int kind;
    int takenAt;    // turnsPlayed when the credit was taken
    int playedNow;  // turnsPlayed when the repayment is typed
    bool accepted;
};

class RepaymentTerms : public FinanceForm, public ::testing::WithParamInterface<RepayCase> {};

const RepayCase REPAY_CASES[] = {
    {"ShortAnyTime", 0, 2, 2, true},  {"MediumTooEarly", 1, 2, 4, false}, {"MediumAfterThree", 1, 2, 5, true},
    {"LongTooEarly", 2, 2, 7, false}, {"LongAfterSix", 2, 2, 8, true},
};

// Uses the form twice. The credit is really taken on the form first, so that the form itself
// records the earliest turn for repayment that the second visit is checked against.
TEST_P(RepaymentTerms, FollowTheCreditsConditions) {
    const RepayCase& c = GetParam();
    // Take the credit on the form at takenAt ...
    session.turnsPlayed = static_cast<int16_t>(c.takenAt);
    // Needed because takenAt is above 0: the form then cuts the take to this value.
    session.state.maxCredit = 10000;
    Script(Repeat(DOWN, c.kind) + Type("1000") + std::vector{K(ESC)});
    zemb::EditFinancePlan(session);
    ASSERT_FLOAT_EQ(session.state.creditTake[c.kind], 1000.0f);
    // ... and, the credit booked as debt, repay at playedNow.
    session.state.creditTake = {};
    Owe(c.kind, 1000);
    session.turnsPlayed = static_cast<int16_t>(c.playedNow);
    Script(Repeat(DOWN, c.kind) + Type("100") + std::vector{K(ESC)});
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.creditRepay[c.kind], c.accepted ? 100.0f : 0.0f);
    if (c.accepted) {
        EXPECT_TRUE(Messages().empty());
        if (c.kind != 0) {
            // An accepted repayment of a medium or long credit clears the waiting turn.
            EXPECT_EQ(session.state.earliestRepayTurn, 0);
        }
    } else {
        EXPECT_EQ(Messages(), std::vector<std::string>{pctest::TrimEnd(zemb::MSG_REPAY_REFUSED)});
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RepaymentTerms, ::testing::ValuesIn(REPAY_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

// One visit to the deposit fields. In the cases without a deposit there is nothing to withdraw,
// and the form ends after the put field.
struct DepositCase {
    const char* name;
    float balance;  // projected balance
    float deposit;  // deposit level
    const char* put;
    const char* withdrawn;  // nullptr: the field is not reached
    float expectedPut;
    float expectedWithdrawn;
    bool message;
};

class DepositFields : public FinanceForm, public ::testing::WithParamInterface<DepositCase> {};

// A put equal to the balance is taken whole, but a larger one is cut to one less than the balance:
// 800 against 500 gives 499. With a balance of 0.5 or -100 nothing can be put, and the message
// appears. A withdrawal is cut to the deposit, 500 to 300.
const DepositCase DEPOSIT_CASES[] = {
    {"PutWithinBalance", 500, 0, "300", nullptr, 300, 0, false},
    {"PutEqualToBalance", 500, 0, "500", nullptr, 500, 0, false},
    {"PutAboveBalance", 500, 0, "800", nullptr, 499, 0, false},
    {"BalanceBelowOne", 0.5f, 0, "800", nullptr, 0, 0, true},
    {"BalanceNegative", -100, 0, "1", nullptr, 0, 0, true},
    {"WithdrawalCutToDeposit", 500, 300, "0", "500", 0, 300, false},
    {"WithdrawalWithinDeposit", 500, 300, "0", "120", 0, 120, false},
};

TEST_P(DepositFields, AreLimitedByBalanceAndDeposit) {
    const DepositCase& c = GetParam();
    // A nonzero total closes the takes, while the zero debts leave nothing to repay.
    session.state.borrowed = 1;  // no takes: the deposit field comes after the repayments ...
    session.state.debt = {};
    session.state.projectedBalance = c.balance;
    session.state.deposit = c.deposit;
    // ... which Enter passes by.
    auto keys = Type("") + Type("") + Type("") + Type(c.put);
    if (c.withdrawn != nullptr) keys = keys + Type(c.withdrawn);
    Script(keys);  // moving on from the last field leaves the form
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.depositPut, c.expectedPut);
    EXPECT_FLOAT_EQ(session.state.depositWithdraw, c.expectedWithdrawn);
    if (c.message) {
        EXPECT_EQ(Messages(), std::vector<std::string>{pctest::TrimEnd(zemb::MSG_COSTS_OVER_INFLOWS)});
    } else {
        EXPECT_TRUE(Messages().empty());
    }
    // The script has no Esc, so this also shows that the form ended by itself after the last
    // field.
    EXPECT_TRUE(frontEnd->Finished());
}

INSTANTIATE_TEST_SUITE_P(Cases, DepositFields, ::testing::ValuesIn(DEPOSIT_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

// The warning is read from the screen at the form's only key wait, before Esc closes it.
TEST_F(FinanceForm, OverdueCreditIsAnnounced) {
    Owe(zemb::CREDIT_SHORT, 1000);
    session.state.overdueFlag = 1.0f;
    Script({K(ESC)});
    zemb::EditFinancePlan(session);
    EXPECT_EQ(ScreenRow(16, 58, 19), "КРЕДИТ НЕ ВОЗВРАЩЕН");
    EXPECT_EQ(ScreenRow(18, 58, 17), " СТАВКА УДВОЕНА !");
}

TEST_F(FinanceForm, NoTakeLeavesTheNoticeAndRepaymentTurnAlone) {
    // A value other than 0, so that a form that cleared or recomputed the turn without a take
    // would be noticed.
    session.state.earliestRepayTurn = 5;
    Script({K(ESC)});
    zemb::EditFinancePlan(session);
    EXPECT_FLOAT_EQ(session.state.overdueNotice, 0.0f);
    EXPECT_EQ(session.state.earliestRepayTurn, 5);
}

}  // namespace
}  // namespace zembtest
