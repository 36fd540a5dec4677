// Information screens on the last computed turn.
#include "game.h"
#include "screens.h"

namespace zemb {

// Placeholders until the information screens are built.
void ShowMarketStatistics() {
    GameNotReady();
}

void ShowFinances() {
    GameNotReady();
}

void ShowOperationalInfo() {
    GameNotReady();
}

}  // namespace zemb
