/*
 * Values the portfolio at the prices the player would get on selling, so every sum uses buying
 * prices and rates. The values build on each other: securities and currency go into liquidity,
 * client loans turn that into total assets, and the bank debt taken off leaves the net assets that
 * decide bankruptcy. Each call sums the holdings afresh and ignores the copies that
 * PortfolioStoreValues leaves in the state. The bank debt is the exception: it is read as a stored
 * total, so code that changes a credit has to keep bankDebt in step.
 */
#include "kvl/model/portfolio_values.h"

namespace kvl {
namespace {

// The base tables hold at this dollar rate. At 2000 the scale is 2000 / 1580, about 1.266, so a
// fund's base price of 700 becomes about 886.
constexpr double BASE_DOLLAR_RATE = 1580;
constexpr double DM_PER_USD = 950;  // roubles of a DM at the base dollar rate
constexpr double CURRENCY_SPREAD = 0.98;

struct BasePrice {
    double buying;
    double selling;
};
constexpr std::array<BasePrice, FUNDS> FUND_BASE_PRICES = {{{700, 720}, {650, 675}, {460, 480}}};
constexpr std::array<BasePrice, ENTERPRISES> ENTERPRISE_BASE_PRICES = {
    {{1100, 1120}, {1300, 1310}, {980, 1005}}};
constexpr BasePrice BOND_BASE_PRICE = {10000, 10250};

// The holding is widened first, so the product is computed in double and does not lose roubles to
// float's seven or so digits.
double HoldingValue(const Share& share) {
    return static_cast<double>(share.holding) * share.buyingPrice;
}

}  // namespace

double PortfolioCurrencyValue(const PortfolioState& s) {
    double value = 0;
    for (const CurrencyAccount& c : s.currency) value += static_cast<double>(c.quantity) * c.buyingRate;
    return value;
}

double PortfolioSecuritiesValue(const PortfolioState& s) {
    double value = 0;
    for (const Share& f : s.funds) value += HoldingValue(f);
    for (const Share& e : s.enterprises) value += HoldingValue(e);
    return value + static_cast<double>(s.bonds.holding) * s.bonds.buyingPrice;
}

double PortfolioLiquidity(const PortfolioState& s) {
    return PortfolioSecuritiesValue(s) + PortfolioCurrencyValue(s) + s.currentAccount + s.deposit;
}

double PortfolioClientLoans(const PortfolioState& s) {
    double value = 0;
    for (const ClientLoan& c : s.clients) value += c.debt;
    return value;
}

double PortfolioTotalAssets(const PortfolioState& s) {
    return PortfolioLiquidity(s) + PortfolioClientLoans(s);
}

double PortfolioNetAssets(const PortfolioState& s) {
    return PortfolioTotalAssets(s) - s.bankDebt;
}

void PortfolioStoreValues(PortfolioState& s) {
    s.clientLoans = static_cast<float>(PortfolioClientLoans(s));
    s.securitiesValue = static_cast<float>(PortfolioSecuritiesValue(s));
    s.currencyValue = static_cast<float>(PortfolioCurrencyValue(s));
}

// The comparison is strict: a credit due on turn 5 still runs on turn 4 but not on turn 5.
// NO_DUE_TURN lies below any turn counted from 0, so an overdue credit does not count as running.
bool PortfolioCreditRunning(const BankCredit& bank, int16_t turn) {
    return bank.credit > 0 && turn < bank.dueTurn;
}

// One running credit at any bank puts bankruptcy off, however far the net assets are below 0. Net
// assets of exactly 0 are not bankruptcy.
bool PortfolioBankrupt(const PortfolioState& s) {
    for (const BankCredit& b : s.banks) {
        if (PortfolioCreditRunning(b, s.turn)) return false;
    }
    return PortfolioNetAssets(s) < 0;
}

void PortfolioSetBasePrices(PortfolioState& s) {
    const double scale = s.dollarRate / BASE_DOLLAR_RATE;
    for (int i = 0; i < FUNDS; ++i) {
        s.funds[i].buyingPrice = static_cast<float>(FUND_BASE_PRICES[i].buying * scale);
        s.funds[i].sellingPrice = static_cast<float>(FUND_BASE_PRICES[i].selling * scale);
    }
    for (int i = 0; i < ENTERPRISES; ++i) {
        s.enterprises[i].buyingPrice = static_cast<float>(ENTERPRISE_BASE_PRICES[i].buying * scale);
        s.enterprises[i].sellingPrice = static_cast<float>(ENTERPRISE_BASE_PRICES[i].selling * scale);
    }
    s.bonds.buyingPrice = static_cast<float>(BOND_BASE_PRICE.buying * scale);
    s.bonds.sellingPrice = static_cast<float>(BOND_BASE_PRICE.selling * scale);

    // The configured rate is the bank's selling rate and its buying rate lies 2% lower: 2000 gives
    // 1960.
    s.currency[USD].sellingRate = s.dollarRate;
    s.currency[USD].buyingRate = static_cast<float>(s.dollarRate * CURRENCY_SPREAD);
    s.currency[DM].sellingRate = static_cast<float>(s.dollarRate * DM_PER_USD / BASE_DOLLAR_RATE);
    // Derived from the selling rate stored just above, so the two lines must keep their order. At
    // a dollar rate of 2000 the mark sells at about 1202.5 and is bought at about 1178.5.
    s.currency[DM].buyingRate = static_cast<float>(s.currency[DM].sellingRate * CURRENCY_SPREAD);
}

}  // namespace kvl
