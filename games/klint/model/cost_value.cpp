/*
 * Decides whether a typed cost is taken: 0 and 101 are refused.
 */
#include "klint/model/cost_value.h"

namespace klint {

const char COST_VALUE_MSG_REFUSED[] = "Нарушение условий (см.F1)";

bool CostValueAccepted(long value) {
    return value >= COST_VALUE_MIN && value <= COST_VALUE_MAX;
}

}  // namespace klint
