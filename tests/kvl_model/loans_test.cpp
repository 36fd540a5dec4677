// Loans to clients: the conditions and their checks, the applications with known draws worked out
// by hand, granting them.
#include <gtest/gtest.h>

#include <vector>

#include "kvl/model/loan_operations.h"
#include "scripted_random.h"

namespace {

using namespace kvl;
using O = OperationOutcome;

// Current account 10000; the conditions as a block starts (1 to 50000 at 10 % for 3 turns); the
// banks' rates 10, 20, 5, 5, 5.
PortfolioState Portfolio() {
    PortfolioState p;
    p.currentAccount = 10000;
    // The best rate here, 20 at bank index 1, is the one the applications compare with the
    // player's rate. The default rate of 10 lies below it, so a test that leaves both alone gets
    // past that comparison.
    const float rates[BANKS] = {10, 20, 5, 5, 5};
    for (int b = 0; b < BANKS; ++b) p.banks[b].rate = rates[b];
    return p;
}

// Each row starts from a fresh portfolio, and all four conditions are compared afterwards. An
// accepted value must therefore change its own field alone, and a refused one must leave
// everything as it was.
TEST(LoanConditions, EachConditionChecked) {
    struct Case {
        const char* what;
        LoanCondition condition;
        double v;
        O outcome;
        LoanConditions after;
    };
    // The default conditions double as the expected state of each refused entry. The accepted rows
    // spell out the same defaults in the fields they do not change, so a change of defaults has to
    // be made there too.
    const LoanConditions start;  // 1, 50000, 10, 3
    // The rows sit on the limits: 10000 equals the account and passes as minimum or maximum, 10001
    // does not. A maximum of 0 fails against the default minimum of 1, the term runs from 1 to 5,
    // and a rate of 250 is still accepted.
    const Case cases[] = {
        {"minimum: exactly the account", LoanCondition::Minimum, 10000, O::Done, {10000, 50000, 10, 3}},
        {"minimum: above the account", LoanCondition::Minimum, 10001, O::NoSuchSum, start},
        {"maximum: below the minimum", LoanCondition::Maximum, 0, O::MaximumBelowMinimum, start},
        {"maximum: exactly the account", LoanCondition::Maximum, 10000, O::Done, {1, 10000, 10, 3}},
        {"maximum: above the account + 0.5", LoanCondition::Maximum, 10001, O::NoSuchSum, start},
        {"rate: any", LoanCondition::Rate, 0, O::Done, {1, 50000, 0, 3}},
        {"rate: high", LoanCondition::Rate, 250, O::Done, {1, 50000, 250, 3}},
        {"term: 0", LoanCondition::Term, 0, O::TermOutOfRange, start},
        {"term: 6", LoanCondition::Term, 6, O::TermOutOfRange, start},
        {"term: 1", LoanCondition::Term, 1, O::Done, {1, 50000, 10, 1}},
        {"term: 5", LoanCondition::Term, 5, O::Done, {1, 50000, 10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortfolioState p = Portfolio();
        EXPECT_EQ(LoanSetCondition(p, c.condition, c.v), c.outcome);
        EXPECT_EQ(p.loanConditions.minAmount, c.after.minAmount);
        EXPECT_EQ(p.loanConditions.maxAmount, c.after.maxAmount);
        EXPECT_EQ(p.loanConditions.rate, c.after.rate);
        EXPECT_EQ(p.loanConditions.term, c.after.term);
    }
}

// F2: the account may have fallen below the conditions since they were set.
TEST(LoanConditions, CheckedAgainstTheAccountOnF2) {
    struct Case {
        float account, minimum, maximum;
        O outcome;
    };
    // In the first row 500 is below both the minimum of 1000 and the maximum of 5000, and the
    // minimum is the one reported, so it is checked first. In the last row all three are equal,
    // which passes.
    const Case cases[] = {
        {500, 1000, 5000, O::MinimumAboveCash},
        {4999, 1, 5000, O::MaximumAboveCash},
        {5000, 5000, 5000, O::Done},
    };
    for (const Case& c : cases) {
        PortfolioState p = Portfolio();
        p.currentAccount = c.account;
        // The fields are written directly because LoanSetCondition refuses a minimum above the
        // account, which is just the state the first row needs.
        p.loanConditions.minAmount = c.minimum;
        p.loanConditions.maxAmount = c.maximum;
        EXPECT_EQ(LoanConditionsCheck(p), c.outcome) << c.account;
    }
}

TEST(LoanApplications, NoneWhileNoBankRateIsAboveThePlayers) {
    PortfolioState p = Portfolio();
    p.loanConditions.rate = 20;  // the best bank rate is 20 as well
    pctest::ScriptedRandom random{16384};
    EXPECT_EQ(LoanApplications(p, random), O::NoApplications);
    // Neither a draw nor a seeding may happen: the rates are compared before the generator is
    // touched.
    EXPECT_EQ(random.DrawCount(), 0u);
    EXPECT_EQ(random.SeedCount(), 0u);
    for (const ClientLoan& c : p.clients) EXPECT_EQ(c.application, 0);
}

// Client 3 (index 2) owes a loan. The draws of the others, r(901) = draw x 901 / 32768:
//   0 -> 0, 16384 -> 450, 32767 -> 900, 8192 -> 225, 24576 -> 675; raw = r + 100:
//   100, 550, 1000, 325, 775, their sum T = 2750.
// Maximum 50000: 50000 x 1.57 x raw / T = 2854.5, 15700, 28545.5, 9277.3, 22122.7, cut to the leading
// digit 2000, 10000, 20000, 9000, 20000; rate 10 gives x 1.4, term 3 x (1 + 3 / 10) = 1.3: x 1.82.
TEST(LoanApplications, WorkedOutByHand) {
    PortfolioState p = Portfolio();
    // The minimum of 5000 separates the states: 3640 falls below it and is Outside, while the
    // other four applications lie between 5000 and 50000 and are Offered.
    p.loanConditions.minAmount = 5000;
    // The old application of 999 must be cleared to 0, as a client with debt asks for nothing.
    p.clients[2] = {.debt = 700, .rate = 10, .dueTurn = 2, .application = 999};
    // The draws go to the clients in index order with index 2 left out, so 32767 belongs to index
    // 3: raw 1000, cut to 20000, x 1.82 = 36400.
    pctest::ScriptedRandom random{0, 16384, 32767, 8192, 24576};
    EXPECT_EQ(LoanApplications(p, random), O::Done);
    EXPECT_EQ(random.DrawCount(), 5u) << "no draw for the client with debt";
    // A single entry of 0 means one seeding, made before the first draw.
    EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0});
    const float expected[CLIENTS] = {3640, 18200, 0, 36400, 16380, 36400};
    const ApplicationState states[CLIENTS] = {ApplicationState::Outside, ApplicationState::Offered,
                                              ApplicationState::Debt,    ApplicationState::Offered,
                                              ApplicationState::Offered, ApplicationState::Offered};
    for (int c = 0; c < CLIENTS; ++c) {
        EXPECT_FLOAT_EQ(p.clients[c].application, expected[c]) << c;
        EXPECT_EQ(LoanApplicationState(p, c), states[c]) << c;
    }
}

// One client asks: maximum x 1.57 x raw / raw = 1.57 x maximum, cut, then the rate's factor and
// 1 + term / 10.
TEST(LoanApplications, RateAndTermScaleTheCutApplication) {
    struct Case {
        float maximum, rate;
        int16_t term;
        float application;
    };
    // The rates stand in pairs on both sides of each band edge: 5 and 6, 10 and 11, 20 and 21, 29
    // and 30. The factors come after the cut, so an application may exceed the maximum, as 22000
    // does for 10000.
    const Case cases[] = {
        {10000, 5, 1, 22000},                          // 15700 -> 10000; p <= 5: x 2; x 1.1
        {10000, 6, 2, 16800},                          // x 1.4 x 1.2
        {10000, 10, 5, 21000},                         // x 1.4 x 1.5
        {10000, 11, 3, 10400},                         // x 0.8 x 1.3
        {10000, 20, 3, 10400},  {10000, 21, 3, 6500},  // x 0.5 x 1.3
        {10000, 29, 3, 6500},   {10000, 30, 3, 3900},  // x 0.3 x 1.3
        {50, 5, 1, 154},                               // 78.5 -> 70, x 2.2
        {5, 5, 1, 17.27f},                             // 7.85 is below 10: not cut
        {3e7, 5, 1, 8.8e7f},                           // 4.71e7 -> 4e7
        {7e7, 5, 1, 2.4178e8f},                        // 1.099e8 is not cut
    };
    for (const Case& c : cases) {
        PortfolioState p = Portfolio();
        // The highest player's rate in the table is 30. With the usual best bank rate of 20, the
        // rows from 20 upwards would end in NoApplications.
        for (BankCredit& b : p.banks) b.rate = 50;
        // A debt of 1 is enough to keep the others from asking. The sum T is then client 0's own
        // raw value, and the draw cancels out.
        for (int i = 1; i < CLIENTS; ++i) p.clients[i].debt = 1;
        p.loanConditions = {.minAmount = 0, .maxAmount = c.maximum, .rate = c.rate, .term = c.term};
        pctest::ScriptedRandom random{16384};
        ASSERT_EQ(LoanApplications(p, random), O::Done);
        EXPECT_FLOAT_EQ(p.clients[0].application, c.application) << c.maximum << " " << c.rate;
    }
}

TEST(LoanApplications, EveryClientOwing) {
    PortfolioState p = Portfolio();
    for (ClientLoan& c : p.clients) c = {.debt = 100, .rate = 10, .dueTurn = 3, .application = 5};
    pctest::ScriptedRandom random{16384};
    // Having nobody to ask still counts as Done; the bank rate of 20 is above the player's 10, so
    // NoApplications does not apply. The old applications of 5 are cleared all the same.
    EXPECT_EQ(LoanApplications(p, random), O::Done);
    EXPECT_EQ(random.DrawCount(), 0u);
    for (const ClientLoan& c : p.clients) EXPECT_EQ(c.application, 0);
}

TEST(LoanGrant, OnlyAnOfferedApplicationWithinTheAccount) {
    struct Case {
        const char* what;
        ClientLoan client;
        O outcome;
        float account, debt;
    };
    // 10001 lies within the conditions and fails on the account, whereas 20001 exceeds both the
    // maximum and the account and is Ignored. The conditions are thus tested before the money.
    const Case cases[] = {
        {"offered", {.application = 6000}, O::Done, 4000, 6000},
        {"exactly the account", {.application = 10000}, O::Done, 0, 10000},
        {"above the account", {.application = 10001}, O::ApplicationAboveAccount, 10000, 0},
        {"below the minimum", {.application = 999}, O::Ignored, 10000, 0},
        {"above the maximum", {.application = 20001}, O::Ignored, 10000, 0},
        {"a client with debt",
         {.debt = 300, .rate = 5, .dueTurn = 4, .application = 0},
         O::Ignored,
         10000,
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortfolioState p = Portfolio();
        p.turn = 2;
        // The maximum is set above the account of 10000 on purpose, otherwise no offered
        // application could be too large for the account.
        p.loanConditions = {.minAmount = 1000, .maxAmount = 20000, .rate = 12, .term = 4};
        p.clients[3] = c.client;
        EXPECT_EQ(LoanGrant(p, 3), c.outcome);
        EXPECT_EQ(p.currentAccount, c.account);
        EXPECT_EQ(p.clients[3].debt, c.debt);
        if (c.outcome == O::Done) {
            EXPECT_EQ(p.clients[3].rate, 12);
            EXPECT_EQ(p.clients[3].dueTurn, 4 + 2 + 1) << "term + turn + 1";
            // After the 6000 row the account holds 4000. An application still on offer would give
            // ApplicationAboveAccount, so Ignored shows that it is no longer offered.
            EXPECT_EQ(LoanGrant(p, 3), O::Ignored) << "granted once";
        }
    }
}

}  // namespace
