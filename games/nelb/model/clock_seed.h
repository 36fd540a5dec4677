// "Seed from the clock" of the market model: the program seeds its generator with the time of
// day in seconds; a test seeds its own source as it likes.
#pragma once

namespace nelb {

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

}  // namespace nelb
