// Helpers of the enterprise model tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "generator_random.h"
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"
#include "zemb/model/turn_calc.h"

namespace zemb_test {

// Money and quantities are floats in the model: allow their rounding.
inline void ExpectAbout(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 0.005 + 2e-6 * std::fabs(expected)) << what;
}

// The generator of the old C library, kept apart from the platform's: the test's own draws.
struct Lcg {
    uint32_t state;
    int Next() {
        state = state * 22695477u + 1u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

// The base variant at the start of a block, after its opening computation.
// The draws come from random, seeded as srand(seed) would.
inline void StartBaseVariant(zemb::EnterpriseConfig& config, zemb::EnterpriseState& state,
                             pctest::GeneratorRandom& random, uint32_t seed) {
    zemb::ConfigSetDefaults(config);
    zemb::GameStartBlock(config, state, 1);
    random.Seed(seed);
    ASSERT_EQ(zemb::GameComputeOpening(config, state, random).code, zemb::TurnCode::ok);
}

}  // namespace zemb_test
