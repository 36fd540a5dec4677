// One research run (a block of the research mode): the chosen market and parameter, the values
// entered turn by turn, and each turn's orders, forecast sales and forecast profit.
#pragma once
#include <array>
#include <cstdint>

#include "klint/model/market.h"
#include "klint/model/research_history.h"
#include "random.h"

namespace klint {

constexpr int16_t RESEARCH_PRICE = 1;
constexpr int16_t RESEARCH_MARKETING = 2;
constexpr int16_t RESEARCH_TECHNOLOGY = 3;

struct ResearchRun {
    float researchBase = 0;  // B, 50 .. 55
    int16_t market = MARKET_A;
    int16_t parameter = RESEARCH_PRICE;
    MarketCoefficients coefficients = {};
    // By turn of the run from 0: turn 0 fills all five, a later turn only the researched one.
    std::array<float, RESEARCH_MAX_TURNS> price{};
    std::array<float, RESEARCH_MAX_TURNS> marketing{};
    std::array<float, RESEARCH_MAX_TURNS> effMarketing{};
    std::array<float, RESEARCH_MAX_TURNS> technology{};
    std::array<float, RESEARCH_MAX_TURNS> effTechnology{};
    // The last turn's results.
    int16_t orders = 0;
    float sales = 0;
    float profit = 0;
    int16_t k = 0;               // turns of the run
    bool blockEndAsked = false;  // the run's save question was asked
};

// Entry into the mode: no turns, a new base demand (DemandDrawBase).
void ResearchModeStart(ResearchRun& run, pc::RandomSource& random);
// Market 1 .. 3 and its coefficients.
void ResearchChooseMarket(ResearchRun& run, int market);
// Parameter 1 .. 3; clears the block-end flag.
void ResearchChooseParameter(ResearchRun& run, int parameter);

// Price, marketing and technology of turn i as entered: the researched one of turn i, the other two
// of turn 0.
struct ResearchInputs {
    float price = 0;
    float marketing = 0;
    float technology = 0;
};
ResearchInputs ResearchTurnInputs(const ResearchRun& run, int turn);

// n P - (C / 1.87) n (1 + (20 / (M + 20))^0.2) - T - M, with the marketing spending as entered.
double ResearchProfit(double costValue, int orders, double price, double marketing, double technology);

enum class ResearchTurnOutcome {
    computed,
    runFull,  // the run holds RESEARCH_MAX_TURNS turns: nothing computed; show RESEARCH_MSG_RUN_FULL
};

// The first turn from all three values; the run must have no turn yet.
ResearchTurnOutcome ResearchFirstTurn(ResearchRun& run, ResearchHistory& history, double costValue,
                                      float price, float marketing, float technology);
// A later turn from the researched value.
ResearchTurnOutcome ResearchNextTurn(ResearchRun& run, ResearchHistory& history, double costValue,
                                     float value);

// Whether a typed value is taken: 0 < v < 10000 (the single digit 0 is taken as 0 besides).
bool ResearchValueInRange(double value);

// Whether the continue question's yes can be taken; when not, show RESEARCH_MSG_RUN_FULL and ask again.
bool ResearchCanContinue(const ResearchRun& run);

// Window 16, a bell, 2000 ms.
extern const char RESEARCH_MSG_RUN_FULL_1[];  // "  Сыграно 300 партий: больше"
extern const char RESEARCH_MSG_RUN_FULL_2[];  // "  исследований в блоке нет."

}  // namespace klint
