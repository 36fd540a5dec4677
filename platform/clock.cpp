/*
 * Derives the time of day, seconds and ticks from the front end's millisecond clock.
 */
#include "clock.h"

#include <ctime>

#include "frontend.h"

namespace pc {
namespace {

uint64_t StartMs() {
    static const uint64_t start = CurrentFrontEnd().NowMs();
    return start;
}

}  // namespace

void delay(unsigned milliseconds) { CurrentFrontEnd().Delay(milliseconds); }
void sleep(unsigned seconds) { CurrentFrontEnd().Delay(seconds * 1000u); }

uint64_t NowMs() { return CurrentFrontEnd().NowMs(); }

TimeOfDay gettime() {
    const uint64_t ms = NowMs();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    TimeOfDay t;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    // With ms ending in 567, the remainder 567 gives 56 hundredths.
    t.hundredths = static_cast<int>(ms % 1000 / 10);
    return t;
}

long time(long* out) {
    const long seconds = static_cast<long>(NowMs() / 1000);
    if (out != nullptr) *out = seconds;
    return seconds;
}

long clock() {
    // Fixes the start before the subtraction below, whose operands may be evaluated in either
    // order; a start taken after NowMs could make the unsigned difference wrap.
    StartMs();
    return static_cast<long>(static_cast<double>(NowMs() - StartMs()) * CLK_TCK / 1000.0);
}

}  // namespace pc
