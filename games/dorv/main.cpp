// The market-equilibrium game: start-up, then the start menu for ever; the program ends by F10.
#include <memory>

#include "dorv/game.h"
#include "program.h"

int ProgramMain(int argc, char** argv) {
    const auto session = std::make_unique<dorv::Session>();
    session->Reset();
    dorv::GameStart(*session, argc, argv);
    for (;;) dorv::StartMenuPass(*session);
}
