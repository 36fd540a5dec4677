// The demand game: start-up, then the main menu for ever; the program ends by F10.
#include <memory>

#include "klint/game.h"
#include "program.h"

int ProgramMain(int argc, char** argv) {
    const auto session = std::make_unique<klint::Session>();
    session->Reset();
    klint::GameStart(*session, argc, argv);
    for (;;) klint::MainMenuPass(*session);
}
