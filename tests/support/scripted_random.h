// A random source that hands out the draws a test lists, then repeats the last one.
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
    std::size_t DrawCount() const { return count_; }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

}  // namespace pctest
