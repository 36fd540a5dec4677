// Where the game seeds its generator from the clock: at the start of a block, of the dividends and
// of the market update. The program passes a function that seeds pc::srand with the time of day;
// a test passes nothing and hands its draws in through the random source.
#pragma once

namespace kvl {

using ClockSeed = void (*)();

}  // namespace kvl
