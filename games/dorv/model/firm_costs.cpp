/*
 * Computes production cost, unit cost and the plan preview from an output and the firm's cost
 * divisor. The other two build on the production cost, which grows more slowly than output.
 */
#include "dorv/model/firm_costs.h"

#include <cmath>

#include "dorv/model/firm_state.h"

namespace dorv {

double FirmProductionCost(const FirmState& state, double output) {
    return 41487.0 * std::pow(output, 0.4) / state.costDivisor;
}

double FirmUnitCost(const FirmState& state, double output, double stock) {
    // Handled first because the line below divides by output.
    if (output == 0) return stock == 0 ? 0.0 : FIRM_STORAGE_COST;
    const double unit = FirmProductionCost(state, output) / output;
    return stock == 0 ? unit : unit + FIRM_STORAGE_COST;
}

FirmPreview FirmPlanPreview(const FirmState& state, double price, double output) {
    FirmPreview preview;
    preview.costs = static_cast<float>(FirmProductionCost(state, output));
    preview.sales = static_cast<float>(output + state.stockStart);
    preview.profit = static_cast<float>(static_cast<double>(preview.sales) * price - preview.costs);
    return preview;
}

}  // namespace dorv
