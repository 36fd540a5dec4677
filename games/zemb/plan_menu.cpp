// The plan bar: production, finance, marketing forms and the plan preview.
#include "game.h"
#include "screens.h"

namespace zemb {

void PlanMenu() {
    GameNotReady();
}

}  // namespace zemb
