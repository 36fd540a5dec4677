// Results report of the enterprise game.
#include "game.h"
#include "screens.h"

namespace zemb {

// Placeholder until the report is built: nothing is written.
int ResultsAppendBlock() {
    GameNotReady();
    return -1;
}

}  // namespace zemb
