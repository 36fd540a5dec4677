/*
 * Restarts the program's generator from pc::time cast to 32 bits; equal times give equal
 * sequences.
 */
#include "nelb/model/clock_seed.h"

#include <cstdint>

#include "clock.h"
#include "random.h"

namespace nelb {

void ProgramClockSeed::SeedFromClock() {
    pc::srand(static_cast<uint32_t>(pc::time()));
}

}  // namespace nelb
