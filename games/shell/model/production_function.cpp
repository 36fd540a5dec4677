/*
 * Derives labour from capital, then capacity from both.
 */
#include "shell/model/production_function.h"

#include <cmath>

namespace shell {

ProductionResult ProductionFunction(double newFixedCapital) {
    ProductionResult result;
    result.labour = newFixedCapital / CAPITAL_PER_WORKER;
    // The exponents add up to 1, so capacity grows in proportion to capital: 100 gives labour 10
    // and capacity about 6.94.
    result.capacity = PRODUCTION_SCALE * std::pow(newFixedCapital, CAPITAL_EXPONENT) *
                      std::pow(result.labour, 1.0 - CAPITAL_EXPONENT);
    return result;
}

}  // namespace shell
