// Comparisons and draws for the competition model's tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nelb_test {

// Stored reals are single precision: compare to about six digits.
inline void ExpectAbout(double actual, double expected, const char* what = "") {
    EXPECT_NEAR(actual, expected, 2e-6 * std::max(1.0, std::fabs(expected)) + 1e-5) << what;
}

// r(n) = k from a scripted draw: the least draw d with d x n / 32768 = k.
inline int DrawFor(int n, int k) {
    return static_cast<int>((static_cast<int64_t>(k) * 32768 + n - 1) / n);
}

}  // namespace nelb_test
