// A random source that hands out the draws a test lists, then repeats the last one, and notes
// where the model seeds it from the clock.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "random.h"

namespace pctest {

class ScriptedRandom final : public pc::RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}

    int Draw() override {
        ++count_;
        if (draws_.empty()) return 0;
        if (next_ < draws_.size()) return draws_[next_++];
        return draws_.back();
    }
    // A seeding leaves the listed draws alone; it is only noted.
    void SeedFromClock() override { seeds_.push_back(count_); }

    std::size_t DrawCount() const { return count_; }
    std::size_t SeedCount() const { return seeds_.size(); }
    // For each seeding in order, the number of draws made before it: {0, 2} is a seeding before
    // the first draw and another before the third.
    const std::vector<std::size_t>& SeedsAtDraws() const { return seeds_; }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    std::vector<std::size_t> seeds_;
};

}  // namespace pctest
