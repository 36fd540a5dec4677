// The investment game: start-up, then the loop; the program ends by F10 or Ctrl-Q.
#include <memory>

#include "kvl/game.h"
#include "program.h"

int ProgramMain(int argc, char** argv) {
    const auto session = std::make_unique<kvl::Session>();
    kvl::GameStartup(*session, argc, argv);
    for (;;) kvl::GameLoopPass(*session);
}
