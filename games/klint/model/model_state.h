// What the demand game's model keeps for the whole program run.
#pragma once
#include "klint/model/cost_value.h"
#include "klint/model/plan.h"
#include "klint/model/plan_history.h"
#include "klint/model/research_history.h"
#include "klint/model/research_run.h"

namespace klint {

struct KlintModelState {
    float costValue = COST_VALUE_DEFAULT;
    ResearchRun research;
    ResearchHistory researchHistory;
    PlanSheet plan;
    PlanHistory planHistory;
};

}  // namespace klint
