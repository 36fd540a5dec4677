// Construction mode: the instructor's menu.
#include <cstring>

#include "game.h"
#include "screens.h"

namespace zemb {

// Placeholder until the construction mode is built: straight to play on the configuration in use.
void ConfigMenuRun() {
    for (;;) {
        GameNotReady();
        std::strcpy(configPath.data(), WORK_CONFIG_FILE);
        GameConfigWrite();
        GameLoop();
    }
}

}  // namespace zemb
