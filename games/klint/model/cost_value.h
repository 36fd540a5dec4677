// The cost value (себестоимость): the one game setting both demand models read.
#pragma once

namespace klint {

constexpr float COST_VALUE_DEFAULT = 4.0f;
constexpr int COST_VALUE_MIN = 1;
constexpr int COST_VALUE_MAX = 100;

// Whether a typed cost value is taken: 1 to 100 inclusive.
bool CostValueAccepted(long value);

// A refused value: row 2 of the entry window cleared, the text at (9, 2) in attribute 0x1E, a bell,
// 3000 ms; the previous value stays.
extern const char COST_VALUE_MSG_REFUSED[];  // "Нарушение условий (см.F1)"

}  // namespace klint
