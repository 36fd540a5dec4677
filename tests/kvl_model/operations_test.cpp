// The operations between exchange days, each over a small portfolio: (state, entry) -> (state,
// outcome). The portfolio: current account 10000, deposit 2000 (minimum 1000); 5 USD bought by the
// bank at 100 and sold at 110 (minimum sale 2, purchase 3), 1 DM at 50 / 55 (the same minima);
// fund 0: 4 shares at 50 / 60; 1 bond at 900 / 1000.
// Liquidity = 4 x 50 + 900 + 5 x 100 + 1 x 50 + 10000 + 2000 = 13650.
#include <gtest/gtest.h>

#include <vector>

#include "kvl/model/credit_operations.h"
#include "kvl/model/currency_operations.h"
#include "kvl/model/deposit_operations.h"
#include "kvl/model/securities_operations.h"

namespace {

using namespace kvl;
using O = OperationOutcome;

PortfolioState Portfolio() {
    PortfolioState p;
    p.currentAccount = 10000;
    p.deposit = 2000;
    p.minDeposit = 1000;
    // Rates and minima are seen from the bank's side. The player buys at sellingRate and must take
    // at least minSale, and sells at buyingRate and must give at least minPurchase.
    p.currency[USD] = {.quantity = 5, .minSale = 2, .minPurchase = 3, .buyingRate = 100, .sellingRate = 110};
    p.currency[DM] = {.quantity = 1, .minSale = 2, .minPurchase = 3, .buyingRate = 50, .sellingRate = 55};
    p.funds[0].holding = 4;
    p.funds[0].buyingPrice = 50;
    p.funds[0].sellingPrice = 60;
    // Enterprise 1 has prices but no holding: it can be bought, a sale of it is refused, and it
    // adds nothing to the liquidity.
    p.enterprises[1].buyingPrice = 70;
    p.enterprises[1].sellingPrice = 75;
    p.bonds.holding = 1;
    p.bonds.buyingPrice = 900;
    p.bonds.sellingPrice = 1000;
    return p;
}

TEST(Deposit, PutInAndTakeBack) {
    struct Case {
        const char* what;
        bool putIn;
        double v;
        O outcome;
        float account, deposit;
    };
    // Too large a sum is refused in two ways: from 10001 to 13650 it is NoSuchSum, above 13650
    // LiquidityBelow. Taking back has no such refusal; an entry of 5000 is cut to the 2000
    // deposited, giving 12000 on the account.
    const Case cases[] = {
        {"exactly the current account", true, 10000, O::Done, 0, 12000},
        {"exactly the minimum", true, 1000, O::Done, 9000, 3000},
        {"above the account, within the liquidity", true, 10001, O::NoSuchSum, 10000, 2000},
        {"exactly the liquidity", true, 13650, O::NoSuchSum, 10000, 2000},
        {"beyond the liquidity", true, 13651, O::LiquidityBelow, 10000, 2000},
        {"below the minimum", true, 999, O::DepositMinimum, 10000, 2000},
        {"a lone 0", true, 0, O::DepositMinimum, 10000, 2000},
        {"part taken back", false, 500, O::Done, 10500, 1500},
        {"the whole deposit taken back", false, 2000, O::Done, 12000, 0},
        {"more than the deposit taken back", false, 5000, O::Done, 12000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortfolioState p = Portfolio();
        // One table drives both directions. The two balances are compared after refusals as well,
        // so a refused entry must move no money.
        EXPECT_EQ(c.putIn ? DepositPutIn(p, c.v) : DepositTakeBack(p, c.v), c.outcome);
        EXPECT_EQ(p.currentAccount, c.account);
        EXPECT_EQ(p.deposit, c.deposit);
    }
}

TEST(Deposit, NoMinimumForTakingBack) {
    PortfolioState p = Portfolio();
    // The minimum of 1000 binds only what is put in, so even 1 can be taken back.
    EXPECT_EQ(DepositTakeBack(p, 1), O::Done);
    EXPECT_EQ(p.deposit, 1999);
}

TEST(Currency, BuyAndSell) {
    struct Case {
        const char* what;
        bool buy;
        int currency;
        double v;
        O outcome;
        float account, quantity;
    };
    // Buying 2 USD costs 2 x 110 = 220, and selling 3 brings 3 x 100 = 300. That sale leaves 2,
    // fewer than the minimum purchase of 3: the minimum applies to the amount traded, not to the
    // remainder.
    const Case cases[] = {
        {"exactly the minimum sale", true, USD, 2, O::Done, 10000 - 220, 7},
        {"below the minimum sale", true, USD, 1, O::SaleMinimum, 10000, 5},
        // 91 x 110 = 10010: above the account, within the liquidity of 13650
        {"above the account", true, USD, 91, O::NoSuchSum, 10000, 5},
        // 125 x 110 = 13750 is above the liquidity
        {"above the liquidity", true, USD, 125, O::NotEnoughFunds, 10000, 5},
        {"more than held", false, USD, 6, O::NoSuchCurrency, 10000, 5},
        // 2 is both above the 1 mark held and below the minimum purchase of 3
        {"more than held is told first", false, DM, 2, O::NoSuchCurrency, 10000, 1},
        {"below the minimum purchase", false, USD, 2, O::PurchaseMinimum, 10000, 5},
        {"exactly the minimum purchase", false, USD, 3, O::Done, 10300, 2},
        {"all that is held", false, USD, 5, O::Done, 10500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortfolioState p = Portfolio();
        EXPECT_EQ(c.buy ? CurrencyBuy(p, c.currency, c.v) : CurrencySell(p, c.currency, c.v), c.outcome);
        EXPECT_EQ(p.currentAccount, c.account);
        EXPECT_EQ(p.currency[c.currency].quantity, c.quantity);
    }
}

TEST(Securities, SellAndBuy) {
    struct Case {
        const char* what;
        bool sell;
        SecurityGroup group;
        int index;
        double v;
        O outcome;
        float account, holding;
    };
    // Sales are paid at the buying price, 3 x 50 = 150, and purchases at the selling price, 2 x 60
    // = 120. The 10020 for 167 shares lies between the account and the liquidity, where a currency
    // purchase gives NoSuchSum; here it is NotEnoughMoney.
    const Case cases[] = {
        {"fund shares sold", true, SecurityGroup::Funds, 0, 3, O::Done, 10150, 1},
        {"all fund shares sold", true, SecurityGroup::Funds, 0, 4, O::Done, 10200, 0},
        {"more shares than held", true, SecurityGroup::Funds, 0, 5, O::NoSuchShares, 10000, 4},
        {"enterprise shares not held", true, SecurityGroup::Enterprises, 1, 1, O::NoSuchShares, 10000, 0},
        {"fund shares bought", false, SecurityGroup::Funds, 0, 2, O::Done, 9880, 6},
        // 167 x 60 = 10020 is above the account
        {"too little money", false, SecurityGroup::Funds, 0, 167, O::NotEnoughMoney, 10000, 4},
        {"enterprise shares bought", false, SecurityGroup::Enterprises, 1, 4, O::Done, 9700, 4},
        {"bonds for exactly the account", false, SecurityGroup::Bonds, 0, 10, O::Done, 0, 11},
        {"more bonds than held", true, SecurityGroup::Bonds, 0, 2, O::NoSuchBonds, 10000, 1},
        {"the bond sold", true, SecurityGroup::Bonds, 0, 1, O::Done, 10900, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortfolioState p = Portfolio();
        const O o = c.sell ? SecuritySell(p, c.group, c.index, c.v) : SecurityBuy(p, c.group, c.index, c.v);
        EXPECT_EQ(o, c.outcome);
        EXPECT_EQ(p.currentAccount, c.account);
        // SecurityHolding finds the position by group and index, so one check serves funds,
        // enterprises and bonds. There is a single bond position, and its rows pass index 0.
        EXPECT_EQ(SecurityHolding(p, c.group, c.index), c.holding);
    }
}

// The volume of a turn is the amount of the last trade of that share, whichever way.
TEST(Securities, VolumesAreReplacedByTheLastTrade) {
    PortfolioState p = Portfolio();
    EXPECT_EQ(SecurityBuy(p, SecurityGroup::Funds, 0, 3), O::Done);
    EXPECT_EQ(SecurityBuy(p, SecurityGroup::Funds, 0, 1), O::Done);
    // The first purchase was 3 x 60 = 180 and is replaced, not added to. The volume matters beyond
    // this turn's trades, since MarketUpdate turns it into a rise of the level.
    EXPECT_EQ(p.funds[0].purchaseVolume, 60) << "1 x 60, not 4 x 60";
    // The two purchases raised the holding from 4 to 8. Sales of 5 and 2 leave 1 share, so the
    // later attempt to sell 9 must fail.
    EXPECT_EQ(SecuritySell(p, SecurityGroup::Funds, 0, 5), O::Done);
    EXPECT_EQ(SecuritySell(p, SecurityGroup::Funds, 0, 2), O::Done);
    EXPECT_EQ(p.funds[0].saleVolume, 100) << "2 x 50";
    EXPECT_EQ(p.funds[0].purchaseVolume, 60) << "a sale leaves the purchase volume";
    EXPECT_EQ(SecuritySell(p, SecurityGroup::Funds, 0, 9), O::NoSuchShares);
    EXPECT_EQ(p.funds[0].saleVolume, 100) << "a refused trade replaces nothing";
    EXPECT_EQ(p.enterprises[1].purchaseVolume, 0);
}

// Bank 0 offers 5000 (credit 0, due turn 3); bank 1 has a credit of 1000 taken on an earlier visit.
PortfolioState WithBanks() {
    PortfolioState p = Portfolio();
    p.banks[0] = {.maxCredit = 5000, .dueTurn = 3, .term = 2, .credit = 0, .rate = 20};
    p.banks[1] = {.maxCredit = 8000, .dueTurn = 4, .term = 3, .credit = 1000, .rate = 15};
    // The total debt is kept beside the single credits. Setting a credit by hand does not update
    // it, so it has to match their sum here: 0 + 1000.
    p.bankDebt = 1000;
    return p;
}

TEST(Credit, TheSumOfOneVisitUpToTheMaximum) {
    struct Case {
        const char* what;
        std::vector<double> takes;
        std::vector<O> outcomes;
        float credit;
    };
    // The limit holds for the sum of the visit: 3000 + 2001 = 5001 is above 5000, and the refused
    // part leaves the 3000 already taken. An entry of 0 is Done and does not close the visit to
    // further credit.
    const Case cases[] = {
        {"in two parts to the maximum", {3000, 2000}, {O::Done, O::Done}, 5000},
        {"the second part over the maximum", {3000, 2001}, {O::Done, O::CreditAboveMaximum}, 3000},
        {"over the maximum at once", {5001}, {O::CreditAboveMaximum}, 0},
        {"a lone 0 first, then the maximum", {0, 5000}, {O::Done, O::Done}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortfolioState p = WithBanks();
        // The visit records what was taken from each bank since it began, and the braces start it
        // at zero. All takes of a row must share one record, or the second would count as a later
        // visit and be Ignored.
        CreditVisit visit{};
        for (std::size_t i = 0; i < c.takes.size(); ++i)
            EXPECT_EQ(CreditTake(p, visit, 0, c.takes[i]), c.outcomes[i]) << i;
        EXPECT_EQ(p.banks[0].credit, c.credit);
        EXPECT_EQ(visit[0], c.credit);
        EXPECT_EQ(p.currentAccount, 10000 + c.credit);
        // Bank 1's 1000 stays in the total throughout; only what bank 0 paid out is added.
        EXPECT_EQ(p.bankDebt, 1000 + c.credit);
        EXPECT_EQ(p.banks[0].dueTurn, 3) << "the offer's due turn";
    }
}

TEST(Credit, ARunningCreditIsNotRaisedOnALaterVisit) {
    PortfolioState p = WithBanks();
    CreditVisit visit{};
    // The credit of 1000 is not in this visit's record, so it counts as running. The refusal has
    // nothing to do with the maximum: 1000 + 100 is far below 8000.
    EXPECT_EQ(CreditTake(p, visit, 1, 100), O::Ignored);
    EXPECT_EQ(p.banks[1].credit, 1000);
    EXPECT_EQ(p.currentAccount, 10000);

    // a new visit after taking some: the credit is running now
    EXPECT_EQ(CreditTake(p, visit, 0, 1000), O::Done);
    // Only the record is new; the portfolio is the same. 1000 + 1000 would fit into the 5000
    // offered, and within the first visit it would have been granted.
    CreditVisit next{};
    EXPECT_EQ(CreditTake(p, next, 0, 1000), O::Ignored);
    EXPECT_EQ(p.banks[0].credit, 1000);
}

// Bank 0's credit of 1000 is due at turn 3.
TEST(Credit, Repay) {
    struct Case {
        const char* what;
        int16_t turn;
        float dueTurn;
        double v;
        O outcome;
        float credit, repaid, account;
    };
    // Repaying opens one turn before the due turn, so with due turn 3 it is refused at turn 1 and
    // accepted at turn 2. The entry itself is compared with the account before it is cut to the
    // credit: 10001 is refused although only 1000 is owed.
    const Case cases[] = {
        {"two turns before the due turn", 1, 3, 400, O::RepayNotYet, 1000, 0, 10000},
        {"one turn before", 2, 3, 400, O::Done, 600, 400, 9600},
        {"at the due turn", 3, 3, 1000, O::Done, 0, 1000, 9000},
        {"more than the credit repays it whole", 2, 3, 1500, O::Done, 0, 1000, 9000},
        {"an overdue credit at any turn", 0, NO_DUE_TURN, 300, O::Done, 700, 300, 9700},
        {"more than the account", 3, 3, 10001, O::RepayShortOfFunds, 1000, 0, 10000},
        {"more than the account is told first", 1, 3, 10001, O::RepayShortOfFunds, 1000, 0, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortfolioState p = WithBanks();
        p.turn = c.turn;
        p.banks[0].credit = 1000;
        p.banks[0].dueTurn = c.dueTurn;
        // Bank 0's credit was raised by hand, so the total becomes 1000 + 1000 to match.
        p.bankDebt = 2000;
        EXPECT_EQ(CreditRepay(p, 0, c.v), c.outcome);
        EXPECT_EQ(p.banks[0].credit, c.credit);
        EXPECT_EQ(p.banks[0].repaid, c.repaid);
        EXPECT_EQ(p.currentAccount, c.account);
        // On a refusal repaid is 0, so the same line also checks that the total debt has not
        // moved.
        EXPECT_EQ(p.bankDebt, 2000 - c.repaid);
    }
}

TEST(Credit, RepayingTwiceAddsUp) {
    PortfolioState p = WithBanks();
    // Bank 1's credit is due at turn 4, so turn 3 is the earliest at which it can be repaid.
    p.turn = 3;
    EXPECT_EQ(CreditRepay(p, 1, 300), O::Done);
    EXPECT_EQ(CreditRepay(p, 1, 200), O::Done);
    // Repayments of one turn add up, 300 + 200, unlike the trade volumes, where the last one
    // replaces the others. MarketUpdate sets the sum back to 0.
    EXPECT_EQ(p.banks[1].repaid, 500);
    EXPECT_EQ(p.banks[1].credit, 500);
    EXPECT_EQ(p.bankDebt, 500);
}

}  // namespace
