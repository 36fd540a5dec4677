/*
 * Restarts the pc::srand generator from pc::time, cut to 32 unsigned bits.
 */
#include "tev/model/clock_seed.h"

#include <cstdint>

#include "clock.h"
#include "random.h"

namespace tev {

void ProgramClockSeed::SeedFromClock() {
    pc::srand(static_cast<uint32_t>(pc::time()));
}

}  // namespace tev
