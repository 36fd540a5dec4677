// The production function both games' capacities come from.
#include "shell/model/production_function.h"

#include <gtest/gtest.h>

namespace {

// L = K' / 10; capacity 0.11 K'^0.8 (K' / 10)^0.2 = 0.11 * 10^-0.2 * K' = 0.0694053 K'.
TEST(ProductionFunction, LabourAndCapacityFromTheCapital) {
    struct Case {
        double capital, labour, capacity;
    };
    const Case cases[] = {
        {880, 88, 61.0767},  // the accounting game's first month
        {920, 92, 63.8529},  // the manager game's first turn
        {1000, 100, 69.4053},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        const shell::ProductionResult r = shell::ProductionFunction(c.capital);
        EXPECT_NEAR(r.labour, c.labour, 1e-9) << c.capital;
        EXPECT_NEAR(r.capacity, c.capacity, 1e-4) << c.capital;
    }
}

}  // namespace
