// The C library's random generator of the old PC: one state for the whole program.
#pragma once
#include <cstdint>

namespace pc {

constexpr int RANDOM_MAX = 0x7FFF;
void srand(uint32_t seed);
int rand();  // state = state * 22695477 + 1; returns (state >> 16) & 0x7FFF
uint32_t RandomState();

}  // namespace pc
