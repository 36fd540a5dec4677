/*
 * Plays out one turn's trade, reading and writing one shared state. MarketRunTurn sets the buyers'
 * money, turns spends into technology factors and these into attractiveness, fixes demand, draws
 * the competitors' moves and then holds the sale. The sale ranks the enterprises for each good and
 * market with MarketRank, lets MarketServe split demand and money among them, and then books stock
 * and revenue. MarketTotals condenses the sold quantities, plans and prices, so it has to run
 * after the sale. Enterprise 0 is the player, the others are computer competitors.
 */
#include "zemb/model/market_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "random.h"

namespace zemb {
namespace {

constexpr double ZERO_PRICE = 0.0001;  // a price of 0 is taken as this
// The draws: the demand noise 0 .. 50, whose tens are added (0 .. 5); a competitor's production
// 1 .. 51 and its price 50 .. 249 before the stock's step.
constexpr int32_t DEMAND_NOISE_DRAWS = 51;
constexpr int32_t COMPETITOR_PRODUCTION_DRAWS = 51;
constexpr int32_t COMPETITOR_PRICE_DRAWS = 200, COMPETITOR_PRICE_LOW = 50;
// A competitor's stock of good g up to g x 10.3 raises its prices by g x 7.3, a larger one lowers
// them by g x 10.3.
constexpr double COMPETITOR_STOCK_STEP = 10.3, COMPETITOR_PRICE_RISE = 7.3;

// A ratio to an average; an average of 0 gives 0.
double Ratio(double value, double average) {
    // When nobody spends, both value and average are 0; dividing them would give not a number,
    // which would spread into the scores that MarketRank compares.
    return average == 0 ? 0 : value / average;
}

PerGood<double> DemandShares(const EnterpriseConfig& c, int m) {
    const double s1 = c.demandShare1[m];
    const double s2 = c.demandShare2[m];
    // The third good takes what the first two leave, so the shares add up to 100. First shares
    // above 100 together make it negative; Demand then stores 0 for that good.
    return {s1, s2, 100.0 - s1 - s2};
}

// Splits each market's money supply by percentage, the third good getting the remainder: 1000 with
// shares 30 and 50 gives 300, 500 and 200. The amounts are set afresh each turn, so the scaling
// that Demand applies without competitors does not pile up.
void BuyersMoney(const EnterpriseConfig& c, EnterpriseState& s, int markets) {
    for (int m = 0; m < markets; ++m) {
        const double supply = c.moneySupply[m];
        s.money[0][m] = static_cast<float>(supply * 0.01 * c.moneyShare1[m]);
        s.money[1][m] = static_cast<float>(supply * 0.01 * c.moneyShare2[m]);
        s.money[2][m] = static_cast<float>(supply - supply * 0.01 * (c.moneyShare1[m] + c.moneyShare2[m]));
    }
}

// Rates each enterprise's good by its spends against the average over all goods and enterprises in
// play, reconstruction counting twice as much as R&D. Average spends on both give 2 and no spends
// give 1; twice the average reconstruction with average R&D gives (2 x 2 + 1) / 3 + 1, about 2.67.
void TechnologyFactors(EnterpriseState& s, int enterprises) {
    double rndSum = 0, reconSum = 0;
    for (int e = 0; e < enterprises; ++e) {
        for (int g = 0; g < GOODS; ++g) {
            rndSum += s.rnd[e][g];
            reconSum += s.recon[e][g];
        }
    }
    const double avgRnd = rndSum / (GOODS * enterprises);
    const double avgRecon = reconSum / (GOODS * enterprises);
    for (int e = 0; e < enterprises; ++e) {
        for (int g = 0; g < GOODS; ++g) {
            s.tech[e][g] = static_cast<float>(
                (2 * Ratio(s.recon[e][g], avgRecon) + Ratio(s.rnd[e][g], avgRnd)) / 3.0 + 1);
        }
    }
}

// Weighs marketing (the mean of the advertising and design ratios) against technology with the
// market's own weights. In market 3, with weights 0.6 and 0.2, a player average in everything has
// ratios of 1 and a technology factor of 2: 0.6 x 0.5 x 2 + 0.2 x 2 = 1.0. It reads s.tech, so
// TechnologyFactors must run first.
void Attractiveness(EnterpriseState& s, int enterprises, int markets, double avgAdv, double avgDesign) {
    for (int m = 0; m < markets; ++m) {
        const double w0 = TECH_WEIGHT[m];
        const double w1 = MARKETING_WEIGHT[m];
        for (int g = 0; g < GOODS; ++g) {
            s.attract[0][g][m] = static_cast<float>(
                w1 * 0.5 * (Ratio(s.adv[g][m], avgAdv) + Ratio(s.design[g], avgDesign)) + w0 * s.tech[0][g]);
            // A competitor's spends are over all its goods: against the averages of an enterprise.
            for (int e = 1; e < enterprises; ++e) {
                // The marketing part is the same for each good of a competitor in this market;
                // only its technology factor sets its goods apart.
                s.attract[e][g][m] = static_cast<float>(
                    w1 * 0.5 *
                        (Ratio(s.advMkt[e][m], GOODS * avgAdv) + Ratio(s.designTotal[e], GOODS * avgDesign)) +
                    s.tech[e][g] * w0);
            }
        }
    }
}

// Draws the noise once per market, before the goods, so the goods of a market share one level and
// split it by their percentages. BuyersMoney must have run, because the case without competitors
// rescales the money it set.
void Demand(const EnterpriseConfig& c, EnterpriseState& s, int t, int enterprises, int markets,
            pc::RandomSource& random) {
    for (int m = 0; m < markets; ++m) {
        const double level = MarketDemandLevel(c, m, t) + MarketDemandNoise(random);
        s.demandLevel[m] = static_cast<float>(level);
        const PerGood<double> share = DemandShares(c, m);
        for (int g = 0; g < GOODS; ++g) {
            double demand = share[g] * 0.01 * level;
            if (enterprises == 1) {
                // Without competitors the player's marketing raises demand and the buyers' money.
                const double spend = (s.design[g] + s.rnd[0][g]) / markets + s.adv[g][m];
                // The money per unit at full demand is kept while demand moves. With a full demand
                // of 1000 and a share of 50 %, base is 500 and money of 5000 gives a factor of 10.
                // At level 800 demand is 400; a spend of 1200 on good 0 multiplies it by 2.7 to
                // 1080, and the money becomes 10800.
                const double base = share[g] * 0.01 * c.maxDemand[m];
                const double moneyFactor = base == 0 ? 0 : s.money[g][m] / base;
                demand *= MarketingFactor(g, spend);
                s.money[g][m] = static_cast<float>(demand * moneyFactor);
            }
            // Demand is stored as 0 or more, which covers a negative share or level.
            s.demand[g][m] = static_cast<float>(std::max(demand, 0.0));
        }
    }
}

// Production, prices and sales plans of the computer competitors, drawn in this order: for each
// competitor and good the production, then the price in each market.
void CompetitorDecisions(EnterpriseState& s, int enterprises, int markets, pc::RandomSource& random) {
    for (int e = 1; e < enterprises; ++e) {
        for (int g = 0; g < GOODS; ++g) {
            const int32_t production = pc::RandomScaled(random, COMPETITOR_PRODUCTION_DRAWS) + 1;
            s.prodPlan[e][g] = static_cast<float>(production);
            // A low stock raises the price, a high one lowers it.
            const double step = g * COMPETITOR_STOCK_STEP >= s.stock[e][g] ? g * COMPETITOR_PRICE_RISE
                                                                           : -g * COMPETITOR_STOCK_STEP;
            for (int m = 0; m < markets; ++m) {
                const int32_t drawn = pc::RandomScaled(random, COMPETITOR_PRICE_DRAWS) + COMPETITOR_PRICE_LOW;
                s.price[e][g][m] = static_cast<float>(drawn + step);
                // Whole-number division: 51 units over 5 markets plan 10 in each and leave 1 in
                // stock, and 3 units over 5 markets plan none. The plans of a good therefore never
                // add up to more than its production.
                s.salesPlan[e][g][m] = static_cast<float>(production / markets);
            }
        }
    }
}

// Production enters the stock first, then each market and good is served on its own, and only
// afterwards are the sold units taken out of the stock. Serving looks at the sales plans and not
// at the stock, so the plans have to fit the stock beforehand.
void Sale(EnterpriseState& s, int enterprises, int markets) {
    for (int e = 0; e < enterprises; ++e) {
        for (int g = 0; g < GOODS; ++g) s.stock[e][g] += s.prodPlan[e][g];
    }
    // Cleared whole, so enterprises and markets out of play hold no sales from an earlier turn.
    s.sold = {};
    for (int m = 0; m < markets; ++m) {
        for (int g = 0; g < GOODS; ++g) {
            PerEnterprise<double> scores{};
            PerEnterprise<MarketOffer> offers{};
            for (int e = 0; e < enterprises; ++e) {
                scores[e] = s.attract[e][g][m];
                offers[e] = MarketOffer{s.salesPlan[e][g][m], s.price[e][g][m]};
            }
            const PerEnterprise<int> order = MarketRank(scores, enterprises);
            const PerEnterprise<double> sold =
                MarketServe(s.demand[g][m], s.money[g][m], offers, order, enterprises);
            for (int e = 0; e < enterprises; ++e) s.sold[e][g][m] = static_cast<float>(sold[e]);
        }
    }
    // Revenue is booked for the player alone; competitors get only sold quantities and stocks.
    s.revenue = {};
    s.revenueMkt = {};
    double total = 0;
    for (int m = 0; m < markets; ++m) {
        double inMarket = 0;
        for (int g = 0; g < GOODS; ++g) {
            const double revenue = static_cast<double>(s.sold[0][g][m]) * s.price[0][g][m];
            s.revenue[g][m] = static_cast<float>(revenue);
            inMarket += revenue;
        }
        s.revenueMkt[m] = static_cast<float>(inMarket);
        total += inMarket;
    }
    s.revenueTotal = static_cast<float>(total);
    s.soldMkt = {};
    for (int e = 0; e < enterprises; ++e) {
        for (int g = 0; g < GOODS; ++g) {
            double sold = 0;
            for (int m = 0; m < markets; ++m) sold += s.sold[e][g][m];
            // The floor of 0 keeps rounding, or a plan larger than the stock, from leaving a
            // negative stock.
            s.stock[e][g] = static_cast<float>(std::max(s.stock[e][g] - sold, 0.0));
        }
        for (int m = 0; m < markets; ++m) {
            double sold = 0;
            for (int g = 0; g < GOODS; ++g) sold += s.sold[e][g][m];
            s.soldMkt[e][m] = static_cast<float>(sold);
        }
    }
}

}  // namespace

// Demand climbs in a straight line to the maximum, stays there and then falls towards the final
// level. With a maximum of 1000, an initial level of 60 % and a start of 4, it gains 100 a turn:
// 700 at t = 0 and 1000 at t = 3. The falling line is laid so that t + 1 = TURN_SLOTS gives
// exactly the final level.
double MarketDemandLevel(const EnterpriseConfig& c, int m, int t) {
    const double start = c.stabStart[m];
    const double maximum = c.maxDemand[m];
    // The stabilisation lasts its % of the block's slots after its start.
    const double end = start + c.stabDuration[m] * 0.01 * (TURN_SLOTS - start);
    const double initial = c.initLevel[m] * 0.01 * maximum;
    // Without a rising part (start 0) or a falling part (end at the last slot) the slope would
    // divide by 0; it is set to 0 instead.
    const double rising = start > 0 ? maximum * (1 - c.initLevel[m] * 0.01) / start : 0;
    const double falling = end < TURN_SLOTS ? maximum * (c.finalLevel[m] * 0.01 - 1) / (TURN_SLOTS - end) : 0;
    const double offset = maximum - falling * end;
    double level = maximum;
    if (t < start) level = (t + 1) * rising + initial;
    if (t > end) level = falling * (t + 1) + offset;
    return level;
}

// The division drops the units, so 0 to 4 each cover ten draws while 5 comes from the single draw
// 50.
int MarketDemandNoise(pc::RandomSource& random) {
    return pc::RandomScaled(random, DEMAND_NOISE_DRAWS) / 10;
}

// Looks up a step function: the factor jumps at each bound and is flat in between. Good 1 with a
// spend of exactly 3000 has reached three bounds and gets 2.8. The good must be 0 to 2, as it
// indexes the table unchecked.
double MarketingFactor(int good, double spend) {
    // Brackets from their left bound (inclusive): 100, 1000, 3000, 7000, 10000, 15000.
    constexpr std::array<double, 6> BOUNDS = {100, 1000, 3000, 7000, 10000, 15000};
    // Good 3's first bracket has no value of its own: it lies between its neighbours 1.0 and 1.3.
    constexpr PerGood<std::array<double, 7>> FACTORS = {
        std::array<double, 7>{1.0, 2.1, 2.7, 3.2, 3.4, 3.6, 3.7},
        std::array<double, 7>{1.0, 1.5, 2.5, 2.8, 3.0, 3.1, 3.2},
        std::array<double, 7>{1.0, 1.15, 1.3, 1.7, 2.5, 3.5, 3.8}};
    // Counts the bounds reached, 0 to 6, which is why each good has seven factors for six bounds.
    std::size_t bracket = 0;
    while (bracket < BOUNDS.size() && spend >= BOUNDS[bracket]) ++bracket;
    return FACTORS[static_cast<std::size_t>(good)][bracket];
}

// Fills the places one by one, each pass looking for the best unplaced score. Pass k starts from
// enterprise k and needs a strictly higher score to leave it, so a tie can go to the later index:
// scores 3, 3, 9 give the order 2, 1, 0.
PerEnterprise<int> MarketRank(const PerEnterprise<double>& scores, int enterprises) {
    // An enterprise once placed gives way to any unplaced one, whatever its score.
    PerEnterprise<int> order{};
    PerEnterprise<bool> placed{};
    for (int k = 0; k < enterprises; ++k) {
        int candidate = k;
        double best = placed[k] ? -INFINITY : scores[k];
        for (int e = 0; e < enterprises; ++e) {
            if (!placed[e] && scores[e] > best) {
                candidate = e;
                best = scores[e];
            }
        }
        // Without this step an enterprise would be placed twice and another left out. Fewer than k
        // + 1 are placed by now, so the search finds one in play.
        if (placed[candidate]) {  // no score compares (not a number): the first unplaced
            candidate = static_cast<int>(std::find(placed.begin(), placed.end(), false) - placed.begin());
        }
        order[k] = candidate;
        placed[candidate] = true;
    }
    return order;
}

// Each enterprise in turn sells the smaller of its offer and the remaining demand, as far as the
// money lasts. With demand 10 and money 100, a first offer of 6 at 10 sells in full and leaves 4
// units and 40; a second of 8 at 15 would need 60 for those 4, so it sells floor(40 / 15) = 2.
PerEnterprise<double> MarketServe(double demand, double money, const PerEnterprise<MarketOffer>& offers,
                                  const PerEnterprise<int>& order, int enterprises) {
    PerEnterprise<double> sold{};
    double restDemand = std::max(demand, 0.0);
    double restMoney = money;
    for (int k = 0; k < enterprises; ++k) {
        const int e = order[k];
        const double offer = offers[e].quantity;
        const double price = offers[e].price;
        double quantity = 0;
        // The buyers' money runs out: they buy the whole units it pays for.
        auto moneyShort = [&] {
            // This case is reached only when the money does not exceed the cost of the units on
            // hand, so the result stays within both offer and demand.
            quantity = price == 0 ? 0 : std::floor(restMoney / price);
            if (quantity < 1) quantity = 0;
            restDemand -= quantity;
            // The change is dropped as well: the 10 left after buying 2 units at 15 for 40 buys
            // nothing from a later, cheaper enterprise.
            restMoney = 0;
        };
        if (offer < restDemand) {
            if (restMoney > offer * price) {
                // A negative offer counts as 0; otherwise it would add to the remaining demand and
                // money.
                quantity = std::max(offer, 0.0);
                restDemand -= quantity;
                restMoney -= price * quantity;
            } else {
                moneyShort();
            }
        } else if (restMoney > price * restDemand) {
            quantity = restDemand;
            restDemand = 0;
            restMoney -= price * quantity;
        } else {
            moneyShort();
        }
        sold[e] = std::max(quantity, 0.0);
    }
    return sold;
}

// The caller must have set the player's reconstruction spend and passed averages that include the
// player. The order of the steps matters: attractiveness uses the technology factors, demand uses
// the buyers' money, and the sale uses all of them. Swapping Demand and CompetitorDecisions would
// also give the same random sequence to different draws.
void MarketRunTurn(const EnterpriseConfig& c, EnterpriseState& s, int t, double avgAdv, double avgDesign,
                   pc::RandomSource& random) {
    const int enterprises = EnterprisesInPlay(c);
    const int markets = MarketsInPlay(c);
    BuyersMoney(c, s, markets);
    for (int e = 0; e < enterprises; ++e) {
        for (int g = 0; g < GOODS; ++g) {
            for (int m = 0; m < markets; ++m) {
                // At a price of 0 MarketServe would hand out the goods without using up money. The
                // replacement is written into the state; competitors' prices are drawn anew later
                // in the turn.
                if (s.price[e][g][m] == 0) s.price[e][g][m] = static_cast<float>(ZERO_PRICE);
            }
        }
    }
    TechnologyFactors(s, enterprises);
    Attractiveness(s, enterprises, markets, avgAdv, avgDesign);
    Demand(c, s, t, enterprises, markets, random);
    CompetitorDecisions(s, enterprises, markets, random);
    Sale(s, enterprises, markets);
}

// Supply is the sum of the sales plans, not of the stocks, and a market's average price is
// weighted by the units sold. It needs the results of MarketRunTurn for the same turn.
void MarketTotals(const EnterpriseConfig& c, EnterpriseState& s) {
    const int enterprises = EnterprisesInPlay(c);
    const int markets = MarketsInPlay(c);
    for (int g = 0; g < GOODS; ++g) {
        double demand = 0, supply = 0, playerSold = 0, priceSum = 0;
        int priced = 0;
        for (int m = 0; m < markets; ++m) {
            demand += s.demand[g][m];
            double inMarket = 0, value = 0, quantity = 0;
            for (int e = 0; e < enterprises; ++e) {
                inMarket += s.salesPlan[e][g][m];
                value += static_cast<double>(s.price[e][g][m]) * s.sold[e][g][m];
                quantity += s.sold[e][g][m];
            }
            s.supply[g][m] = static_cast<float>(inMarket);
            supply += inMarket;
            playerSold += s.sold[0][g][m];
            // A market without sales has value 0 and is divided by 1, giving an average of 0 that
            // is not counted below.
            const double average = value / (quantity == 0 ? 1 : quantity);
            s.avgPrice[g][m] = static_cast<float>(average);
            priceSum += average;
            if (average > 0) ++priced;
        }
        s.totalDemand[g] = static_cast<float>(demand);
        s.totalSupply[g] = static_cast<float>(supply);
        s.playerSold[g] = static_cast<float>(playerSold);
        // The mean over the markets with sales, each weighing the same: averages of 100, 0 and 140
        // give 240 / 2 = 120.
        s.marketAvgPrice[g] = static_cast<float>(priceSum / (priced == 0 ? 1 : priced));
    }
}

}  // namespace zemb
