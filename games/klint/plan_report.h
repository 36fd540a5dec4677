// The plan report klint.pln: the plan run in play, formatted whole and appended.
#pragma once
#include <array>
#include <string>

#include "klint/session.h"

namespace klint {

// The plan history's row captions, 27 characters each.
extern const std::array<const char*, PLAN_HISTORY_ROWS> PLAN_CAPTIONS;

// The run's section: the dashes, its heading and the twenty rows of the run's first plan.
std::string ResultsFormatPlan(const PlanHistory& history);

}  // namespace klint
