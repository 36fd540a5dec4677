// The accounting game: start-up, then block after block; the program ends by F10.
#include <memory>

#include "program.h"
#include "qem/game.h"

int ProgramMain(int argc, char** argv) {
    const auto session = std::make_unique<qem::Session>();
    session->Reset();
    qem::GameStart(*session, argc, argv);
    for (;;) qem::BlockRun(*session);
}
