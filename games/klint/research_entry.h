// What a research prompt's number field gave.
#pragma once
#include <cstdint>
#include <optional>

namespace klint {

// The value the field gives: the single digit 0 as 0, a typed value inside 0 < v < 10000; nothing
// for anything else (an empty field, a value outside the range, a key handed back), which asks
// the prompt again.
std::optional<float> ResearchEntryValue(int16_t result, const char* buffer);

}  // namespace klint
