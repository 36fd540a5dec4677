/*
 * Flattens the configuration and state of a turn into float columns for two tables. The state is
 * only read, so the functions must run after the turn's computation and before anything overwrites
 * its results. HistoryIndicators mostly copies finished figures and works out just the player's
 * average prices, the R&D sum and the profitability. BlockMarketIndicators lays four
 * good-by-market tables end to end.
 */
#include "zemb/model/history_indicators.h"

#include <algorithm>

namespace zemb {

// The position of a caption is its HistoryRow number, so both must change together: entry 34 is
// the caption of ROW_PROFITABILITY. Too few entries would still compile and leave null pointers at
// the end.
const std::array<const char*, HISTORY_ROWS> HISTORY_CAPTIONS = {
    " производство т1        ", " производство т2        ", " производство т3        ",
    " амортизация т1         ", " амортизация т2         ", " амортизация т3         ",
    " развитие про-ва т1     ", " развитие про-ва т2     ", " развитие про-ва т3     ",
    " реконстр. т1           ", " реконстр. т2           ", " реконстр. т3           ",
    " заемный капитал        ", " депозитный вклад       ", " затраты на науку       ",
    " дизайн (всего)         ", " реклама (всего)        ", " ср. цена т1 (игрок)    ",
    " ср. цена т2 (игрок)    ", " ср. цена т3 (игрок)    ", " потребность т1         ",
    " потребность т2         ", " потребность т3         ", " предложение т1 (всего) ",
    " предложение т2 (всего) ", " предложение т3 (всего) ", " продано т1 (игрок)     ",
    " продано т2 (игрок)     ", " продано т3 (игрок)     ", " ср. цена т1 (рыночная) ",
    " ср. цена т2 (рыночная) ", " ср. цена т3 (рыночная) ", " поступления итоговые  ",
    " затраты итоговые       ", " рентабельность         ", " выручка итоговая       ",
    " прибыль                ", " налог                  ", " чистая прибыль         ",
    " новый оборотный капитал", " основные фонды (всего) ", " обслуживание кредита   ",
    " депозитный процент     ", " мощность про-ва т1     ", " мощность про-ва т2     ",
    " мощность про-ва т3     ", " основной капитал т1    ", " основной капитал т2    ",
    " основной капитал т3    ", " численность занятых т1 ", " численность занятых т2 ",
    " численность занятых т3 ", " себестоимость т1       ", " себестоимость т2       ",
    " себестоимость т3       ", " запасы на складах т1   ", " запасы на складах т2   ",
    " запасы на складах т3   ",
};

// A plain mean that ignores the quantities sold. Markets priced at zero count in neither the sum
// nor the divisor: prices 90, 100 and 0 give 95, not 63.3.
double PlayerAveragePrice(const EnterpriseConfig& c, const EnterpriseState& s, int g) {
    double sum = 0;
    int priced = 0;
    for (int m = 0; m < MarketsInPlay(c); ++m) {
        if (s.price[0][g][m] > 0) {
            sum += s.price[0][g][m];
            ++priced;
        }
    }
    return priced == 0 ? 0 : sum / priced;
}

std::array<float, HISTORY_ROWS> HistoryIndicators(const EnterpriseConfig& c, const EnterpriseState& s,
                                                  int turnsPlayed) {
    std::array<float, HISTORY_ROWS> row{};
    // Keeps both slot indices below inside their arrays of 13. A turnsPlayed of 0 is read as turn
    // 1, and anything above 12 as turn 12.
    const int slot = std::clamp(turnsPlayed, 1, MAX_TURNS);
    double rnd = 0;
    for (int g = 0; g < GOODS; ++g) {
        row[ROW_PRODUCTION + g] = s.prodPlan[0][g];
        row[ROW_AMORTISATION + g] = s.amortPlan[g];
        row[ROW_DEVELOPMENT + g] = s.devPlan[g];
        // Taken from the player's row of the recon table, not from reconPlan, which holds the
        // figure as entered.
        row[ROW_RECONSTRUCTION + g] = s.recon[0][g];
        row[ROW_PLAYER_PRICE + g] = static_cast<float>(PlayerAveragePrice(c, s, g));
        row[ROW_DEMAND + g] = s.totalDemand[g];
        row[ROW_SUPPLY + g] = s.totalSupply[g];
        row[ROW_PLAYER_SOLD + g] = s.playerSold[g];
        row[ROW_MARKET_PRICE + g] = s.marketAvgPrice[g];
        // Capacity comes from one slot earlier than fixed capital, because a turn produces within
        // the capacity left by the turn before. For turn 3 this reads capacity slot 2 and fixed
        // capital slot 3.
        row[ROW_CAPACITY + g] = s.cap[g][slot - 1];
        row[ROW_FIXED_CAPITAL + g] = s.fixCap[g][slot];
        row[ROW_STAFF + g] = s.staff[g];
        row[ROW_UNIT_COST + g] = s.unitCost[g];
        row[ROW_STOCK + g] = s.stock[0][g];
        // R&D has a single row for all goods, so it is summed here and stored after the loop.
        rnd += s.rnd[0][g];
    }
    row[ROW_BORROWED] = s.borrowed;
    row[ROW_DEPOSIT] = s.deposit;
    row[ROW_RND] = static_cast<float>(rnd);
    row[ROW_DESIGN] = s.designTotal[0];
    row[ROW_ADVERTISING] = s.advTotal[0];
    row[ROW_INFLOWS] = s.totalInflows;
    row[ROW_COSTS] = s.totalCosts;
    // Net profit as a percentage of total costs: 150 on costs of 1200 gives 12.5, and a loss gives
    // a negative figure. Zero costs yield 0 instead of a division by zero.
    row[ROW_PROFITABILITY] =
        s.totalCosts == 0 ? 0.0f : static_cast<float>(static_cast<double>(s.netProfit) / s.totalCosts * 100);
    row[ROW_REVENUE] = s.revenueTotal;
    row[ROW_PROFIT] = s.profit;
    row[ROW_TAX] = s.tax;
    row[ROW_NET_PROFIT] = s.netProfit;
    row[ROW_NEW_WORK_CAP] = s.newWorkCap;
    row[ROW_FIXED_ASSETS] = s.fixedAssets;
    row[ROW_CREDIT_SERVICE] = s.creditService;
    row[ROW_DEPOSIT_INTEREST] = s.depositInterest;
    return row;
}

std::array<float, MARKET_TABLE_ROWS> BlockMarketIndicators(const EnterpriseConfig& c,
                                                           const EnterpriseState& s) {
    // Zero-filled first, so rows of markets out of play read 0.
    std::array<float, MARKET_TABLE_ROWS> rows{};
    for (int g = 0; g < GOODS; ++g) {
        for (int m = 0; m < MarketsInPlay(c); ++m) {
            // The stride is MAX_MARKETS, not the markets in play, so a row number means the same
            // good and market in every configuration. Good 1 in market 2 is at 7, which puts its
            // demand in row 7, supply in 22, the player's sales in 37 and the average price in 52.
            const int at = g * MAX_MARKETS + m;
            rows[0 * GOODS * MAX_MARKETS + at] = s.demand[g][m];
            rows[1 * GOODS * MAX_MARKETS + at] = s.supply[g][m];
            rows[2 * GOODS * MAX_MARKETS + at] = s.sold[0][g][m];
            rows[3 * GOODS * MAX_MARKETS + at] = s.avgPrice[g][m];
        }
    }
    return rows;
}

}  // namespace zemb
