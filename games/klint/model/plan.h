// The sales plan of the three markets: price, marketing and technology of each, and the orders,
// production cost and forecast profit they give, with the totals.
#pragma once
#include <array>
#include <cstdint>

#include "klint/model/market.h"
#include "random.h"

namespace klint {

constexpr int PLAN_MARKETS = 3;
constexpr int PLAN_CELLS = 9;  // by reading order: price А, В, С, marketing А, В, С, technology А, В, С
constexpr int PLAN_ROW_PRICE = 0, PLAN_ROW_MARKETING = 1, PLAN_ROW_TECHNOLOGY = 2;
constexpr float PLAN_CELL_START = 20.0f;

constexpr int PlanCellRow(int cell) {
    return cell / PLAN_MARKETS;
}
constexpr int PlanCellMarket(int cell) {
    return cell % PLAN_MARKETS;
}

struct PlanSheet {
    float planBase = 0;  // Bp, 50 .. 55
    std::array<float, PLAN_MARKETS> price{}, marketing{}, technology{};
    std::array<float, PLAN_MARKETS> effMarketing{}, effTechnology{};  // E of the spendings
    std::array<float, PLAN_MARKETS> orders{}, productionCost{}, profit{};
    float allOrders = 0, allProfit = 0;
};

// Entry into the mode: a new Bp (DemandDrawBase), every cell 20, each market computed from the
// whole parts of its values.
void PlanModeStart(PlanSheet& sheet, pc::RandomSource& random, double costValue);

// max(0, kM sqrt(m) + kP p + Bp + kT t truncated toward zero), without the market's constant.
int16_t PlanComputeDemand(const MarketCoefficients& k, double base, int16_t price, int16_t effMarketing,
                          int16_t effTechnology);
// (C / 1.87) orders (1 + (20 / (T + 20))^0.2), with the technology spending as entered.
double PlanProductionCost(double costValue, double orders, double technology);
// Market m (0 .. 2) from its cell values: orders (whole, never below 0), production cost, profit;
// then both totals.
void PlanRecomputeMarket(PlanSheet& sheet, int market, double costValue);

// The cell's value as entered.
float PlanCellValue(const PlanSheet& sheet, int cell);
// Whether a typed value is taken: 0 < v < 10000 (the single digit 0 is taken as 0 besides).
bool PlanValueInRange(double value);
// Sets a cell (a spending's effective value E(v) with it) and recomputes its market.
void PlanSetCell(PlanSheet& sheet, int cell, double value, double costValue);

enum class PlanMove { Next, Previous, Down, Up };
// Next wraps from technology С to price А, Previous stays on price А, Down goes from technology
// back to price, Up stays on the price row.
int PlanCellMoved(int cell, PlanMove move);

}  // namespace klint
