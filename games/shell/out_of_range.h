// The message for a number outside its range: "Число  ВНЕ  допустимого интервала ( см. F1-помощь )"
// in the game's message window, with a bell, for 3000 ms.
#pragma once
#include <cstdint>

namespace shell {

constexpr unsigned OUT_OF_RANGE_MS = 3000;

void ShowOutOfRange(int16_t window);

}  // namespace shell
