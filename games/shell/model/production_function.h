// Capacity of a firm from its fixed capital K' after depreciation and investment: labour L = K' / 10,
// capacity = 0.11 * K'^0.8 * L^0.2. Each game has its own rule for K'.
#pragma once

namespace shell {

constexpr double PRODUCTION_SCALE = 0.11;
constexpr double CAPITAL_EXPONENT = 0.8;     // labour takes 1 - 0.8
constexpr double CAPITAL_PER_WORKER = 10.0;  // L = K' / 10

struct ProductionResult {
    double labour = 0;
    double capacity = 0;
};

ProductionResult ProductionFunction(double newFixedCapital);

}  // namespace shell
