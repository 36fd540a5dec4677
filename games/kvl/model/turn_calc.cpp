/*
 * Sets up a block's opening state and advances it by one turn. A turn first adds interest to loans
 * and deposit, then pays dividends and the coupon into the current account, then adds interest to
 * the bank credits and renews their total, and last hands the state to the market. Dividends
 * therefore depend on the levels left by the previous turn. The random source is shared by all
 * steps and seeded again along the way, so moving a draw changes the results.
 */
#include "kvl/model/turn_calc.h"

#include <cmath>

#include "kvl/model/bank_offers.h"
#include "kvl/model/portfolio_values.h"

namespace kvl {
namespace {

constexpr float FUND_LEVELS[FUNDS] = {2500, 1500, 3000};
constexpr float ENTERPRISE_LEVELS[ENTERPRISES] = {2000, 2500, 1500};
constexpr float FUND_DIVIDENDS[FUNDS] = {60, 70, 50};
constexpr float ENTERPRISE_DIVIDENDS[ENTERPRISES] = {55, 45, 50};
constexpr float SIZE_FACTORS[BANKS] = {1.0f, 1.0f, 0.5f, 0.7f, 0.6f};
constexpr float OPENING_BOND_HOLDING = 50;
constexpr float OPENING_DEPOSIT_RATE = 17;

// Adds one turn's interest: 1000 at 17% becomes 1170.
double Percent(float base, float rate) {
    return static_cast<double>(base) * (1 + rate / 100.0);
}

// (level / divisor)^0.5 x factor, nothing for a level at or below 0.
double Dividend(float level, double divisor, double factor) {
    // A negative level gives a negative base, whose square root would be NaN and would spread into
    // the account.
    const double base = level / divisor;
    return base > 0 ? std::sqrt(base) * factor : 0;
}

// Books the amount twice, in the account and in the turn's dividend total. The total only grows
// here, so GamePayDividends clears it first.
void Pay(PortfolioState& s, double amount) {
    s.currentAccount = static_cast<float>(s.currentAccount + amount);
    s.dividends = static_cast<float>(s.dividends + amount);
}

}  // namespace

void GameInitState(PortfolioState& s, pc::RandomSource& random) {
    // The reset below would put the default dollar rate back, so the current one is carried across
    // it. PortfolioSetBasePrices needs it restored before it scales the prices.
    const float dollarRate = s.dollarRate;
    s = PortfolioState{};
    s.dollarRate = dollarRate;
    s.turn = 0;

    for (int i = 0; i < FUNDS; ++i) {
        s.funds[i].level = FUND_LEVELS[i];
        s.funds[i].dividend = FUND_DIVIDENDS[i];
    }
    for (int i = 0; i < ENTERPRISES; ++i) {
        s.enterprises[i].level = ENTERPRISE_LEVELS[i];
        s.enterprises[i].dividend = ENTERPRISE_DIVIDENDS[i];
    }
    s.bonds = StateBonds{};
    s.bonds.holding = OPENING_BOND_HOLDING;
    PortfolioSetBasePrices(s);

    s.depositRate = OPENING_DEPOSIT_RATE;
    s.dividends = 0;
    double sum = 0;
    for (const Share& f : s.funds) sum += f.level;
    for (const Share& e : s.enterprises) sum += e.level;
    s.levelSum = static_cast<float>(sum);
    // There is no previous turn yet, so the earlier sum is taken as 10% lower: the opening levels
    // add up to 13000, which gives 11700.
    s.levelSumPrevious = static_cast<float>(s.levelSum - 0.1 * s.levelSum);
    random.SeedFromClock();

    // Four banks draw their share and the third has a fixed one. Shares and size factors are
    // filled in before the bank is passed to BankInitOffer.
    s.banks[0].share = static_cast<float>((pc::RandomScaled(random, 31) + 60) / 100.0);
    s.banks[1].share = static_cast<float>((pc::RandomScaled(random, 31) + 60) / 100.0);
    s.banks[2].share = 0.1f;
    s.banks[3].share = static_cast<float>((pc::RandomScaled(random, 21) + 10) / 100.0);
    s.banks[4].share = static_cast<float>((pc::RandomScaled(random, 11) + 5) / 100.0);
    for (int b = 0; b < BANKS; ++b) {
        BankCredit& bank = s.banks[b];
        bank.sizeFactor = SIZE_FACTORS[b];
        bank.credit = 0;
        bank.repaid = 0;
        BankInitOffer(bank, s.turn, random);
    }

    s.bankDebt = 0;
    s.loanConditions = LoanConditions{};
    for (ClientLoan& c : s.clients) c = ClientLoan{};
}

MarketMessages GameComputeTurn(PortfolioState& s, pc::RandomSource& random) {
    for (ClientLoan& c : s.clients) {
        if (c.debt != 0) c.debt = static_cast<float>(Percent(c.debt, c.rate));
    }
    s.deposit = static_cast<float>(Percent(s.deposit, s.depositRate));
    GamePayDividends(s, random);
    // The total is summed again from the credits after interest, because PortfolioNetAssets reads
    // bankDebt and not the single credits.
    double debt = 0;
    for (BankCredit& b : s.banks) {
        b.credit = static_cast<float>(Percent(b.credit, b.rate));
        debt += b.credit;
    }
    s.bankDebt = static_cast<float>(debt);
    return MarketUpdate(s, random);
}

void GamePayDividends(PortfolioState& s, pc::RandomSource& random) {
    random.SeedFromClock();
    s.dividends = 0;
    for (Share& f : s.funds) {
        // The holding is part of the divisor, so the more shares the player owns, the less each
        // one pays. The constant 500 keeps the divisor off 0 when both the draw and the holding
        // are 0.
        const double divisor = pc::RandomScaled(random, 1600) + static_cast<double>(f.holding) + 500;
        f.dividend = static_cast<float>(Dividend(f.level, divisor, 13.5));
        Pay(s, static_cast<double>(f.dividend) * f.holding);
    }
    for (Share& e : s.enterprises) {
        // With level 2000, a holding of 10 and a draw of 5 the divisor is 20, the root of 100 is
        // 10, and each share pays 45.
        const double divisor = pc::RandomScaled(random, 16) + static_cast<double>(e.holding) + 5;
        e.dividend = static_cast<float>(Dividend(e.level, divisor, 4.5));
        Pay(s, static_cast<double>(e.dividend) * e.holding);
    }
    const StateBonds& bonds = s.bonds;
    // The opening 50 bonds at rate 30 and nominal 10000 pay 30 x 50 x 10000 / 1000 = 15000. The
    // product is formed in double before it is narrowed.
    s.bonds.couponPaid =
        static_cast<float>(static_cast<double>(bonds.couponRate) * bonds.holding * bonds.nominal / 1000);
    Pay(s, s.bonds.couponPaid);
}

}  // namespace kvl
