// The three markets of the demand game: their coefficients, the effective spending and the demand.
#pragma once
#include <array>
#include <cstdint>

#include "random.h"

namespace klint {

constexpr int MARKET_A = 1;
constexpr int MARKET_B = 2;
constexpr int MARKET_C = 3;
constexpr int MARKET_COUNT = 3;

// Orders = kM sqrt(marketing) + kP price + (base + c) + kT technology.
struct MarketCoefficients {
    float kP = 0;  // price
    float kM = 0;  // marketing
    float kT = 0;  // technology
    float c = 0;   // the market's constant
};

// Market 1 (А), 2 (B), 3 (C).
const MarketCoefficients& MarketCoefficientsOf(int market);

// E(v): v up to 100; above it 570 / (1 + v e^(-0.01 v)) + 85, rising from about 100.08 to 655.
double EffectiveSpending(double v);

// The base demand of a run, drawn at each entry into the research or the sales-plan mode: seeds
// random from the clock, then a whole number 50 .. 55 from one draw.
float DemandDrawBase(pc::RandomSource& random);

// Orders of a market from whole-number price and effective spendings: x truncated toward zero,
// never below 0.
int16_t ResearchComputeDemand(const MarketCoefficients& coefficients, double base, int16_t price,
                              int16_t effMarketing, int16_t effTechnology);

// The whole part of a value, toward zero, as the demand's arguments take it.
int16_t DemandWholePart(double v);

}  // namespace klint
