// Seeds and comparisons for the competition model's tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "nelb/model/clock_seed.h"
#include "random.h"

namespace nelb_test {

// Counts the model's seeds and leaves the draws alone (a scripted source goes on).
class CountingSeed final : public nelb::ClockSeed {
public:
    void SeedFromClock() override { ++count; }
    int count = 0;
};

// The program's generator seeded as if the clock always showed the same second.
class SameSecondSeed final : public nelb::ClockSeed {
public:
    explicit SameSecondSeed(uint32_t second) : second_(second) {}
    void SeedFromClock() override { pc::srand(second_); }

private:
    uint32_t second_;
};

// Stored reals are single precision: compare to about six digits.
inline void ExpectAbout(double actual, double expected, const char* what = "") {
    EXPECT_NEAR(actual, expected, 2e-6 * std::max(1.0, std::fabs(expected)) + 1e-5) << what;
}

// r(n) = k from a scripted draw: the least draw d with d x n / 32768 = k.
inline int DrawFor(int n, int k) {
    return static_cast<int>((static_cast<int64_t>(k) * 32768 + n - 1) / n);
}

}  // namespace nelb_test
