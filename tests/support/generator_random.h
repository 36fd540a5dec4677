// The old C library's generator with a state of its own, seeded from a clock the test sets: for
// tests that work the draws out from a seed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "random.h"

namespace pctest {

class GeneratorRandom final : public pc::RandomSource {
public:
    // The clock shows these seconds at the first, second, ... seeding; the last one stays.
    GeneratorRandom(std::initializer_list<uint32_t> clock) : clock_(clock) {}

    // state = state x 22695477 + 1; (state >> 16) & 0x7FFF.
    int Draw() override {
        state_ = state_ * 22695477u + 1u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }
    void SeedFromClock() override {
        if (!clock_.empty()) state_ = clock_[seeds_ < clock_.size() ? seeds_ : clock_.size() - 1];
        ++seeds_;
    }

    // From now on every seeding takes this second.
    void SetClock(uint32_t second) { clock_.assign(seeds_ + 1, second); }
    void Seed(uint32_t state) { state_ = state; }  // as srand
    uint32_t State() const { return state_; }
    std::size_t SeedCount() const { return seeds_; }

private:
    std::vector<uint32_t> clock_;
    uint32_t state_ = 1;  // as the library's before any srand
    std::size_t seeds_ = 0;
};

}  // namespace pctest
