// The firm's costs: production, storage, the unit-cost estimate and the plan preview.
#pragma once

namespace dorv {

struct FirmState;

constexpr double FIRM_STORAGE_COST = 1.7;  // per unit left in stock after a turn

// C(Q) = 41487 x Q^0.4 / costDivisor; C(0) = 0.
double FirmProductionCost(const FirmState& state, double output);

// The unit cost of an output with a stock: C(Q) / Q, plus the storage cost when there is stock;
// 0 without output and stock, the storage cost alone with stock and no output.
double FirmUnitCost(const FirmState& state, double output, double stock);

// What the plan form shows under the plan: the offer with the carried stock, the production cost
// of the output (no storage) and the profit if the whole offer sells.
struct FirmPreview {
    float sales = 0;
    float costs = 0;
    float profit = 0;
};
FirmPreview FirmPlanPreview(const FirmState& state, double price, double output);

}  // namespace dorv
