// The C library's random generator of the old PC: one state for the whole program.
#pragma once
#include <cstdint>

namespace pc {

constexpr int RANDOM_MAX = 0x7FFF;
void srand(uint32_t seed);
int rand();  // state = state * 22695477 + 1; returns (state >> 16) & 0x7FFF
uint32_t RandomState();

// Where a model takes its draws from: the program's generator, or a sequence a test gives.
class RandomSource {
public:
    virtual int Draw() = 0;  // 0 .. RANDOM_MAX, as rand()
    // Seeds the source from the time of day, where a rule says so. By default the source goes on.
    virtual void SeedFromClock() {}

protected:
    ~RandomSource() = default;
};

// The program's own generator: rand() above, seeded with srand(time()).
class ProgramRandom final : public RandomSource {
public:
    int Draw() override { return rand(); }
    void SeedFromClock() override;
};

// n * r / 32768: a draw scaled to 0 .. n - 1, as the programs scale rand().
inline int32_t RandomScaled(RandomSource& source, int32_t n) {
    return static_cast<int32_t>(static_cast<int64_t>(source.Draw()) * n / 32768);
}

}  // namespace pc
