// The securities market: four companies, two players' portfolios and the bank rate.
#pragma once
#include <array>
#include <cstdint>

namespace yal {

constexpr int COMPANY_COUNT = 4;  // ЮПИТЕР, САТУРН, ВЕНЕРА, МАРС
constexpr int PLAYER_COUNT = 2;
constexpr int COMPANY_VENUS = 2;  // ВЕНЕРА: its recomputed share price is 2.5 times the others'

struct CompanyState {
    // Fixed data of the company.
    int16_t bondNominal = 0;     // nominal value of one bond
    int16_t profitBase = 0;      // level of the business cycle
    float cyclePhase = 0;        // phase of the cycle, radians
    float couponRate = 0;        // coupon per turn as a fraction of the nominal
    int16_t cycleAmplitude = 0;  // amplitude of the cycle
    int16_t cyclePeriod = 1;     // period of the cycle in turns

    float profit = 0;          // profit of the last completed turn
    float previousProfit = 0;  // profit as it stood at the previous turn start
    float dividend = 0;        // dividend per share of the last completed turn
    float sharePrice = 0;
    float bondPrice = 0;

    // What the exchange buys from the players (demand) and sells to them (offer) this turn.
    int16_t shareDemand = 0;
    int16_t shareOffer = 0;
    int16_t bondDemand = 0;
    int16_t bondOffer = 0;

    // Accepted operations of the current move.
    int16_t sharePurchases = 0;
    int16_t shareSales = 0;
    int16_t bondPurchases = 0;
    int16_t bondSales = 0;
};

struct PlayerPortfolio {
    float cash = 0;
    float shareIncome = 0;  // dividends of the turn, not yet credited
    float bondIncome = 0;   // coupons of the turn, not yet credited
    std::array<int16_t, COMPANY_COUNT> sharesHeld{};
    std::array<int16_t, COMPANY_COUNT> bondsHeld{};
};

// The companies as the program starts (profits and prices are also a block's start values).
constexpr std::array<CompanyState, COMPANY_COUNT> COMPANY_START = {{
    {.bondNominal = 100,
     .profitBase = 2000,
     .cyclePhase = 0.1f,
     .couponRate = 0.23f,
     .cycleAmplitude = 500,
     .cyclePeriod = 20,
     .profit = 2100,
     .sharePrice = 82,
     .bondPrice = 108},
    {.bondNominal = 200,
     .profitBase = 1500,
     .cyclePhase = 0.2f,
     .couponRate = 0.10f,
     .cycleAmplitude = 400,
     .cyclePeriod = 10,
     .profit = 1500,
     .sharePrice = 75,
     .bondPrice = 87},
    {.bondNominal = 100,
     .profitBase = 1400,
     .cyclePhase = 0.0f,
     .couponRate = 0.15f,
     .cycleAmplitude = 300,
     .cyclePeriod = 15,
     .profit = 900,
     .sharePrice = 139,
     .bondPrice = 121},
    {.bondNominal = 150,
     .profitBase = 2400,
     .cyclePhase = 0.4f,
     .couponRate = 0.15f,
     .cycleAmplitude = 600,
     .cyclePeriod = 10,
     .profit = 2300,
     .sharePrice = 105,
     .bondPrice = 112},
}};

constexpr float START_CASH = 500;
constexpr float START_BANK_RATE = 25;
constexpr float START_TOTAL_PROFIT = 6800;  // the sum of the start profits

// As the program starts; MarketInitBlock gives the start values of every block.
struct SecuritiesMarket {
    std::array<CompanyState, COMPANY_COUNT> companies = COMPANY_START;
    std::array<PlayerPortfolio, PLAYER_COUNT> players = {{{.cash = START_CASH}, {.cash = START_CASH}}};
    float bankRate = START_BANK_RATE;              // percent
    float totalProfit = START_TOTAL_PROFIT;        // sum of the four profits of the last completed turn
    float totalAtRateChange = START_TOTAL_PROFIT;  // the total at the last change of the bank rate
};

// A block's start values. Dividends, the two totals and the market counts carry over.
void MarketInitBlock(SecuritiesMarket& market);

// Shares (bonds) of a company held by both players together.
int MarketSharesHeld(const SecuritiesMarket& market, int company);
int MarketBondsHeld(const SecuritiesMarket& market, int company);

// Sets the sixteen purchase and sale counters to 0.
void MarketClearTrades(SecuritiesMarket& market);

}  // namespace yal
