/*
 * Steps one 32-bit state that wraps on overflow; from state 1, rand() returns 22695478 >> 16 =
 * 346.
 */
#include "random.h"

#include "clock.h"

namespace pc {
namespace {
uint32_t state = 1;
}

void srand(uint32_t seed) {
    state = seed;
}

int rand() {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

uint32_t RandomState() {
    return state;
}

void ProgramRandom::SeedFromClock() {
    srand(static_cast<uint32_t>(time()));
}

}  // namespace pc
