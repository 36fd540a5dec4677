// The auction game: start-up, then the game loop for ever; the program ends by F10.
#include <memory>

#include "program.h"
#include "tev/game.h"

int ProgramMain(int argc, char** argv) {
    const auto session = std::make_unique<tev::Session>();
    session->Reset();
    tev::GameStart(*session, argc, argv);
    tev::GameLoopStart(*session);
    for (;;) tev::GameLoopPass(*session);
}
