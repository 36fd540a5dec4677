// "Seed the generator from the clock": before the orders of a turn are made and before the
// brokers' budgets are topped up. The program seeds its generator with the time of day; a test
// counts the seeds and goes on with its own draws.
#pragma once

namespace tev {

class ClockSeed {
public:
    virtual void SeedFromClock() = 0;

protected:
    ~ClockSeed() = default;
};

// pc::srand with the platform's time: the program's generator (pc::ProgramRandom) starts over.
class ProgramClockSeed final : public ClockSeed {
public:
    void SeedFromClock() override;
};

}  // namespace tev
