// Time: real in the window, virtual in headless runs.
#pragma once
#include <cstdint>

namespace pc {

void delay(unsigned milliseconds);
void sleep(unsigned seconds);

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
};
TimeOfDay gettime();
long time(long* out = nullptr);  // seconds since 1970
constexpr double CLK_TCK = 18.2;
long clock();                    // ticks of 1/18.2 s since the program started

// Milliseconds since 1970 on the front end's clock.
uint64_t NowMs();

}  // namespace pc
